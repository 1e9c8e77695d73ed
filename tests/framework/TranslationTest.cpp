/*
 * Runs the translation table, the font choice, the object pools and the language menu inside a
 * game started by GameHarness. A test builds the harness, steps one frame, and then reaches the
 * managers through BrisqBehaviour or the harness's System. Languages change through MenuLanguage,
 * by a direct call or by a tapped flag, and the effect is read back from translations, stored
 * keys, events and labels. The content root, the log capture and the font table are shared state,
 * so a test that changes one of them also puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "engine/text/CaseMap.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "screens/MenuLanguage.hpp"
#include "scene/System.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Dereferences without a null check, so call it once a GameHarness has been built and stepped.
TranslationUtility& Translation() {
    return *BrisqBehaviour::utilities()->translation;
}

TEST(Translation, AMalformedLanguageFileKeepsItsMessageAndAddsTheParseError) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        bool parseError;
    };
    GameHarness game;
    game.StepFrames(1);
    for (const Case c : {Case{"missing", nullptr, false}, Case{"cut short", R"({"items": [{"key": "A")", true},
                         Case{"not json", "items = A", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string previous = engine::Resources::GetContentRoot();
        std::filesystem::create_directories(std::filesystem::path(folder.Path()) / "JSON_TEXTS");
        if (c.text != nullptr) {
            // The stream is a temporary that closes at the end of this statement, so the text is
            // on disk before InitLanguageFile reads it.
            std::ofstream(std::filesystem::path(folder.Path()) / "JSON_TEXTS" / "LanguageFile.json") << c.text;
        }
        engine::Resources::SetContentRoot(folder.Path());
        engine::Log::StartCapture();
        Translation().InitLanguageFile();
        const std::vector<std::string> lines = engine::Log::StopCapture();
        // The root goes back before the first assertion: ASSERT_NE leaves the test at once, and
        // the root would then still point into the temporary folder.
        engine::Resources::SetContentRoot(previous);
        const auto message = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("Language file not found!");
        });
        ASSERT_NE(message, lines.end());
        // Two booleans are compared, so the missing file must also lack the parse error: it gives
        // false == false, the two broken files true == true.
        EXPECT_EQ(message->find("does not read") != std::string::npos, c.parseError) << *message;
    }
}

TEST(Translation, KeysMatchWithoutCaseAndTextsShowInCapitals) {
    GameHarness game;
    game.StepFrames(1);
    EXPECT_EQ(Translation().GetTranslation("select your language"), "SELECT YOUR LANGUAGE");
    // An unknown key comes back as its own text in capitals, not as an empty string.
    EXPECT_EQ(Translation().GetTranslation("no such key here"), "NO SUCH KEY HERE");

    game.GetSystem().menuLanguage->ChooseLanguage(1);
    const std::string french = Translation().GetTranslation("Select your language");
    EXPECT_NE(french, "SELECT YOUR LANGUAGE");
    // Capitalising the text again must change nothing, which proves it is in French capitals
    // without spelling the translation out here.
    EXPECT_EQ(french, engine::text::ToUpper(french, "fr"));

    game.GetSystem().menuLanguage->ChooseLanguage(15);  // Turkish capitals keep the dotted I
    EXPECT_EQ(Translation().GetTranslation("istanbul"), "İSTANBUL");
}

TEST(Translation, ChoosingALanguageLoadsItsGirlsAndRaisesTheEvent) {
    GameHarness game;
    game.StepFrames(1);
    int changes = 0;
    game.Subscribe("onLanguageChange", [&] { ++changes; });
    game.GetSystem().menuLanguage->ChooseLanguage(7);
    // The same language again still counts: two calls give two events, so listeners cannot take
    // the event as proof that the index changed.
    game.GetSystem().menuLanguage->ChooseLanguage(7);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(game.StoredInt("LANGUAGE_INDEX"), 7);
    const GirlDictionary* girl = BrisqBehaviour::assetsManager()->GetGirl(0);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(BrisqBehaviour::assetsManager()->girls.size(), 30u);
    EXPECT_TRUE(BrisqBehaviour::assetsManager()->HasGirlChat(0));
}

TEST(Translation, SetFontFallsBackToTheFirstBloc) {
    GameHarness game;
    game.StepFrames(1);
    TranslationUtility& t = Translation();
    // A copy, not a reference, because the next line overwrites the table and the last line needs
    // the full one.
    const std::vector<FontBloc> kept = t.fonts;
    // Arabic now sits at position 1 yet is still expected for language 12, so a bloc is not found
    // by its position in the table. Language 3 has no bloc here and gets the first one.
    t.fonts = {kept[0], kept[12]};  // only English and Arabic have blocs
    engine::GameObject* holder = game.Engine().AddRoot(engine::GameObject::Create("Holder", true));
    engine::Text* text = holder->AddComponent<engine::Text>();
    text->text = "old";
    game.GetSystem().menuLanguage->ChooseLanguage(3);
    t.SetFont(*text, FontType::SHADOW);
    // SetFont also empties the label, so a caller has to set the text after the font.
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(text->font, kept[0].fonts[2]);
    game.GetSystem().menuLanguage->ChooseLanguage(12);
    t.SetFont(*text, FontType::OUTLINE);
    EXPECT_EQ(text->font, kept[12].fonts[1]);
    // Only EXPECT checks stand above, so this line is reached even when one of them fails.
    t.fonts = kept;
}

TEST(Assets, PoolsReuseInactiveObjectsAndGrow) {
    GameHarness game;
    game.StepFrames(1);
    engine::Templates::Register("UI/TestIcon", [] { return engine::GameObject::Create("TestIcon", true); });
    AssetsManager& assets = *BrisqBehaviour::assetsManager();
    engine::GameObject* a = assets.GetPoolElement("UI", "TestIcon", nullptr, true);
    // The first object is still active, so the pool has nothing to hand out again and must grow.
    engine::GameObject* b = assets.GetPoolElement("UI", "TestIcon", nullptr, true);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetParent(), &game.GetSystem().trash->GetGameObject());  // new copies park under the trash
    a->SetActive(false);
    // With a inactive the pool returns it instead of a third copy, and the false argument leaves
    // it switched off.
    EXPECT_EQ(assets.GetPoolElement("UI", "TestIcon", nullptr, false), a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(assets.PoolSize("UI", "TestIcon"), 2u);
    // The pool exists already, so asking for five neither refills nor enlarges it: the size stays
    // 2.
    assets.CreatePool("UI", "TestIcon", 5, nullptr);
    EXPECT_EQ(assets.PoolSize("UI", "TestIcon"), 2u);
}

TEST(Assets, MissingChatFileIsLoggedAtEveryCall) {
    GameHarness game;
    game.StepFrames(1);
    game.GetSystem().menuLanguage->ChooseLanguage(2);
    engine::Log::StartCapture();
    BrisqBehaviour::assetsManager()->LoadGirlChatIfMissing(99);  // no girl has that number
    BrisqBehaviour::assetsManager()->LoadGirlChatIfMissing(99);
    const std::vector<std::string> lines = engine::Log::StopCapture();
    // Two calls must give two lines, so a failed load is not remembered. Language 2 supplies the
    // "de" in the message.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[AssetsManager] Missing chat file for girl 99 (de)"), 2);
    EXPECT_EQ(BrisqBehaviour::assetsManager()->GetGirlChat(99), nullptr);
}

}  // namespace

namespace {

TEST(LanguageMenu, TappingAFlagChoosesItsLanguageAndShowsItsFlag) {
    GameHarness game;
    game.StepFrames(1);
    MenuLanguage& menu = *game.GetSystem().menuLanguage;
    game.Tap(*menu.bOpen);
    ASSERT_TRUE(menu.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(menu.tTitle->text, "SELECT YOUR LANGUAGE");
    game.Tap(*menu.bLang[7]);
    EXPECT_EQ(game.StoredInt("LANGUAGE_INDEX"), 7);
    EXPECT_NE(menu.tTitle->text, "SELECT YOUR LANGUAGE");
    // The flag shown is the very sprite of the tapped button, reached through the button's target
    // graphic.
    EXPECT_TRUE(menu.iFlag->sprite == dynamic_cast<engine::Image*>(menu.bLang[7]->targetGraphic.Get())->sprite);
    EXPECT_TRUE(menu.GetGameObject().IsActiveInHierarchy());  // the menu stays open until closed
    game.Tap(*menu.bClose);
    EXPECT_FALSE(menu.GetGameObject().IsActiveInHierarchy());
}

// The first text under a button: its caption.
const engine::Text* CaptionOf(const engine::GameObject& object) {
    // Depth first: the object's own text wins over its children's, then the children are searched
    // in order. Null means that no text was found in the whole subtree.
    if (const engine::Text* text = object.GetComponent<engine::Text>()) {
        return text;
    }
    for (const std::unique_ptr<engine::GameObject>& child : object.GetChildren()) {
        if (const engine::Text* text = CaptionOf(*child)) {
            return text;
        }
    }
    return nullptr;
}

TEST(LanguageMenu, ItsCloseButtonReadsInTheLanguageJustChosen) {
    GameHarness game;
    game.StepFrames(1);
    MenuLanguage& menu = *game.GetSystem().menuLanguage;
    game.Tap(*menu.bOpen);
    const engine::Text* close = CaptionOf(menu.bClose->GetGameObject());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text, "CLOSE");
    for (const int32_t index : {7, 12, 8, 0}) {  // ru, ar, ja, back to en
        SCOPED_TRACE(index);
        game.Tap(*menu.bLang[static_cast<size_t>(index)]);
        EXPECT_EQ(close->text, Translation().GetTranslation("CLOSE"));
        // For 7, 12 and 8 the caption must differ from the English word, and for 0 it must equal
        // it. A lookup that always fell back to the key would pass the line above but not this
        // one.
        EXPECT_EQ(close->text == "CLOSE", index == 0);
    }
}

}  // namespace
