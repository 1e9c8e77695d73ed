/*
 * Keeps one stored language index and applies it: Init settles it at start-up and ChooseLanguage
 * on a tap. Both then refresh the translations, load the girls' texts for the matching code and
 * update the flag. The same index selects an entry of LANGUAGE_CODES and a button of bLang, so the
 * two must keep the same order. LoadTranslation announces the change by an event before it redraws
 * this menu's labels and loads the chats.
 */
#include "screens/MenuLanguage.hpp"

#include "engine/Log.hpp"
#include "framework/AResourcesManager.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/GirlDictionary.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"

// Each number is a position in LANGUAGE_CODES, so reordering that array means changing this switch
// too. A language without a case falls to 0, and no case returns 6.
int32_t MenuLanguage::IndexOfSystemLanguage(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Arabic: return 12;
        case L::French: return 1;
        case L::German: return 2;
        case L::Spanish: return 3;
        case L::Italian: return 4;
        case L::Portuguese: return 5;
        case L::Russian: return 7;
        case L::Japanese: return 8;
        case L::Korean: return 9;
        case L::ChineseSimplified: return 10;
        case L::ChineseTraditional: return 11;
        case L::Hindi: return 13;
        case L::Indonesian: return 14;
        case L::Turkish: return 15;
        case L::Thai: return 16;
        case L::Vietnamese: return 17;
        default: return 0;
    }
}

void MenuLanguage::Init() {
    SetButtons();
    DataManager& data = *dataManager();
    int32_t index = data.GetInt(keys::LANGUAGE_INDEX, -1);
    // A missing key reads as -1 and is replaced silently on the first run. Another value out of
    // range, such as 18 with 18 codes, is logged and then replaced the same way, so the array
    // access below stays within bounds.
    if (index < 0 || index >= static_cast<int32_t>(LANGUAGE_CODES.size())) {
        if (index != -1) {
            engine::Log::Warning("MenuLanguage: \"LANGUAGE_INDEX\" holds {}, choosing again", index);
        }
        index = IndexOfSystemLanguage(engine::Device::Get().systemLanguage);
        data.SetInt(keys::LANGUAGE_INDEX, index);
    }
    if (TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr) {
        translation->RefreshLanguage();
    }
    LoadTranslation(LANGUAGE_CODES[static_cast<size_t>(index)]);
    ShowFlag(index);
}

void MenuLanguage::ChooseLanguage(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(LANGUAGE_CODES.size())) {
        return;
    }
    dataManager()->SetInt(keys::LANGUAGE_INDEX, index);
    if (TranslationUtility* translation = utilities() != nullptr ? utilities()->translation.Get() : nullptr) {
        translation->RefreshLanguage();
    }
    LoadTranslation(LANGUAGE_CODES[static_cast<size_t>(index)]);
    ShowFlag(index);
}

void MenuLanguage::Display() {
    AMenu::Display();
    Refresh();
}

void MenuLanguage::LoadTranslation(const std::string& code) {
    std::optional<GirlDatabase> database =
        Brisqwell::AResourcesManager::LoadJson<GirlDatabase>("JSON_TEXTS/Girls_" + code);
    // When the texts cannot be loaded, no new girls are set, but the event and the refresh below
    // still run. For the code "br" the resource is "JSON_TEXTS/Girls_br".
    if (database && assetsManager() != nullptr) {
        assetsManager()->SetGirls(*database);
    }
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onLanguageChange");
    }
    Refresh();
    LoadGirlsChat();
}

void MenuLanguage::LoadGirlsChat() {
    AssetsManager* assets = assetsManager();
    if (assets == nullptr) {
        return;
    }
    // Girl 0 is requested even with no checkpoint stored. A checkpoint whose key is missing also
    // reads as girl 0.
    assets->LoadGirlChatIfMissing(0);
    const int32_t count = Utilities::StoredCheckpointCount();
    for (int32_t i = 0; i < count; ++i) {
        assets->LoadGirlChatIfMissing(dataManager()->GetInt(keys::CheckpointKey(i), 0));
    }
}
