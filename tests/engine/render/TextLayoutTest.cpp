/*
 * Lays out short texts with real fonts and checks the resulting runs: which size tags take effect,
 * which face draws which characters, and where wrapped lines sit in their block. A request goes
 * through LayoutText, and the helpers then read the runs back as a joined string, as glyph lookups
 * in the run's own face, or grouped into lines. The tests depend on runs coming in drawing order
 * and on installed fonts for Latin, Arabic, Thai and Devanagari.
 */
#include "engine/render/TextLayout.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.hpp"

namespace {

using engine::render::FontLibrary;
using engine::render::LayoutText;
using engine::render::TextLayout;
using engine::render::TextRequest;

// The font size of 40 is the base for the expected sizes below: text outside a size tag must come
// out at 40 pixels, and a percentage is taken of it.
TextLayout LayoutOf(FontLibrary& fonts, std::string_view text, const engine::Font& font = {}) {
    TextRequest request;
    request.text = text;
    request.font = font;
    request.fontSize = 40.0f;
    return LayoutText(fonts, request);
}

// Markup that was understood leaves no trace in the runs, while a rejected tag stays as visible
// text, so the joined string tells the two apart.
std::string Joined(const TextLayout& layout) {
    std::string joined;
    for (const engine::render::TextRun& run : layout.runs) {
        joined += run.text;
    }
    return joined;
}

TEST(TextLayout, SizeTagsAreReadInAnyCase) {
    FontLibrary fonts;
    struct Case {
        const char* text;
        const char* shown;
        int firstPixelSize;
    };
    // 80, 80PX and 200% (2 x 40) lead to the same 80 pixels. The last two entries are not size
    // tags, one for its name and one for its value, so they are shown as written and stay at 40.
    for (const Case c : {Case{"<size=80>AB</size>C", "ABC", 80}, Case{"<SIZE=80>AB</SIZE>C", "ABC", 80},
                         Case{"<Size=80PX>AB</sIzE>C", "ABC", 80}, Case{"<SIZE=200%>AB</SIZE>C", "ABC", 80},
                         Case{"<SIZEX=80>AB", "<SIZEX=80>AB", 40}, Case{"<SIZE=BIG>AB", "<SIZE=BIG>AB", 40}}) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = LayoutOf(fonts, c.text);
        ASSERT_FALSE(layout.runs.empty());
        EXPECT_EQ(Joined(layout), c.shown);
        EXPECT_EQ(layout.runs.front().pixelSize, c.firstPixelSize);
        // After the closing tag the size falls back to 40. In the two rejected cases nothing ever
        // changed it.
        EXPECT_EQ(layout.runs.back().pixelSize, 40);
    }
}

// Whether the face SDL2_ttf draws a run with has every glyph of it.
bool RunFaceHasItsGlyphs(FontLibrary& fonts, const engine::render::TextRun& run) {
    // The font is fetched with the run's own face and pixel size, so the lookup asks the face the
    // layout chose and not the one that was requested.
    TTF_Font* font = fonts.Get(run.face, run.pixelSize);
    if (font == nullptr) {
        return false;
    }
    // U8_NEXT moves i past one whole UTF-8 character, which is why the loop has no step of its
    // own.
    for (int32_t i = 0; i < static_cast<int32_t>(run.text.size());) {
        UChar32 c = 0;
        U8_NEXT(run.text.data(), i, static_cast<int32_t>(run.text.size()), c);
        if (c != ' ' && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) == 0) {
            return false;
        }
    }
    return true;
}

TEST(TextLayout, CharactersTheFontLacksAreDrawnByAFaceThatHasThem) {
    FontLibrary fonts;
    struct Case {
        engine::Font font;
        const char* text;
        std::vector<std::string> fromOtherFaces;  // runs the font's own face cannot draw, in drawing order
    };
    const engine::Font thai{"Noto Sans Thai", "th"};
    const engine::Font hindi{"Noto Sans Devanagari", "hi"};
    const engine::Font arabic{"Noto Sans Arabic", "ar"};
    // The space after "100" goes with the digits into the other face, while the one before them
    // stays with the Thai run. In the last case e and its combining acute accent are two code
    // points that must land in one run, or the accent could not be placed on its letter.
    for (const Case& c : {Case{thai, "ราคา 100 บาท!", {"100 ", "!"}}, Case{hindi, "कीमत $5x है", {"$5x "}},
                          Case{arabic, "مكافأة ×3", {"×"}}, Case{thai, "ราคาe\xcc\x81", {"e\xcc\x81"}}}) {
        SCOPED_TRACE(c.text);
        const engine::render::FontFace& own = fonts.FindFace(c.font);
        ASSERT_TRUE(own.IsValid()) << "the Noto fonts come with fonts-noto-core";
        const TextLayout layout = LayoutOf(fonts, c.text, c.font);
        std::vector<std::string> fromOtherFaces;
        for (const engine::render::TextRun& run : layout.runs) {
            EXPECT_TRUE(RunFaceHasItsGlyphs(fonts, run)) << run.text << " in " << run.face.file;
            // An empty list would mean that the requested face drew the whole text. Comparing the
            // full list also catches a run that was split in two or came in another order.
            if (run.face != own) {
                fromOtherFaces.push_back(run.text);
            }
        }
        EXPECT_EQ(fromOtherFaces, c.fromOtherFaces);
    }
}

// The lines of a layout: its runs grouped by their top, in drawing order.
std::vector<std::vector<engine::render::TextRun>> Lines(const TextLayout& layout) {
    std::vector<std::vector<engine::render::TextRun>> lines;
    for (const engine::render::TextRun& run : layout.runs) {
        // Runs are compared with the first run of the latest line only, so the runs of a line must
        // follow one another. Tops up to one pixel apart still count as the same line.
        if (lines.empty() || std::abs(lines.back().front().y - run.y) > 1.0f) {
            lines.emplace_back();
        }
        lines.back().push_back(run);
    }
    return lines;
}

TEST(TextLayout, WrappedRightToLeftLinesStayInsideTheBlockAndAlignByTheirDirection) {
    FontLibrary fonts;
    struct Case {
        engine::Font font;
        const char* text;
        bool byDirection;
        bool flushRight;  // each line ends at the block's right edge; else it starts at the left edge
    };
    const engine::Font arabic{"Noto Sans Arabic", "ar"};
    const engine::Font latin{"Noto Sans", "en"};
    const char* ar = "مرحبًا! أخبرني أحدهم أنكِ تصنعين أفضل الكعك في المدينة.";
    const char* en = "Hi! Someone told me you make the best cakes in town.";
    // The same Arabic text is laid out twice: aligned by its direction it ends at the right edge,
    // and without that it starts at the left. Latin reads from the left, so the option leaves it
    // there.
    for (const Case& c : {Case{arabic, ar, true, true}, Case{arabic, ar, false, false}, Case{latin, en, true, false}}) {
        SCOPED_TRACE(c.text);
        TextRequest request;
        request.text = c.text;
        request.font = c.font;
        request.fontSize = 40.0f;
        request.maxWidth = 420.0f;
        request.alignByReadingDirection = c.byDirection;
        const TextLayout layout = LayoutText(fonts, request);
        // Three lines or more prove that the text did wrap at 420; a single line would make the
        // edge checks below say little.
        ASSERT_GE(layout.lineCount, 3u);
        for (const auto& line : Lines(layout)) {
            // In right-to-left text the first run drawn need not be the leftmost, so the extent of
            // a line is gathered from its runs by minimum and maximum.
            float left = line.front().x;
            float right = line.front().x + line.front().width;
            for (const engine::render::TextRun& run : line) {
                left = std::min(left, run.x);
                right = std::max(right, run.x + run.width);
            }
            // a line's hanging space reaches out on its reading end (the left for Arabic), never its glyphs
            if (c.font.language == "ar") {
                EXPECT_LE(right, layout.width + 0.5f);
            } else {
                EXPECT_GE(left, -0.5f);
            }
            if (c.flushRight) {
                EXPECT_NEAR(right, layout.width, 0.5f);
            } else {
                // This has no lower bound because a hanging space may push the left end of an
                // Arabic line below zero.
                EXPECT_LE(left, 0.5f);
            }
        }
    }
}

}  // namespace
