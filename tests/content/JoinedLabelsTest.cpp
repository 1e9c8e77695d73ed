#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuLanguage.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

std::string Tr(const char* key) { return BrisqBehaviour::utilities()->translation->GetTranslation(key); }

// Labels that the screens join from several translated words read as one phrase in each language.
TEST(JoinedLabels, ReadAsOnePhraseInFrenchSpanishArabicAndJapanese) {
    struct Case {
        int language;  // index in the language menu
        const char* levelMax;    // "LEVEL" + " " + "MAX": the top heart
        const char* maxLevel;    // "MAX" + " " + "LEVEL"
        const char* levelFive;   // "LEVEL" + " " + 5
        const char* threeFree;   // 3 + " " + "FREE": the add button's free hearts
        const char* flirts;      // "2/3" + " " + "FLIRT": the lock button
        const char* rebirthTwo;  // "REBIRTH" + " " + 2: the game screen's rebirth label
    };
    const Case cases[] = {
        {1, "NIVEAU MAX", nullptr, "NIVEAU 5", "3 EN CADEAU", "2/3 FLIRTS", "RENAISSANCE 2"},
        {3, "NIVEL MÁX", nullptr, "NIVEL 5", "3 GRATIS", "2/3 LIGUES", "RENACIMIENTO 2"},
        {12, "مستوى أقصى", "أقصى مستوى", "مستوى 5", "3 مجانًا", "2/3 مغازلات", "ولادة جديدة 2"},
        {8, "レベル MAX", "MAX レベル", "レベル 5", "3 回無料", "2/3 出会い", "転生 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        GameHarness::Options options;
        options.seedStore = [](engine::PreferenceStore& store) { store.SetInt("REBIRTH", 2); };
        GameHarness game(options);
        game.StepFrames(1);
        game.GetSystem().menuLanguage->ChooseLanguage(c.language);
        EXPECT_EQ(Tr("LEVEL") + " " + Tr("MAX"), c.levelMax);
        if (c.maxLevel != nullptr) {
            EXPECT_EQ(Tr("MAX") + " " + Tr("LEVEL"), c.maxLevel);
        }
        EXPECT_EQ(Tr("LEVEL") + " 5", c.levelFive);
        EXPECT_EQ("3 " + Tr("FREE"), c.threeFree);
        EXPECT_EQ("2/3 " + Tr("FLIRT"), c.flirts);
        game.GetSystem().Reset();  // the screen writes its rebirth label at every map load
        EXPECT_EQ(game.GetSystem().menuGame->tRebirth->text, c.rebirthTwo);
    }
}

}  // namespace
