#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text in the object's rectangle: one font and size, with rich-text size tags ("<size=45>LEVEL\n<size=70>$5"),
// wrapped at the rectangle's width, placed by one of nine alignments; it may overflow the rectangle.
// Sizes are canvas units. Measuring needs no window, only the font library of the platform.
class Text : public Graphic {
public:
    std::string text;
    Font font;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;
    bool alignByReadingDirection = false;  // a paragraph that reads right to left takes the mirrored alignment
    TextEffect effect = TextEffect::None;  // added to the font's own effect
    Color outlineColor = Color::Black();
    float outlineWidth = 4.0f;  // canvas units
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 shadowOffset{4.0f, -4.0f};  // canvas units, y up

    Text();
    ~Text() override;

    // The size the text needs: the widest line unwrapped, and the height when wrapped at the rectangle's width.
    float GetPreferredWidth();
    float GetPreferredHeight();
    // The size the text needs with its lines broken at `maxWidth` (0 or less: only at line breaks; to fit a box
    // that wraps, text::UNBOUNDED_WIDTH), whatever its rectangle: a box can be fitted to its text before it is drawn.
    Vec2 GetPreferredSize(float maxWidth);

protected:
    void Draw(ui::UiPainter& painter) override;

private:
    struct Measure;
    struct Drawing;

    std::unique_ptr<Measure> _measure;  // cached until an input changes
    std::unique_ptr<Drawing> _drawing;
};

}  // namespace engine
