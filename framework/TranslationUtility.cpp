/*
 * Translates words through a table read from the packaged language file, using the language index
 * kept in the store. InitLanguageFile fills the table, RefreshLanguage rereads the index, and
 * results are cached per word until either changes. A word without a translation comes back as
 * itself, in upper case.
 */
#include "framework/TranslationUtility.hpp"

#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/Resources.hpp"
#include "engine/text/CaseMap.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/LanguageCodes.hpp"
#include "framework/StoreKeys.hpp"

void TranslationUtility::InitLanguageFile() {
    RefreshLanguage();
    std::optional<std::string> text = engine::Resources::LoadText("JSON_TEXTS/LanguageFile");
    if (!text) {
        engine::Log::Error("Language file not found!");
        return;
    }
    engine::Result<LanguageList> list = engine::JsonUtility::FromJson<LanguageList>(*text);
    if (!list) {
        // a broken file is not a missing one: the parse error tells which it is
        engine::Log::Error("Language file not found! 'JSON_TEXTS/LanguageFile' does not read: {}",
                           engine::LogExcerpt(list.Error()));
        return;
    }
    // The old table is dropped only once the new one has parsed, so a missing or broken file
    // leaves the earlier translations in use.
    _translationDictionary.clear();
    _translated.clear();
    ++_tableChanges;
    for (const LanguageEntry& entry : list->items) {
        // keys are matched without regard to case; a later equal key replaces an earlier one
        _translationDictionary.insert_or_assign(engine::text::ToLower(entry.key, ""), entry.value);
    }
}

void TranslationUtility::RefreshLanguage() {
    // Without a data manager or a stored choice the index is -1, which Translate treats as no
    // translation.
    _languageCodeIndex = dataManager() != nullptr ? dataManager()->GetInt(keys::LANGUAGE_INDEX, -1) : -1;
    // Cached results belong to the previous language and would otherwise keep being returned.
    _translated.clear();
    ++_tableChanges;
}

std::string TranslationUtility::CurrentCode() const {
    // Only the code falls back to English; the index stays out of range, so words are still not
    // looked up as English.
    if (_languageCodeIndex < 0 || _languageCodeIndex >= static_cast<int32_t>(LANGUAGE_CODES.size())) {
        return "en";
    }
    return LANGUAGE_CODES[static_cast<size_t>(_languageCodeIndex)];
}

std::string TranslationUtility::GetTranslation(std::string_view word) const {
    auto cached = _translated.find(word);
    // The cache goes by the exact spelling, so "Play" and "play" take two entries though they
    // share one table key.
    if (cached == _translated.end()) {
        cached = _translated.emplace(std::string(word), Translate(word)).first;
    }
    return cached->second;
}

std::string TranslationUtility::Translate(std::string_view word) const {
    const std::string code = CurrentCode();
    // Lowered the same way as the keys in InitLanguageFile; a different folding on either side
    // would miss entries.
    auto it = _translationDictionary.find(engine::text::ToLower(word, ""));
    // An entry may hold fewer texts than there are languages: with index 4 and three texts, the
    // word itself is used.
    if (it != _translationDictionary.end() && _languageCodeIndex >= 0 &&
        static_cast<size_t>(_languageCodeIndex) < it->second.size()) {
        return engine::text::ToUpper(it->second[static_cast<size_t>(_languageCodeIndex)], code);
    }
    return engine::text::ToUpper(word, code);
}

std::string TranslationUtility::GetTranslation(std::string_view word, engine::Text& text, FontType type) const {
    // Sets the font and empties the label, but only returns the translation; the caller has to
    // write it into the text.
    SetFont(text, type);
    return GetTranslation(word);
}

void TranslationUtility::SetFont(engine::Text& text, FontType type) const {
    text.text.clear();
    if (fonts.empty()) {
        return;
    }
    // The first block serves any language without a block of its own.
    const FontBloc* bloc = &fonts.front();
    for (const FontBloc& candidate : fonts) {
        if (candidate.index == _languageCodeIndex) {
            bloc = &candidate;
            break;
        }
    }
    const size_t position = static_cast<size_t>(type);
    if (bloc->fonts.empty()) {
        return;
    }
    // A type beyond the block's list takes that block's first font.
    text.font = position < bloc->fonts.size() ? bloc->fonts[position] : bloc->fonts.front();
}

std::string TranslationUtility::ToUpper(std::string_view text) const { return engine::text::ToUpper(text, CurrentCode()); }
