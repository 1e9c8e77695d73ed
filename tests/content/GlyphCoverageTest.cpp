// Every text a language can show is drawn by the font the game gives that language: a code point the font
// lacks would show as an empty box or a gap. Checks the translation table, the girls file and the chat files
// of each language against the faces the font library finds for the language's font bloc.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/FontLibrary.hpp"
#include "engine/text/CaseMap.hpp"
#include "framework/MenuLanguage.hpp"
#include "scene/Fonts.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PROBE_PIXEL_SIZE = 32;  // coverage does not depend on the size; one size keeps one open font
constexpr size_t PLACES_SHOWN = 3;    // places named per missing character, so a message stays readable

// Texts the code composes around amounts and levels in every language: digits, "$", "+", "x", "%" and the
// unit suffixes of big numbers ("1.9k", "12aa"), in either case.
constexpr std::string_view COMPOSED_TEXT = "0123456789.,$+-x%/:!? kMBTabcdefghijklmnopqrstu";

fs::path ContentRoot() { return fs::path(HEARTLAPS_CONTENT_DIR); }

std::string Relative(const fs::path& path) { return path.lexically_relative(ContentRoot()).generic_string(); }

std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

// The text as drawn: the rich-text size tags are markup, every other character is shown.
std::string WithoutSizeTags(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            const std::string_view tag = close == std::string_view::npos ? "" : text.substr(i + 1, close - i - 1);
            if (tag.starts_with("size=") || tag == "/size") {
                i = close;
                continue;
            }
        }
        plain.push_back(text[i]);
    }
    return plain;
}

// Controls, spaces and the invisible joiners are laid out but never drawn from the font.
bool NeedsGlyph(UChar32 c) {
    return !u_iscntrl(c) && !u_isUWhiteSpace(c) && u_charType(c) != U_SPACE_SEPARATOR &&
           !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string Utf8Of(char32_t c) {
    std::string out;
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
    if (!error) {
        out.assign(bytes, static_cast<size_t>(length));
    }
    return out;
}

struct Place {
    std::string file;
    std::string key;
};

// The code points one language shows, each with the first few places it appears in.
class LanguageTexts {
public:
    explicit LanguageTexts(std::string code) : _code(std::move(code)) {}

    // Both the text as written (names and chat lines) and the capitals the translation lookup gives.
    void Add(const std::string& file, const std::string& key, std::string_view text) {
        const std::string plain = WithoutSizeTags(text);
        AddCodePoints(file, key, plain);
        AddCodePoints(file, key, engine::text::ToUpper(plain, _code));
    }

    const std::map<char32_t, std::vector<Place>>& GetUses() const { return _uses; }
    size_t GetTextCount() const { return _texts; }

private:
    void AddCodePoints(const std::string& file, const std::string& key, std::string_view text) {
        ++_texts;
        for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
            UChar32 c = 0;
            U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
            if (c < 0) {
                c = 0xFFFD;  // broken bytes draw as the replacement character
            }
            if (!NeedsGlyph(c)) {
                continue;
            }
            std::vector<Place>& places = _uses[static_cast<char32_t>(c)];
            if (places.size() < PLACES_SHOWN &&
                (places.empty() || places.back().file != file || places.back().key != key)) {
                places.push_back({file, key});
            }
        }
    }

    std::string _code;
    std::map<char32_t, std::vector<Place>> _uses;
    size_t _texts = 0;
};

// Every string of a JSON document, named by its path inside the document ("girls[3].description").
void AddStrings(LanguageTexts& texts, const std::string& file, const json& node, const std::string& path) {
    if (node.is_string()) {
        texts.Add(file, path, node.get_ref<const std::string&>());
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            AddStrings(texts, file, node[i], fmt::format("{}[{}]", path, i));
        }
    } else if (node.is_object()) {
        for (const auto& [name, child] : node.items()) {
            AddStrings(texts, file, child, path.empty() ? name : path + "." + name);
        }
    }
}

// The translation table's texts at the language's index, by key; other checks own the table's shape.
void AddLanguageFile(LanguageTexts& texts, const json& languageFile, size_t index) {
    const std::string file = "JSON_TEXTS/LanguageFile.json";
    if (!languageFile.is_object() || !languageFile.contains("items") || !languageFile["items"].is_array()) {
        return;
    }
    for (const json& entry : languageFile["items"]) {
        if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_array() ||
            entry["value"].size() <= index || !entry["value"][index].is_string()) {
            continue;
        }
        const std::string key = entry.contains("key") && entry["key"].is_string() ? entry["key"].get<std::string>() : "?";
        texts.Add(file, fmt::format("\"{}\"", key), entry["value"][index].get_ref<const std::string&>());
    }
}

void AddJsonFile(LanguageTexts& texts, const fs::path& path) {
    const std::optional<json> document = ReadJson(path);
    if (!document) {
        ADD_FAILURE() << Relative(path) << ": cannot be read as JSON";
        return;
    }
    AddStrings(texts, Relative(path), *document, "");
}

LanguageTexts CollectTexts(const json& languageFile, size_t index) {
    const std::string code = MenuLanguage::LANGUAGE_CODES[index];
    LanguageTexts texts(code);
    AddLanguageFile(texts, languageFile, index);
    texts.Add("(composed by the code)", "amounts", COMPOSED_TEXT);
    AddJsonFile(texts, ContentRoot() / "JSON_TEXTS" / ("Girls_" + code + ".json"));
    const fs::path chats = ContentRoot() / "JSON_TEXTS" / "Conversations" / code;
    std::error_code error;
    std::set<fs::path> chatFiles;  // sorted, so messages come in the same order on every machine
    for (const fs::directory_entry& entry : fs::directory_iterator(chats, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Chat_") && name.ends_with(".json")) {
            chatFiles.insert(entry.path());
        }
    }
    for (const fs::path& path : chatFiles) {
        AddJsonFile(texts, path);
    }
    return texts;
}

// The font SetFont gives a text of this type in this language: the language's bloc, else the first bloc.
const engine::Font* FontFor(const std::vector<FontBloc>& blocs, int32_t index, FontType type) {
    const FontBloc* bloc = blocs.empty() ? nullptr : &blocs.front();
    for (const FontBloc& candidate : blocs) {
        if (candidate.index == index) {
            bloc = &candidate;
            break;
        }
    }
    if (bloc == nullptr || bloc->fonts.empty()) {
        return nullptr;
    }
    const auto position = static_cast<size_t>(type);
    return position < bloc->fonts.size() ? &bloc->fonts[position] : &bloc->fonts.front();
}

// Which code points each face provides, asked once per face and code point.
class Coverage {
public:
    explicit Coverage(engine::render::FontLibrary& fonts) : _fonts(fonts) {}

    bool Provides(const engine::render::FontFace& face, char32_t c) {
        std::map<char32_t, bool>& known = _known[face];
        if (const auto it = known.find(c); it != known.end()) {
            return it->second;
        }
        TTF_Font* font = _fonts.Get(face, PROBE_PIXEL_SIZE);
        const bool provided = font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
        known.emplace(c, provided);
        return provided;
    }

private:
    engine::render::FontLibrary& _fonts;
    std::map<engine::render::FontFace, std::map<char32_t, bool>> _known;
};

std::string DescribeMissing(char32_t c, const std::vector<Place>& places) {
    std::string line = fmt::format("  U+{:04X} '{}' in", static_cast<uint32_t>(c), Utf8Of(c));
    for (const Place& place : places) {
        line += fmt::format(" {} {};", place.file, place.key);
    }
    return line;
}

TEST(GlyphCoverage, EveryTextOfEveryLanguageIsDrawnByItsFont) {
    const std::optional<json> languageFile = ReadJson(ContentRoot() / "JSON_TEXTS" / "LanguageFile.json");
    ASSERT_TRUE(languageFile.has_value()) << "JSON_TEXTS/LanguageFile.json cannot be read as JSON";
    const std::vector<FontBloc> blocs = scene::BuildFontBlocs();
    ASSERT_FALSE(blocs.empty());
    engine::render::FontLibrary fonts;
    Coverage coverage(fonts);

    for (size_t index = 0; index < MenuLanguage::LANGUAGE_CODES.size(); ++index) {
        const std::string code = MenuLanguage::LANGUAGE_CODES[index];
        SCOPED_TRACE(code);
        const LanguageTexts texts = CollectTexts(*languageFile, index);
        EXPECT_GT(texts.GetTextCount(), 1u) << "no text found for " << code;
        for (const FontType type : {FontType::NORMAL, FontType::OUTLINE, FontType::SHADOW}) {
            const engine::Font* font = FontFor(blocs, static_cast<int32_t>(index), type);
            ASSERT_NE(font, nullptr) << "no font for " << code;
            const engine::render::FontFace& face = fonts.FindFace(*font);
            ASSERT_TRUE(face.IsValid()) << "no font on this machine for '" << font->family << "' in '" << font->language
                                        << "' (the Noto fonts come with fonts-noto-core and fonts-noto-cjk)";
            ASSERT_NE(fonts.Get(face, PROBE_PIXEL_SIZE), nullptr) << face.file << " cannot be opened";
            std::string missing;
            size_t missingCount = 0;
            for (const auto& [c, places] : texts.GetUses()) {
                if (!coverage.Provides(face, c)) {
                    ++missingCount;
                    missing += DescribeMissing(c, places) + "\n";
                }
            }
            EXPECT_EQ(missingCount, 0u) << fmt::format(
                "{} (font type {}): '{}' for '{}' is {} #{}, which lacks {} of the {} characters its texts use:\n{}", code,
                static_cast<int>(type), font->family, font->language, fs::path(face.file).filename().string(), face.index,
                missingCount, texts.GetUses().size(), missing);
        }
    }
}

}  // namespace
