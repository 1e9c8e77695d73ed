#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.hpp"
#include "engine/render/FontLibrary.hpp"

namespace engine {
class Texture;
}

namespace engine::render {

enum class HorizontalAlign { Left, Center, Right };

struct TextRequest {
    std::string_view text;
    Font font;
    float fontSize = 40.0f;  // layout units
    float scale = 1.0f;      // pixels per layout unit: glyphs open at the scaled size for crisp drawing
    float maxWidth = 0.0f;   // layout units; 0 or less: lines break only at '\n'
    bool richText = true;    // <size=N> ... </size>; other tags stay as written
    HorizontalAlign align = HorizontalAlign::Left;
    bool alignByReadingDirection = false;  // a paragraph that reads right to left takes the mirrored alignment
};

// A piece of one line in one size, script and direction; positions in pixels from the block's top left.
struct TextRun {
    std::string text;
    FontFace face;
    int pixelSize = 0;
    bool rightToLeft = false;
    std::string script;  // ISO 15924 code for the shaper ("Arab", "Deva"); empty: left to the shaper
    float x = 0.0f;
    float y = 0.0f;  // top of the run's glyph box
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextRun> runs;  // in drawing order
    float width = 0.0f;         // pixels: the widest line
    float height = 0.0f;        // pixels: every line's advance
    size_t lineCount = 0;
    bool rightToLeft = false;  // the first paragraph reads right to left
};

// Left and right swap places; the centre stays.
HorizontalAlign Mirrored(HorizontalAlign align);

// Breaks a text into lines (ICU line breaks for every script, so Thai and Japanese wrap too), orders each line
// for display (ICU bidi: Arabic reads right to left with its numbers left to right) and measures it with
// SDL2_ttf. Texts in a font the machine lacks measure as empty.
TextLayout LayoutText(FontLibrary& fonts, const TextRequest& request);

// White glyphs on a clear texture, `padding` pixels added on every side; with `outlinePixels` the glyphs are
// drawn by the outlined font, thicker by that much. Null for a layout with nothing visible.
std::shared_ptr<Texture> RasterizeText(FontLibrary& fonts, const TextLayout& layout, int outlinePixels, int padding);

}  // namespace engine::render
