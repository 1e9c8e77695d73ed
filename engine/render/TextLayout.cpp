/*
 * Turns a text request into positioned runs, and those runs into a texture. LayoutText strips the
 * size tags, then has each paragraph analysed for direction and line breaks, cut into segments,
 * measured, broken into lines and put in display order before it assigns positions. Segments are
 * byte ranges of the stripped text, so every step must use that same text. RasterizeText later
 * draws the finished runs and does no layout of its own. Both go through the shared fonts of the
 * library, whose direction and script must be set again before each measure or draw.
 */
#include "engine/render/TextLayout.hpp"

#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/render/Texture.hpp"

namespace engine::render {
namespace {

// Caps the base size and every tag's size, so nested percentage tags cannot grow without limit.
constexpr float MAX_FONT_SIZE = 1000.0f;

struct SizeChange {
    size_t start = 0;  // byte offset in the plain text
    float size = 0.0f;
};

// The text without its size tags, and where each size begins.
struct PlainText {
    std::string text;
    // Never empty: the first entry starts at 0, and starts strictly increase, which SizeAt relies
    // on.
    std::vector<SizeChange> sizes;
};

// Shown translations are upper-cased whole, their tags with them: "<SIZE=45PX>" is still a size tag.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    // Only ASCII letters of `text` are folded; `lowerCase` has to be lower case already.
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return text.size() >= lowerCase.size() && EqualsIgnoringCase(text.substr(0, lowerCase.size()), lowerCase);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return text.size() >= lowerCase.size() &&
           EqualsIgnoringCase(text.substr(text.size() - lowerCase.size()), lowerCase);
}

// Reads "45px" or "45" as pixels and "150%" as a share of the enclosing size, so 60 inside a size
// of 40. An empty result means that the tag is not a size and stays in the text.
std::optional<float> ParseSizeValue(std::string_view value, float current) {
    bool percent = false;
    if (EndsWithIgnoringCase(value, "px")) {
        value.remove_suffix(2);
    } else if (value.ends_with('%')) {
        value.remove_suffix(1);
        percent = true;
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so "12 px" fails on the space left behind. The negated
    // comparison turns down NaN along with zero and negatives.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0.0f)) {
        return std::nullopt;
    }
    return std::min(percent ? current * number / 100.0f : number, MAX_FONT_SIZE);
}

// Keeps a stack of open sizes and notes each change at the length of the text copied so far. With
// base 40, "a<size=50%>b</size>c" becomes "abc" with the sizes 40 from byte 0, 20 from 1 and 40
// from 2.
PlainText StripSizeTags(std::string_view text, float baseSize, bool richText) {
    PlainText plain;
    std::vector<float> stack{baseSize};
    plain.sizes.push_back({0, baseSize});
    auto mark = [&plain, &stack] {
        // Tags with no text between them share one entry and the last one wins, so no two entries
        // start at the same byte.
        if (plain.sizes.back().start == plain.text.size()) {
            plain.sizes.back().size = stack.back();
        } else {
            plain.sizes.push_back({plain.text.size(), stack.back()});
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // A '<' without a later '>' is plain text, as is every '<' when rich text is off.
        const size_t close = richText && text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view tag = text.substr(i + 1, close - i - 1);
            if (StartsWithIgnoringCase(tag, "size=")) {
                // When the value cannot be read, control falls through and the tag is copied as
                // ordinary characters.
                if (const auto size = ParseSizeValue(tag.substr(5), stack.back())) {
                    stack.push_back(*size);
                    mark();
                    i = close;
                    continue;
                }
            } else if (EqualsIgnoringCase(tag, "/size")) {
                // The base size stays at the bottom of the stack; a closing tag too many is
                // removed from the text and changes nothing.
                if (stack.size() > 1) {
                    stack.pop_back();
                }
                mark();
                i = close;
                continue;
            }
        }
        plain.text.push_back(text[i]);
    }
    return plain;
}

// The last change at or before `offset` counts; the scan can stop early because the starts are
// sorted.
float SizeAt(const PlainText& plain, size_t offset) {
    float size = plain.sizes.front().size;
    for (const SizeChange& change : plain.sizes) {
        if (change.start > offset) {
            break;
        }
        size = change.size;
    }
    return size;
}

// A piece of a paragraph that one font call can measure and draw.
struct Segment {
    size_t start = 0;  // bytes in the plain text
    size_t end = 0;
    float size = 0.0f;
    // Odd levels run right to left, even ones left to right.
    UBiDiLevel level = 0;
    // Stays common until the first character with a script of its own sets it.
    UScriptCode script = USCRIPT_COMMON;
    const FontFace* face = nullptr;  // held by the font library
    // A line may start at this segment; segments without the mark belong to the word before them.
    bool breakBefore = false;
    int pixelSize = 0;
    float width = 0.0f;         // pixels at the drawing scale
    float breakWidth = 0.0f;    // layout units: lines break by these, so drawing breaks where measuring did
    float breakTrimmed = 0.0f;  // the same without trailing spaces, which may hang past the line end
    float trimmedWidth = 0.0f;  // pixels, without trailing spaces
};

// Empty when the run has no script of its own, which Prepare then shapes as Latin.
std::string ScriptName(UScriptCode script) {
    const char* name = script == USCRIPT_COMMON ? nullptr : uscript_getShortName(script);
    return name != nullptr ? name : "";
}

struct Shaper {
    FontLibrary& fonts;

    // Fonts are shared by every text: direction and script are set before each use.
    TTF_Font* Prepare(const FontFace& face, int pixelSize, bool rightToLeft, const std::string& script,
                      int outline = 0) const {
        TTF_Font* font = fonts.Get(face, pixelSize, outline);
        if (font != nullptr && fonts.HasShaping()) {
            TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font, script.empty() ? "Latn" : script.c_str());
        }
        return font;
    }
    // Uses the same font setup as drawing, apart from the outline. A missing font or a failed
    // measure counts as zero width, so layout goes on.
    float Measure(const Segment& s, std::string_view text) const {
        TTF_Font* font = Prepare(*s.face, s.pixelSize, (s.level & 1) != 0, ScriptName(s.script));
        int w = 0;
        int h = 0;
        // The view is copied because SDL_ttf needs a terminated string, and a view into the middle
        // of the text has no terminator.
        if (font == nullptr || text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) {
            return 0.0f;
        }
        return static_cast<float>(w);
    }
};

// Levels and break opportunities of one paragraph, by UTF-16 unit, with the byte offset of every unit.
struct ParagraphAnalysis {
    // Holds one entry more than there are units: the last is the paragraph's byte length.
    std::vector<int32_t> byteOfUnit;
    std::vector<UBiDiLevel> levels;
    std::vector<bool> breakAt;
    bool rightToLeft = false;  // the paragraph's own direction, from its first strong character
};

bool HasRightToLeft(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        const UCharDirection d = u_charDirection(c);
        if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) {
            return true;
        }
        // Characters beyond the basic plane take two units, and stepping by one would land inside
        // a pair.
        i += U16_LENGTH(c);
    }
    return false;
}

// Converts the paragraph to UTF-16 for ICU and keeps a way back to bytes. If an ICU step fails,
// its defaults stand: everything left to right, or no break opportunities.
ParagraphAnalysis Analyse(std::string_view paragraph, const std::string& language, bool wrap) {
    ParagraphAnalysis a;
    icu::UnicodeString text;
    for (int32_t i = 0; i < static_cast<int32_t>(paragraph.size());) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(paragraph.data(), i, static_cast<int32_t>(paragraph.size()), c);
        if (c < 0) {
            c = 0xFFFD;  // stored or typed text may hold broken bytes
        }
        text.append(c);
        // Gives every unit of the character its first byte. A letter, an emoji of four bytes and a
        // letter yield 0, 1, 1, 5, and the length 6 follows after the loop.
        a.byteOfUnit.resize(static_cast<size_t>(text.length()), start);
    }
    a.byteOfUnit.push_back(static_cast<int32_t>(paragraph.size()));
    const auto units = static_cast<size_t>(text.length());
    a.levels.assign(units, 0);
    // One slot more than the units, because the break iterator also reports the end of the text.
    a.breakAt.assign(units + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    // The bidi pass is skipped without right-to-left letters, since the levels are already 0.
    if (HasRightToLeft(text)) {
        UBiDi* bidi = ubidi_openSized(text.length(), 0, &status);
        ubidi_setPara(bidi, text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
        const UBiDiLevel* levels = ubidi_getLevels(bidi, &status);
        // ICU calls return at once when the status already holds an error, so one check covers all
        // three.
        if (U_SUCCESS(status) && levels != nullptr) {
            // The levels belong to the bidi object and must be copied before it is closed.
            a.levels.assign(levels, levels + units);
            a.rightToLeft = (ubidi_getParaLevel(bidi) & 1) != 0;
        }
        ubidi_close(bidi);
    }
    if (wrap && units > 0) {
        status = U_ZERO_ERROR;
        const icu::Locale locale = language.empty() ? icu::Locale::getRoot() : icu::Locale(language.c_str());
        std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createLineInstance(locale, status));
        if (U_SUCCESS(status) && breaks) {
            breaks->setText(text);
            // The first boundary is the text's start, which SplitSegments ignores.
            for (int32_t b = breaks->first(); b != icu::BreakIterator::DONE; b = breaks->next()) {
                a.breakAt[static_cast<size_t>(b)] = true;
            }
        }
    }
    return a;
}

// SDL2_ttf draws from one face per call, so a character the font's own face lacks starts a run in a face
// that has it. Inside a run, spaces, digits and punctuation stay in its face when it has them, and joiners
// never leave it, so that a number or a cluster is shaped whole. `current` is null where a run starts anyway.
const FontFace* FaceFor(FontLibrary& fonts, const Font& font, UChar32 c, bool neutral, const Segment* current) {
    const FontFace& chosen = fonts.FindFaceFor(font, static_cast<char32_t>(c));
    // Faces are compared by address, so this relies on the library handing out the same object for
    // the same face.
    if (current == nullptr || &chosen == current->face) {
        return &chosen;
    }
    // Default-ignorable characters include the zero-width joiner, which would split an emoji
    // sequence if it changed the face.
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        (neutral && fonts.HasGlyph(*current->face, static_cast<char32_t>(c)))) {
        return current->face;
    }
    return &chosen;
}

// Walks the characters and starts a segment at each break opportunity or change of size, level,
// script or face. An empty paragraph gives no segments, which BreakLines turns into one empty
// line.
std::vector<Segment> SplitSegments(FontLibrary& fonts, const Font& font, const PlainText& plain, size_t begin,
                                   size_t end, const ParagraphAnalysis& a, float scale) {
    std::vector<Segment> segments;
    const std::string_view paragraph = std::string_view(plain.text).substr(begin, end - begin);
    UScriptCode script = USCRIPT_COMMON;
    for (size_t unit = 0; unit + 1 < a.byteOfUnit.size();) {
        const auto byte = static_cast<size_t>(a.byteOfUnit[unit]);
        // Decodes with the same macro as Analyse, so broken bytes are grouped alike and characters
        // stay in step with their units.
        int32_t next = static_cast<int32_t>(byte);
        UChar32 c = 0;
        U8_NEXT(paragraph.data(), next, static_cast<int32_t>(paragraph.size()), c);
        if (c < 0) {
            c = 0xFFFD;  // what the shaper draws for broken bytes
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(c, &status);
        const bool neutral = own == USCRIPT_COMMON || own == USCRIPT_INHERITED;
        const float size = SizeAt(plain, begin + byte);
        const bool breakHere = unit > 0 && a.breakAt[unit];
        // The emptiness test must come first, because the later ones read the last segment.
        // Spaces, digits and punctuation never start a run by script: in "abc 12" the digits stay
        // in the Latin run.
        const bool startsRun = segments.empty() || breakHere || size != segments.back().size ||
                               a.levels[unit] != segments.back().level ||
                               (!neutral && script != USCRIPT_COMMON && own != script);
        const FontFace* face = FaceFor(fonts, font, c, neutral, startsRun ? nullptr : &segments.back());
        if (startsRun || face != segments.back().face) {
            Segment s;
            s.start = begin + byte;
            s.size = size;
            s.level = a.levels[unit];
            s.breakBefore = breakHere;
            // At least one pixel, as a tiny size or scale would otherwise round to zero.
            s.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
            s.face = face;
            segments.push_back(s);
            // The new run has no script yet, so leading punctuation does not tie it to the
            // previous run's script.
            script = USCRIPT_COMMON;
        }
        if (!neutral) {
            script = own;
            // A run that began with neutral characters takes the first real script it meets:
            // "(abc" is shaped as Latin as a whole.
            if (segments.back().script == USCRIPT_COMMON) {
                segments.back().script = own;
            }
        }
        segments.back().end = begin + static_cast<size_t>(next);
        // Moves to the first unit at or past the next character. An emoji at bytes 1 to 4 has two
        // units, and both are passed.
        while (unit + 1 < a.byteOfUnit.size() && static_cast<size_t>(a.byteOfUnit[unit]) < static_cast<size_t>(next)) {
            ++unit;
        }
    }
    return segments;
}

// Display order of one line: runs of higher levels are reversed, highest first (the bidi algorithm's rule L2).
void ReorderForDisplay(std::vector<Segment>& line) {
    UBiDiLevel highest = 0;
    // Starts above any level the bidi algorithm assigns, so a line without odd levels skips the
    // loop below.
    UBiDiLevel lowestOdd = UBIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Segment& s : line) {
        highest = std::max(highest, s.level);
        if ((s.level & 1) != 0) {
            lowestOdd = std::min(lowestOdd, s.level);
        }
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < line.size();) {
            if (line[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < line.size() && line[j].level >= level) {
                ++j;
            }
            std::reverse(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

// Fills lines greedily with whole words, where a word is a segment and its followers up to the
// next break mark. A word wider than the limit gets a line to itself and is not cut. The result
// has at least one line, and a limit of 0 means no wrapping.
std::vector<std::vector<Segment>> BreakLines(const std::vector<Segment>& segments, float maxWidth) {
    std::vector<std::vector<Segment>> lines(1);
    float lineWidth = 0.0f;
    for (size_t i = 0; i < segments.size();) {
        size_t wordEnd = i + 1;
        while (wordEnd < segments.size() && !segments[wordEnd].breakBefore) {
            ++wordEnd;
        }
        float wordWidth = 0.0f;
        for (size_t k = i; k < wordEnd; ++k) {
            wordWidth += segments[k].breakWidth;
        }
        // Trailing spaces do not count towards the fit but do count once another word follows.
        // With a limit of 100 and 60 used, a word of 45 that ends in 5 of space still fits, and
        // the next word wraps.
        const float visibleWidth = wordWidth - segments[wordEnd - 1].breakWidth + segments[wordEnd - 1].breakTrimmed;
        // The small tolerance keeps rounding in the summed floats from wrapping a word that fits
        // exactly.
        if (maxWidth > 0.0f && !lines.back().empty() && lineWidth + visibleWidth > maxWidth + 0.01f) {
            lines.emplace_back();
            lineWidth = 0.0f;
        }
        lines.back().insert(lines.back().end(), segments.begin() + static_cast<std::ptrdiff_t>(i),
                            segments.begin() + static_cast<std::ptrdiff_t>(wordEnd));
        lineWidth += wordWidth;
        i = wordEnd;
    }
    return lines;
}

struct LineMetrics {
    float ascent = 0.0f;
    float advance = 0.0f;
};

// Every face of the line counts, so a fallback face's taller glyphs are not cut off.
LineMetrics MeasureLine(const Shaper& shaper, const FontFace& ownFace, const std::vector<Segment>& line,
                        int basePixelSize) {
    LineMetrics m;
    auto include = [&m, &shaper](const FontFace& face, int pixelSize) {
        if (TTF_Font* font = shaper.fonts.Get(face, pixelSize)) {
            m.ascent = std::max(m.ascent, static_cast<float>(TTF_FontAscent(font)));
            m.advance = std::max(m.advance, static_cast<float>(TTF_FontLineSkip(font)));
        }
    };
    // An empty line still needs a height, so it takes the requested font at the base size.
    if (line.empty()) {
        include(ownFace, basePixelSize);
    }
    for (const Segment& s : line) {
        include(*s.face, s.pixelSize);
    }
    return m;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Fills in the drawing widths and the breaking widths, which BreakLines needs before it runs.
void MeasureSegments(const Shaper& shaper, const PlainText& plain, std::vector<Segment>& segments, float maxWidth,
                     float scale) {
    for (Segment& s : segments) {
        const std::string_view text = std::string_view(plain.text).substr(s.start, s.end - s.start);
        const size_t last = text.find_last_not_of(" \t");
        const std::string_view trimmed = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
        s.width = shaper.Measure(s, text);
        // The second measure is needed only when there are trailing spaces; a segment of nothing
        // but spaces trims to zero width.
        s.trimmedWidth = trimmed.size() == text.size() ? s.width : shaper.Measure(s, trimmed);
        if (maxWidth > 0.0f && scale != 1.0f) {
            // glyph advances round to whole pixels at the drawing size; break by the unscaled measure
            Segment unscaled = s;
            // A size of 15 at scale 1.5 is drawn at 23 pixels but broken by its widths at 15, so
            // the lines do not change with the scale.
            unscaled.pixelSize = std::max(1, static_cast<int>(std::lround(s.size)));
            s.breakWidth = shaper.Measure(unscaled, text);
            s.breakTrimmed = trimmed.size() == text.size() ? s.breakWidth : shaper.Measure(unscaled, trimmed);
        } else {
            s.breakWidth = s.width;
            s.breakTrimmed = s.trimmedWidth;
        }
    }
}

struct PlacedLine {
    std::vector<Segment> segments;  // display order
    float width = 0.0f;
    LineMetrics metrics;
    bool rightToLeft = false;  // of its paragraph
    float leadingBlank = 0.0f;  // pixels of hanging spaces drawn at the line's left, outside its width
};

// Runs the whole pipeline for each paragraph and collects the lines of all of them, top to bottom.
std::vector<PlacedLine> BreakParagraphs(const Shaper& shaper, const PlainText& plain, const TextRequest& request,
                                        int basePixels) {
    const FontFace& ownFace = shaper.fonts.FindFace(request.font);
    const float maxWidth = std::max(0.0f, request.maxWidth);
    std::vector<PlacedLine> placed;
    // The bound includes the text's end, so a final newline adds an empty last line: "a\n" gives
    // two lines.
    for (size_t begin = 0; begin <= plain.text.size();) {
        const size_t newline = plain.text.find('\n', begin);
        const size_t end = newline == std::string::npos ? plain.text.size() : newline;
        const ParagraphAnalysis analysis =
            Analyse(std::string_view(plain.text).substr(begin, end - begin), request.font.language, maxWidth > 0.0f);
        std::vector<Segment> segments =
            SplitSegments(shaper.fonts, request.font, plain, begin, end, analysis, request.scale);
        MeasureSegments(shaper, plain, segments, maxWidth, request.scale);
        for (std::vector<Segment>& line : BreakLines(segments, maxWidth)) {
            // Read before the reordering below, while the last segment is still the last one in
            // reading order.
            const float hanging = line.empty() ? 0.0f : line.back().width - line.back().trimmedWidth;
            // Starting from minus the hanging spaces leaves them out of the sum: segments of 30
            // and 12 with 4 hanging make 38.
            float width = -hanging;
            for (const Segment& s : line) {
                width += s.width;
            }
            // a right-to-left run ends on its left: its hanging spaces come first on the screen
            const float leadingBlank = !line.empty() && (line.back().level & 1) != 0 ? hanging : 0.0f;
            const LineMetrics metrics = MeasureLine(shaper, ownFace, line, basePixels);
            ReorderForDisplay(line);
            placed.push_back({std::move(line), std::max(0.0f, width), metrics, analysis.rightToLeft, leadingBlank});
        }
        if (newline == std::string::npos) {
            break;
        }
        begin = newline + 1;
    }
    return placed;
}

}  // namespace

HorizontalAlign Mirrored(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return HorizontalAlign::Right;
        case HorizontalAlign::Right:
            return HorizontalAlign::Left;
        default:
            return align;
    }
}

// Positions are in pixels at the drawing scale. An empty text, an invalid face or a scale that is
// not above zero, NaN included, gives an empty layout.
TextLayout LayoutText(FontLibrary& fonts, const TextRequest& request) {
    TextLayout layout;
    const FontFace& face = fonts.FindFace(request.font);
    if (request.text.empty() || !face.IsValid() || !(request.scale > 0.0f)) {
        return layout;
    }
    const float baseSize = std::clamp(request.fontSize, 1.0f, MAX_FONT_SIZE);
    const PlainText plain = StripSizeTags(request.text, baseSize, request.richText);
    const int basePixels = std::max(1, static_cast<int>(std::lround(baseSize * request.scale)));
    const std::vector<PlacedLine> placed = BreakParagraphs(Shaper{fonts}, plain, request, basePixels);
    for (const PlacedLine& line : placed) {
        // The box is as wide as the widest line, not as the requested limit, so lines are aligned
        // against each other.
        layout.width = std::max(layout.width, line.width);
    }
    // The first paragraph decides the direction reported for the whole text.
    layout.rightToLeft = !placed.empty() && placed.front().rightToLeft;
    float top = 0.0f;
    for (const PlacedLine& line : placed) {
        // Never negative, and 0 for the widest line. In a box of 100, a line of 60 starts at 20
        // when centred and at 40 when right-aligned.
        const float slack = layout.width - line.width;
        const HorizontalAlign align =
            request.alignByReadingDirection && line.rightToLeft ? Mirrored(request.align) : request.align;
        float x = (align == HorizontalAlign::Left     ? 0.0f
                   : align == HorizontalAlign::Center ? slack * 0.5f
                                                      : slack) -
                  line.leadingBlank;
        for (const Segment& s : line.segments) {
            TTF_Font* font = fonts.Get(*s.face, s.pixelSize);
            const float ascent = font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : line.metrics.ascent;
            TextRun run{plain.text.substr(s.start, s.end - s.start),
                        *s.face,
                        s.pixelSize,
                        (s.level & 1) != 0,
                        ScriptName(s.script),
                        x,
                        top + line.metrics.ascent - ascent,
                        s.width};
            // Blank runs produce no output but still advance x, which keeps the gaps between
            // words.
            x += s.width;
            if (!IsBlank(run.text)) {
                layout.runs.push_back(std::move(run));
            }
        }
        top += line.metrics.advance;
    }
    layout.height = top;
    layout.lineCount = placed.size();
    return layout;
}

// Draws every run into the alpha channel of one white texture. Returns null when there is nothing
// to draw, and a run whose font or surface cannot be had is left out while the others are still
// drawn.
std::shared_ptr<Texture> RasterizeText(FontLibrary& fonts, const TextLayout& layout, int outlinePixels, int padding) {
    if (layout.runs.empty() || !(layout.width > 0.0f)) {
        return nullptr;
    }
    // Padding goes on both sides: a width of 100.2 with padding 2 makes 105 pixels.
    const int width = static_cast<int>(std::ceil(layout.width)) + 2 * padding;
    const int height = static_cast<int>(std::ceil(layout.height)) + 2 * padding;
    auto texture = std::make_shared<Texture>(width, height);
    std::vector<uint8_t>& bytes = texture->GetEditableBytes();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;  // white everywhere, so filtered edges never darken
    }
    for (const TextRun& run : layout.runs) {
        const Shaper shaper{fonts};
        TTF_Font* font = shaper.Prepare(run.face, run.pixelSize, run.rightToLeft, run.script, outlinePixels);
        if (font == nullptr) {
            continue;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) {
            continue;
        }
        // blended text usually comes in the format read here already
        SDL_Surface* argb = rendered;
        if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
            argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            // Freed before the null check, so a failed conversion does not leak the rendered
            // surface. Without a conversion both names mean one surface, which is freed once at
            // the end.
            SDL_FreeSurface(rendered);
            if (argb == nullptr) {
                continue;
            }
        }
        // An outlined surface is larger by the outline on every side; moving it back by that much
        // keeps the outline centred on the plain glyphs.
        const int ox = static_cast<int>(std::lround(run.x)) + padding - outlinePixels;
        const int oy = static_cast<int>(std::lround(run.y)) + padding - outlinePixels;
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            const int ty = oy + y;
            if (ty < 0 || ty >= height) {
                continue;
            }
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= width) {
                    continue;
                }
                uint8_t& alpha = bytes[(static_cast<size_t>(ty) * width + tx) * 4 + 3];
                // Takes the larger alpha because run surfaces can overlap, and plain copying would
                // let one's clear pixels erase a neighbour's glyph.
                alpha = std::max(alpha, static_cast<uint8_t>(row[x] >> 24));
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    texture->Apply();
    return texture;
}

}  // namespace engine::render
