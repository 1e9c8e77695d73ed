#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "framework/BrisqBehaviour.hpp"

#include "engine/render/Font.hpp"

namespace engine {
class Text;
}  // namespace engine

enum class FontType { NORMAL = 0, OUTLINE = 1, SHADOW = 2 };

// The fonts of one language family, by font type.
struct FontBloc {
    std::vector<engine::Font> fonts;  // by FontType
    int32_t index = 0;  // the language index the bloc serves
};

struct LanguageEntry {
    std::string key;
    std::vector<std::string> value;  // the text in each language, by language index
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("key", &LanguageEntry::key),
                               engine::JsonField("value", &LanguageEntry::value));
    }
};

struct LanguageList {
    std::vector<LanguageEntry> items;
    static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("items", &LanguageList::items)); }
};

// The translation table and the fonts of the current language.
class TranslationUtility : public BrisqBehaviour {
public:
    void InitLanguageFile();
    void RefreshLanguage();
    int32_t GetLanguageId() const { return _languageCodeIndex; }
    // How often the table or the language has changed: a translation kept with this count is still right while
    // the count is the same.
    int32_t GetTableChanges() const { return _tableChanges; }
    std::string GetTranslation(std::string_view word) const;
    std::string GetTranslation(std::string_view word, engine::Text& text, FontType type) const;
    void SetFont(engine::Text& text, FontType type) const;
    std::string ToUpper(std::string_view text) const;  // by the current language's case rules

    std::vector<FontBloc> fonts;

private:
    std::string CurrentCode() const;
    std::string Translate(std::string_view word) const;

    struct WordHash {
        using is_transparent = void;
        size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };

    std::map<std::string, std::vector<std::string>, std::less<>> _translationDictionary;
    int32_t _languageCodeIndex = -1;
    int32_t _tableChanges = 0;
    // Buttons re-read their labels on every money change: case mapping each time costs more than the crossing's
    // own work. Keyed by the word as asked; emptied whenever the table or the language changes.
    mutable std::unordered_map<std::string, std::string, WordHash, std::equal_to<>> _translated;
};
