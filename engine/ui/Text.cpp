/*
 * Measures a text and draws it as textures placed in its rectangle. Measuring and drawing each
 * keep one cached result beside the key of inputs that made it, and redo the work when the key
 * differs. Drawing lays out and rasterizes at the output size, then converts the pixel sizes back
 * to canvas units to align the block. Colours, shadow and position stay out of the key, so
 * changing them reuses the textures.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/Texture.hpp"
#include "engine/text/TextMeasure.hpp"
#include "engine/ui/UiPainter.hpp"

namespace engine {
namespace {

// Everything that shapes the cached result. A new setting that changes the layout or the textures
// must be added here, or the old result stays in use.
struct LayoutKey {
    std::string text;
    Font font;
    float fontSize = 0.0f;
    bool richText = true;
    float maxWidth = 0.0f;
    float scale = 1.0f;
    render::HorizontalAlign align = render::HorizontalAlign::Left;
    bool alignByReadingDirection = false;
    int outlinePixels = 0;
    bool operator==(const LayoutKey&) const = default;
};

render::HorizontalAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return render::HorizontalAlign::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return render::HorizontalAlign::Right;
        default:
            return render::HorizontalAlign::Left;
    }
}

// Relies on the order of the enum, three anchors to a row: `MiddleRight` is 5, and 5 / 3 gives 1.
int VerticalOf(TextAnchor a) {  // 0 upper, 1 middle, 2 lower
    return static_cast<int>(a) / 3;
}

}  // namespace

struct Text::Measure {
    LayoutKey key;
    Vec2 size;
};

struct Text::Drawing {
    LayoutKey key;
    float width = 0.0f;  // pixels of the text block, without padding
    float height = 0.0f;
    bool rightToLeft = false;
    std::shared_ptr<Texture> fill;
    std::shared_ptr<Texture> outline;
};

// Defined here because the unique pointers need `Measure` and `Drawing` to be complete types when
// they are destroyed.
Text::Text() = default;
Text::~Text() = default;

float Text::GetPreferredWidth() {
    return GetPreferredSize(0.0f).x;
}

float Text::GetPreferredHeight() {
    const RectTransform* rect = GetRectTransform();
    return GetPreferredSize(wordWrap && rect != nullptr ? rect->GetLocalRect().width : 0.0f).y;
}

Vec2 Text::GetPreferredSize(float maxWidth) {
    // Scale is fixed at 1, so the size is in canvas units before the transform's own scale.
    // Negative widths become 0 and share one cache entry.
    const LayoutKey key{text, font, fontSize, richText, std::max(0.0f, maxWidth), 1.0f, render::HorizontalAlign::Left,
                        false, 0};
    if (!_measure || !(_measure->key == key)) {
        _measure = std::make_unique<Measure>(
            Measure{key, text::MeasureText(key.text, key.font, key.fontSize, key.maxWidth, key.richText)});
    }
    return _measure->size;
}

void Text::Draw(ui::UiPainter& painter) {
    render::FontLibrary* fonts = render::FontLibrary::TryCurrent();
    const RectTransform* rectTransform = GetRectTransform();
    if (fonts == nullptr || rectTransform == nullptr || text.empty()) {
        return;
    }
    const Rect rect = rectTransform->GetCanvasRect();
    // The text grows and shrinks with its transform, as when a button pops: glyphs open at the drawn size.
    const Vec3 lossy = GetTransform().GetLossyScale();
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(lossy.x > 0.0f) || !(lossy.y > 0.0f)) {
        return;
    }
    const float scale = painter.GetPixelsPerUnit();
    // Only the vertical scale sizes the glyphs, so a transform stretched sideways does not stretch
    // the letters.
    const float glyphScale = scale * lossy.y;
    const TextEffect effects = effect | font.effect;
    // An outline that is switched on keeps at least one pixel: a width of 4 at a glyph scale of
    // 0.1 rounds to 0 and is raised to 1.
    const int outlinePixels = HasEffect(effects, TextEffect::Outline)
                                  ? std::max(1, static_cast<int>(std::lround(outlineWidth * glyphScale)))
                                  : 0;
    LayoutKey key{text,       font,       fontSize, richText, 0.0f, glyphScale, HorizontalOf(alignment),
                  alignByReadingDirection, outlinePixels};
    if (wordWrap && rect.width > 0.0f) {
        // The canvas width already includes the transform's scale, so it is divided out: 300 units
        // at scale 1.5 wrap at 200, and the lines break in the same places while the text pops.
        key.maxWidth = rect.width / lossy.x;
    }
    if (!_drawing || !(_drawing->key == key)) {
        render::TextRequest request;
        request.text = key.text;
        request.font = key.font;
        request.fontSize = key.fontSize;
        request.scale = glyphScale;
        request.maxWidth = key.maxWidth;
        request.richText = key.richText;
        request.align = key.align;
        request.alignByReadingDirection = key.alignByReadingDirection;
        const render::TextLayout layout = render::LayoutText(*fonts, request);
        // A fresh object also drops the former outline texture, which would otherwise still be
        // drawn after the effect is switched off.
        _drawing = std::make_unique<Drawing>();
        _drawing->key = key;
        _drawing->width = layout.width;
        _drawing->height = layout.height;
        _drawing->rightToLeft = layout.rightToLeft;
        // Fill and outline are given the same padding, so one quad fits both and the glyphs line
        // up.
        _drawing->fill = render::RasterizeText(*fonts, layout, 0, outlinePixels);
        if (outlinePixels > 0) {
            _drawing->outline = render::RasterizeText(*fonts, layout, outlinePixels, outlinePixels);
        }
    }
    if (!_drawing->fill) {
        return;
    }
    // Divided by the painter's scale and not by `glyphScale`, as the transform's scale is part of
    // the drawn size.
    const float blockWidth = _drawing->width / scale;
    const float blockHeight = _drawing->height / scale;
    const render::HorizontalAlign horizontal = alignByReadingDirection && _drawing->rightToLeft
                                                   ? render::Mirrored(HorizontalOf(alignment))
                                                   : HorizontalOf(alignment);
    // A block wider than the rectangle overflows evenly when centred: x 100, width 200 and a block
    // of 300 give a left edge of 50.
    const float left = horizontal == render::HorizontalAlign::Left     ? rect.x
                       : horizontal == render::HorizontalAlign::Center ? rect.x + (rect.width - blockWidth) * 0.5f
                                                                       : rect.x + rect.width - blockWidth;
    const int vertical = VerticalOf(alignment);
    // This is the block's upper edge, with y pointing up: in a rectangle from 0 to 100, a middle
    // block 40 high has its top at 70.
    const float top = vertical == 0   ? rect.y + rect.height
                      : vertical == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                                      : rect.y + blockHeight;
    // The quad is as many pixels wide and high as its texture, so starting on a whole pixel keeps
    // unrotated glyphs sharp. The padding is whole pixels too and does not disturb this.
    const Vec2 corner = painter.SnapToPixel({left, top});
    const float pad = static_cast<float>(outlinePixels) / scale;
    const float quadWidth = static_cast<float>(_drawing->fill->GetWidth()) / scale;
    const float quadHeight = static_cast<float>(_drawing->fill->GetHeight()) / scale;
    const Rect quad{corner.x - pad, corner.y + pad - quadHeight, quadWidth, quadHeight};
    const Rect wholeUv{0.0f, 0.0f, 1.0f, 1.0f};
    // With an outline, the shadow is cast by the wider outlined shape.
    const Texture* body = _drawing->outline ? _drawing->outline.get() : _drawing->fill.get();
    if (HasEffect(effects, TextEffect::Shadow)) {
        const Rect shadowQuad{quad.x + shadowOffset.x * lossy.x, quad.y + shadowOffset.y * lossy.y, quad.width,
                              quad.height};
        // Shadow and outline alpha follow the text's own, so all layers fade together: 0.5 under a
        // text at 0.4 gives 0.2.
        painter.DrawQuad(body, shadowQuad, wholeUv,
                         {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * color.a});
    }
    if (_drawing->outline) {
        // Drawn before the fill, which covers the inner part of it.
        painter.DrawQuad(_drawing->outline.get(), quad, wholeUv,
                         {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a});
    }
    painter.DrawQuad(_drawing->fill.get(), quad, wholeUv, color);
}

}  // namespace engine
