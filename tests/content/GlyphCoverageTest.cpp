// Every text a language can show is drawn by a font that has its glyphs: a code point missing from the face
// that draws it shows as an empty box or a gap. Checks the translation table, the girls file and the chat
// files of each language against the font bloc the game gives the language, and checks that the scripts that
// need shaping (Arabic, Devanagari, Thai) are shaped and Arabic runs right to left.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/Texture.hpp"
#include "engine/text/CaseMap.hpp"
#include "screens/MenuLanguage.hpp"
#include "scene/Fonts.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PROBE_PIXEL_SIZE = 32;  // coverage does not depend on the size; one size keeps one open font
constexpr size_t PLACES_SHOWN = 3;    // places named per missing character, so a message stays readable
constexpr size_t LINES_SHOWN = 40;    // a wrong family misses hundreds; the first lines tell the story

// What the code composes around the content in every language: levels ("LEVEL 5") and amounts with their
// "$" and unit suffixes ("$1.9k", "12aa"), as the number formatting writes them.
constexpr std::string_view COMPOSED_AMOUNTS = "$0123456789.kMBTabcdefghijklmnopqrstu";

fs::path ContentRoot() {
    return fs::path(HEARTLAPS_CONTENT_DIR);
}

std::string Relative(const fs::path& path) {
    return path.lexically_relative(ContentRoot()).generic_string();
}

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

// The rich-text size tags are markup; every other character is drawn.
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

// The code points of a text that need a glyph, in order; broken bytes draw as the replacement character.
std::vector<char32_t> DrawnCodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
        if (c < 0) {
            c = 0xFFFD;
        }
        if (NeedsGlyph(c)) {
            points.push_back(static_cast<char32_t>(c));
        }
    }
    return points;
}

std::string Utf8Of(char32_t c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
    return error ? std::string() : std::string(bytes, static_cast<size_t>(length));
}

struct Place {
    std::string file;
    std::string key;
    auto operator<=>(const Place&) const = default;
};

void AddPlace(std::vector<Place>& places, const Place& place) {
    if (places.size() < PLACES_SHOWN && std::find(places.begin(), places.end(), place) == places.end()) {
        places.push_back(place);
    }
}

// Each distinct text one language shows, with the first few places it comes from.
class LanguageTexts {
public:
    explicit LanguageTexts(std::string code) : _code(std::move(code)) {}

    // Translations show in capitals; names and chat lines may show as written, so both forms are drawn.
    void AddContent(const std::string& file, const std::string& key, std::string_view text) {
        const std::string plain = WithoutSizeTags(text);
        AddAsShown(file, key, plain);
        AddAsShown(file, key, engine::text::ToUpper(plain, _code));
    }
    void AddAsShown(const std::string& file, const std::string& key, const std::string& shown) {
        AddPlace(_texts[shown], {file, key});
        ++_count;
    }

    const std::map<std::string, std::vector<Place>>& GetTexts() const { return _texts; }
    size_t GetCount() const { return _count; }

private:
    std::string _code;
    std::map<std::string, std::vector<Place>> _texts;
    size_t _count = 0;
};

// Every string of a JSON document, named by its path inside the document ("girls[3].description").
void AddStrings(LanguageTexts& texts, const std::string& file, const json& node, const std::string& path) {
    if (node.is_string()) {
        texts.AddContent(file, path, node.get_ref<const std::string&>());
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

// The translation table's texts at the language's index, by key; the content checks own the table's shape.
void AddLanguageFile(LanguageTexts& texts, const json& languageFile, size_t index) {
    if (!languageFile.is_object() || !languageFile.contains("items") || !languageFile["items"].is_array()) {
        return;
    }
    for (const json& entry : languageFile["items"]) {
        if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_array() ||
            entry["value"].size() <= index || !entry["value"][index].is_string()) {
            continue;
        }
        const std::string key =
            entry.contains("key") && entry["key"].is_string() ? entry["key"].get<std::string>() : "?";
        texts.AddContent("JSON_TEXTS/LanguageFile.json", fmt::format("\"{}\"", key),
                         entry["value"][index].get_ref<const std::string&>());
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
    texts.AddAsShown("(composed by the code)", "amounts", std::string(COMPOSED_AMOUNTS));
    AddJsonFile(texts, ContentRoot() / "JSON_TEXTS" / ("Girls_" + code + ".json"));
    std::error_code error;
    std::set<fs::path> chatFiles;  // sorted, so messages list places in the same order on every machine
    for (const fs::directory_entry& entry :
         fs::directory_iterator(ContentRoot() / "JSON_TEXTS" / "Conversations" / code, error)) {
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

// The font the game gives a text of this type in this language: the language's bloc, else the first bloc.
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

// Which code points one face provides, asked of SDL2_ttf once each.
class FaceCoverage {
public:
    explicit FaceCoverage(TTF_Font* font) : _font(font) {}

    bool Provides(char32_t c) {
        const auto [it, added] = _known.try_emplace(c, false);
        if (added) {
            it->second = _font != nullptr && TTF_GlyphIsProvided32(_font, static_cast<Uint32>(c)) != 0;
        }
        return it->second;
    }
    bool ProvidesAll(std::string_view text) {
        const std::vector<char32_t> points = DrawnCodePoints(text);
        return std::all_of(points.begin(), points.end(), [this](char32_t c) { return Provides(c); });
    }

private:
    TTF_Font* _font;
    std::unordered_map<char32_t, bool> _known;  // only looked up, never walked
};

// The coverage of every face met so far, kept for the whole check.
class Coverage {
public:
    explicit Coverage(engine::render::FontLibrary& fonts) : _fonts(fonts) {}

    FaceCoverage& Of(const engine::render::FontFace& face) {
        auto it = _faces.find(face);
        if (it == _faces.end()) {
            it = _faces.emplace(face, FaceCoverage(_fonts.Get(face, PROBE_PIXEL_SIZE))).first;
        }
        return it->second;
    }

private:
    engine::render::FontLibrary& _fonts;
    std::map<engine::render::FontFace, FaceCoverage> _faces;
};

using MissingGlyphs = std::map<char32_t, std::vector<Place>>;

struct CoverageFindings {
    MissingGlyphs missing;  // drawn by a face without the glyph
    MissingGlyphs notOwn;   // letters of the language's own script that its font lacks
};

// Latin letters, digits and punctuation may come from another face inside a text; the letters of any other
// script must come from the language's own face, or a wrong family would pass with another face's shapes
// (Chinese forms of Japanese kanji).
bool MustBeInOwnFace(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    return U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_LATIN;
}

// A text the font's own face covers is drawn by it; any other goes through the engine's layout, so a face
// the layout picks for part of the text is the face checked for that part.
CoverageFindings FindMissing(engine::render::FontLibrary& fonts, Coverage& coverage, const engine::Font& font,
                             const LanguageTexts& texts) {
    CoverageFindings findings;
    FaceCoverage& own = coverage.Of(fonts.FindFace(font));
    for (const auto& [text, places] : texts.GetTexts()) {
        if (own.ProvidesAll(text)) {
            continue;
        }
        for (const char32_t c : DrawnCodePoints(text)) {
            if (!own.Provides(c) && MustBeInOwnFace(c)) {
                for (const Place& place : places) {
                    AddPlace(findings.notOwn[c], place);
                }
            }
        }
        engine::render::TextRequest request;
        request.text = text;
        request.font = font;
        request.fontSize = static_cast<float>(PROBE_PIXEL_SIZE);
        request.richText = false;  // the tags are gone already; what is left is drawn as written
        for (const engine::render::TextRun& run : engine::render::LayoutText(fonts, request).runs) {
            FaceCoverage& drawing = coverage.Of(run.face);
            for (const char32_t c : DrawnCodePoints(run.text)) {
                if (!drawing.Provides(c)) {
                    for (const Place& place : places) {
                        AddPlace(findings.missing[c], place);
                    }
                }
            }
        }
    }
    return findings;
}

// One line per list of places, naming every character missing there.
std::string Describe(const MissingGlyphs& missing) {
    std::map<std::vector<Place>, std::string> charactersByPlaces;
    for (const auto& [c, places] : missing) {
        charactersByPlaces[places] += fmt::format(" U+{:04X} '{}'", static_cast<uint32_t>(c), Utf8Of(c));
    }
    std::string lines;
    size_t shown = 0;
    for (const auto& [places, characters] : charactersByPlaces) {
        if (++shown > LINES_SHOWN) {
            lines += fmt::format("  and {} more lines\n", charactersByPlaces.size() - LINES_SHOWN);
            break;
        }
        lines += " " + characters + " in";
        for (const Place& place : places) {
            lines += fmt::format(" {} {};", place.file, place.key);
        }
        lines += "\n";
    }
    return lines;
}

TEST(GlyphCoverage, EveryTextOfEveryLanguageIsDrawnByAFaceThatHasItsGlyphs) {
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
        EXPECT_GT(texts.GetCount(), 1u) << "no content text found for " << code;
        std::set<std::pair<std::string, std::string>> checked;  // the outline and shadow fonts share a face
        for (const FontType type : {FontType::NORMAL, FontType::OUTLINE, FontType::SHADOW}) {
            const engine::Font* font = FontFor(blocs, static_cast<int32_t>(index), type);
            ASSERT_NE(font, nullptr) << "no font for " << code;
            if (!checked.emplace(font->family, font->language).second) {
                continue;
            }
            const engine::render::FontFace& face = fonts.FindFace(*font);
            ASSERT_TRUE(face.IsValid()) << "no font on this machine for '" << font->family << "' in '" << font->language
                                        << "' (the Noto fonts come with fonts-noto-core and fonts-noto-cjk)";
            ASSERT_NE(fonts.Get(face, PROBE_PIXEL_SIZE), nullptr) << face.file << " cannot be opened";
            const CoverageFindings findings = FindMissing(fonts, coverage, *font, texts);
            const std::string faceName =
                fmt::format("'{}' for '{}' ({} #{}, font type {})", font->family, font->language,
                            fs::path(face.file).filename().string(), face.index, static_cast<int>(type));
            EXPECT_TRUE(findings.missing.empty())
                << fmt::format("{}: {} leaves {} characters without a glyph:\n{}", code, faceName,
                               findings.missing.size(), Describe(findings.missing));
            EXPECT_TRUE(findings.notOwn.empty())
                << fmt::format("{}: {} lacks {} letters of the language's own script:\n{}", code, faceName,
                               findings.notOwn.size(), Describe(findings.notOwn));
        }
    }
}

// ---- shaping -------------------------------------------------------------------------------------------

constexpr float SHAPING_FONT_SIZE = 64.0f;

struct InkBox {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
    int Width() const { return right - left + 1; }
};

engine::render::TextLayout LayoutOf(engine::render::FontLibrary& fonts, const engine::Font& font,
                                    std::string_view text) {
    engine::render::TextRequest request;
    request.text = text;
    request.font = font;
    request.fontSize = SHAPING_FONT_SIZE;
    return engine::render::LayoutText(fonts, request);
}

// Where the engine's own drawing of the text leaves ink, in pixels of its texture.
InkBox InkOf(engine::render::FontLibrary& fonts, const engine::Font& font, std::string_view text) {
    const std::shared_ptr<engine::Texture> drawn =
        engine::render::RasterizeText(fonts, LayoutOf(fonts, font, text), 0, 0);
    InkBox box;
    if (!drawn) {
        return box;
    }
    box.left = drawn->GetWidth();
    box.top = drawn->GetHeight();
    const std::vector<uint8_t>& bytes = drawn->GetBytes();
    for (int y = 0; y < drawn->GetHeight(); ++y) {
        for (int x = 0; x < drawn->GetWidth(); ++x) {
            if (bytes[(static_cast<size_t>(y) * drawn->GetWidth() + x) * 4 + 3] >= 128) {
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

engine::Font NormalFontOf(std::string_view code) {
    const std::vector<FontBloc> blocs = scene::BuildFontBlocs();
    for (size_t index = 0; index < MenuLanguage::LANGUAGE_CODES.size(); ++index) {
        if (MenuLanguage::LANGUAGE_CODES[index] == code) {
            const engine::Font* font = FontFor(blocs, static_cast<int32_t>(index), FontType::NORMAL);
            return font != nullptr ? *font : engine::Font{};
        }
    }
    return {};
}

TEST(GlyphCoverage, ShapedScriptsAreShapedAndArabicRunsRightToLeft) {
    engine::render::FontLibrary fonts;
    const engine::Font arabic = NormalFontOf("ar");
    const engine::Font hindi = NormalFontOf("hi");
    const engine::Font thai = NormalFontOf("th");
    ASSERT_TRUE(fonts.FindFace(arabic).IsValid() && fonts.FindFace(hindi).IsValid() && fonts.FindFace(thai).IsValid());
    ASSERT_NE(fonts.Get(fonts.FindFace(arabic), PROBE_PIXEL_SIZE), nullptr);
    ASSERT_TRUE(fonts.HasShaping()) << "SDL2_ttf without HarfBuzz draws these scripts as loose letters";

    struct Case {
        const engine::Font* font;
        const char* text;
        const char* script;
        bool rightToLeft;
    };
    for (const Case c : {Case{&arabic, "اختر لغتك", "Arab", true}, Case{&hindi, "अपनी भाषा चुनें", "Deva", false},
                         Case{&thai, "เลือกภาษา", "Thai", false}}) {
        SCOPED_TRACE(c.text);
        const engine::render::TextLayout layout = LayoutOf(fonts, *c.font, c.text);
        ASSERT_FALSE(layout.runs.empty());
        for (const engine::render::TextRun& run : layout.runs) {
            EXPECT_EQ(run.script, c.script) << run.text;
            EXPECT_EQ(run.rightToLeft, c.rightToLeft) << run.text;
        }
    }

    // Lam and alef join into one ligature, narrower than the lam alone, only when shaped as Arabic from right
    // to left; drawn left to right they stay two letters side by side.
    EXPECT_LT(InkOf(fonts, arabic, "لا").Width(), InkOf(fonts, arabic, "ل").Width());
    // The number keeps its digits left to right and, in a right-to-left line, stands left of the word before it.
    const engine::render::TextLayout level = LayoutOf(fonts, arabic, "المستوى 12");
    const auto word = std::find_if(level.runs.begin(), level.runs.end(),
                                   [](const engine::render::TextRun& run) { return run.script == "Arab"; });
    const auto number = std::find_if(level.runs.begin(), level.runs.end(),
                                     [](const engine::render::TextRun& run) { return run.text == "12"; });
    ASSERT_TRUE(word != level.runs.end() && number != level.runs.end());
    EXPECT_LT(number->x, word->x);
    // Ka, virama and ssa make one conjunct, narrower than the two letters side by side.
    EXPECT_LT(InkOf(fonts, hindi, "क्ष").Width(),
              (InkOf(fonts, hindi, "क").Width() + InkOf(fonts, hindi, "ष").Width()) * 3 / 4);
    // A tone mark over an upper vowel is lifted above it; over a bare consonant it sits low.
    EXPECT_LT(InkOf(fonts, thai, "กี่").top, InkOf(fonts, thai, "ก่").top - 4);
}

}  // namespace
