/*
 * Keeps the kit's language and answers its texts. The code is stored through VXDataManager, the
 * tables come from I18nResourcesManager, and the registered elements are refreshed by SetLanguage,
 * which then raises onChange. Reading goes through GetLanguage, which falls back to the default
 * when the stored code has no table.
 */
#include "sdk/I18n/I18nManager.hpp"

#include <algorithm>

#include "sdk/I18n/I18nElement.hpp"
#include "sdk/I18n/I18nResourcesManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"

// Several system languages share a code: Basque and Catalan read Spanish, Belarusian and Ukrainian
// read Russian, and the three Chinese values read ZH.
std::string I18nManager::LanguageCode(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Afrikaans: return "AF";
        case L::Arabic: return "AR";
        case L::Basque:
        case L::Catalan:
        case L::Spanish: return "ES";
        case L::Belarusian:
        case L::Russian:
        case L::Ukrainian: return "RU";
        case L::Bulgarian: return "BG";
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional: return "ZH";
        case L::Czech: return "CS";
        case L::Danish: return "DA";
        case L::Dutch: return "NL";
        case L::Estonian: return "ET";
        case L::Faroese: return "FO";
        case L::Finnish: return "FI";
        case L::French: return "FR";
        case L::German: return "DE";
        case L::Greek: return "EL";
        // The older code for Hebrew, as IN is for Indonesian below; table and flag names have to
        // use these, not HE and ID.
        case L::Hebrew: return "IW";
        case L::Hungarian: return "HU";
        case L::Icelandic: return "IS";
        case L::Indonesian: return "IN";
        case L::Italian: return "IT";
        case L::Japanese: return "JA";
        case L::Korean: return "KO";
        case L::Latvian: return "LV";
        case L::Lithuanian: return "LT";
        case L::Norwegian: return "NO";
        case L::Polish: return "PL";
        case L::Portuguese: return "PT";
        case L::Romanian: return "RO";
        case L::SerboCroatian: return "SH";
        case L::Slovak: return "SK";
        case L::Slovenian: return "SL";
        case L::Swedish: return "SV";
        case L::Thai: return "TH";
        case L::Turkish: return "TR";
        case L::Vietnamese: return "VI";
        case L::English:
        case L::Hindi:
        case L::Unknown: return "EN";
    }
    // Reached only by a value outside the cases above.
    return "EN";
}

void I18nManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->i18nManager = this;
    }
    // Only without a stored language, so a choice made by the player outlives the next launch.
    if (!VXDataManager::HasLanguage()) {
        SetLanguage(LanguageCode(engine::Device::Get().systemLanguage));
    }
}

std::string I18nManager::GetLanguage() const {
    const std::string stored = VXDataManager::GetLanguage();
    // The stored code itself is not changed: with FO stored and no FO table this answers EN, and
    // FO again once such a table exists.
    if (i18NResourcesManager && i18NResourcesManager->GetStrings(stored) != nullptr) {
        return stored;
    }
    return std::string(DEFAULT_LANGUAGE);
}

void I18nManager::SetLanguage(std::string_view lang) {
    // Stored first, because each UpdateText below reads the language back through GetString.
    VXDataManager::SetLanguage(lang);
    // a copy: a text refreshed here may register or leave
    const std::vector<engine::Ref<I18nElement>> elements = _elements;
    for (const engine::Ref<I18nElement>& element : elements) {
        if (element) {
            element->UpdateText();
        }
    }
    // Comes last, so handlers find the new language stored and the registered texts already
    // refreshed.
    onChange.Invoke();
}

std::string I18nManager::GetString(std::string_view key, const engine::Object* context) const {
    if (!i18NResourcesManager) {
        return std::string(key);
    }
    // a stored code without a table reads as the default language, so the windows never show bare keys
    std::string text = i18NResourcesManager->GetString(GetLanguage(), key, context);
    // An entry with an empty text shows its key, so a blank translation stays visible on screen.
    return text.empty() ? std::string(key) : text;
}

engine::Sprite I18nManager::GetLangSprite(std::string_view lang) const {
    return i18NResourcesManager ? i18NResourcesManager->GetSprite(lang) : engine::Sprite{};
}

void I18nManager::AddElement(I18nElement& element) { _elements.emplace_back(&element); }

void I18nManager::DelElement(I18nElement& element) {
    // Also clears out references whose element is already gone.
    std::erase_if(_elements, [&element](const engine::Ref<I18nElement>& e) { return !e || e.Get() == &element; });
}
