#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Action.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/I18n/I18nElement.hpp"
#include "sdk/I18n/I18nManager.hpp"
#include "sdk/I18n/I18nResourcesManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

using L = engine::SystemLanguage;

void LaunchIn(KitRun& run, L language) {
    run.Launch(KitRun::TestConfig(), KitRun::TestNetwork(),
               [language](engine::GameObject&) { engine::Device::Get().systemLanguage = language; });
}

I18nManager& Texts(KitRun& run) { return *run.Kit().i18nManager; }

TEST(KitTexts, FirstRunTakesTheSystemLanguageThroughTheTableAndKeepsIt) {
    struct Case {
        L language;
        const char* code;
    };
    for (const Case c : {Case{L::Ukrainian, "RU"}, Case{L::Belarusian, "RU"}, Case{L::Hindi, "EN"},
                         Case{L::Basque, "ES"}, Case{L::Catalan, "ES"}, Case{L::Unknown, "EN"},
                         Case{L::Hebrew, "IW"}, Case{L::ChineseTraditional, "ZH"}, Case{L::Afrikaans, "AF"}}) {
        SCOPED_TRACE(c.code);
        KitRun run;
        LaunchIn(run, c.language);
        EXPECT_EQ(run.Store().GetString("LANGUAGE1", ""), c.code);
        EXPECT_EQ(Texts(run).GetLanguage(), c.code);
        LaunchIn(run, L::French);  // chosen once per install
        EXPECT_EQ(Texts(run).GetLanguage(), c.code);
    }
}

TEST(KitTexts, LanguageFileWinsAndItsBaseFillsTheGaps) {
    KitRun run;
    LaunchIn(run, L::French);
    engine::Log::StartCapture();
    EXPECT_EQ(Texts(run).GetString("Settings"), "Paramètres");  // the language file
    EXPECT_EQ(Texts(run).GetString("Close"), "Fermer");         // only in its base file
    EXPECT_FALSE(engine::Log::CapturedContains("Couldn't find"));
    EXPECT_EQ(Texts(run).GetString("Nowhere"), "Nowhere");
    EXPECT_TRUE(engine::Log::CapturedContains("[VXManager.i18nManager] Couldn't find the FR translation for \"Nowhere\""));
    engine::Log::StopCapture();
    EXPECT_EQ(run.Kit().i18nManager->i18NResourcesManager->i18ns.size(), 36u);
}

TEST(KitTexts, SetLanguageRefreshesEveryTextBeforeRaisingOnChange) {
    KitRun run;
    LaunchIn(run, L::English);
    run.StepFrames(1);
    std::vector<engine::Text*> texts;
    for (const char* key : {"Settings", "Language", "Close"}) {
        auto object = engine::GameObject::Create(key, true);
        auto* text = object->AddComponent<engine::Text>();
        text->text = key;
        object->AddComponent<I18nElement>();
        run.Engine().AddRoot(std::move(object));
        texts.push_back(text);
    }
    EXPECT_EQ(texts[0]->text, "Settings");
    std::vector<std::string> seen;
    Texts(run).onChange.Add(engine::MakeHandler<>([&] {
        for (const engine::Text* t : texts) {
            seen.push_back(t->text);
        }
    }));
    Texts(run).SetLanguage("FR");
    EXPECT_EQ(seen, (std::vector<std::string>{"Paramètres", "Langue", "Fermer"}));
    EXPECT_EQ(run.Store().GetString("LANGUAGE1", ""), "FR");
}

TEST(KitTexts, StoredCodeWithoutATableReadsAsEnglish) {
    KitRun run;
    LaunchIn(run, L::English);
    run.Kit().i18nManager->i18NResourcesManager->i18ns["EN"]["Settings"] = "Settings (en)";
    Texts(run).SetLanguage("XX");
    EXPECT_EQ(run.Store().GetString("LANGUAGE1", ""), "XX");
    EXPECT_EQ(Texts(run).GetLanguage(), "EN");
    EXPECT_EQ(Texts(run).GetString("Settings"), "Settings (en)");
}

}  // namespace
