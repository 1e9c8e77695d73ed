/*
 * Measures a text by filling a layout request and running the renderer's own layout on it, keeping
 * just the width and height.
 */
#include "engine/text/TextMeasure.hpp"

#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine::text {

Vec2 MeasureText(std::string_view text, const Font& font, float fontSize, float maxWidth, bool richText) {
    render::FontLibrary* fonts = render::FontLibrary::TryCurrent();
    if (fonts == nullptr) {
        return {};
    }
    render::TextRequest request;
    request.text = text;
    request.font = font;
    request.fontSize = fontSize;
    request.maxWidth = maxWidth;
    request.richText = richText;
    // The whole layout is built and thrown away on each call, as nothing is cached here.
    const render::TextLayout layout = render::LayoutText(*fonts, request);
    return {layout.width, layout.height};
}

}  // namespace engine::text
