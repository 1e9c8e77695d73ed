/*
 * Turns an image's settings into quads or a triangle fan for the painter. Draw first asks
 * GetDrawingRect for the area, which may be narrowed to the sprite's shape, then draws one quad,
 * up to nine cells that keep the borders unstretched, or a part of the picture. A radial fill goes
 * on to DrawRadial. Canvas y grows upwards while texture v runs downwards, so code that cuts the
 * picture pairs the bottom of the rectangle with the largest v.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Math.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/UiPainter.hpp"

namespace engine {
namespace {

Vec2 MapUv(const Rect& rect, const Rect& uv, Vec2 p) {
    // canvas y grows upwards, texture v downwards
    const float u = uv.x + (p.x - rect.x) / rect.width * uv.width;
    const float v = uv.y + (1.0f - (p.y - rect.y) / rect.height) * uv.height;
    return {u, v};
}

// Where a ray from the rectangle's centre at `radians` leaves it.
Vec2 EdgePoint(const Rect& rect, float radians) {
    const Vec2 c = rect.Center();
    const Vec2 d{std::cos(radians), std::sin(radians)};
    // tx and ty are the distances along the ray to a vertical and a horizontal side, and the ray
    // leaves at the nearer. A ray almost parallel to a side gets a huge distance, so the other
    // side decides and nothing divides by zero.
    const float tx = std::abs(d.x) > 1e-6f ? rect.width * 0.5f / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? rect.height * 0.5f / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

void Image::SetNativeSize() {
    if (RectTransform* rect = GetRectTransform(); rect != nullptr && sprite) {
        rect->sizeDelta = sprite.GetSize();
    }
}

Rect Image::GetDrawingRect() const {
    Rect rect = GetRectTransform()->GetCanvasRect();
    // Sliced images fill the whole rectangle whatever preserveAspect says, and a height of zero
    // would break the divisions below.
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite.GetSize().y <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const float spriteAspect = sprite.GetSize().x / sprite.GetSize().y;
    const Vec2 c = rect.Center();
    // A 200 by 100 rectangle with a square sprite has ratio 2 against 1, so its width drops to 100
    // and the picture sits 50 units in from the left.
    if (rect.width / rect.height > spriteAspect) {
        rect.width = rect.height * spriteAspect;
    } else {
        rect.height = rect.width / spriteAspect;
    }
    return {c.x - rect.width * 0.5f, c.y - rect.height * 0.5f, rect.width, rect.height};
}

void Image::Draw(ui::UiPainter& painter) {
    const Rect rect = GetDrawingRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    switch (type) {
        case Type::Simple:
            painter.DrawQuad(sprite.GetTexture(), rect, ui::UiPainter::GetSpriteUv(sprite), color);
            break;
        case Type::Sliced:
            DrawSliced(painter, rect);
            break;
        case Type::Filled:
            DrawFilled(painter, rect);
            break;
    }
}

void Image::DrawSliced(ui::UiPainter& painter, const Rect& rect) const {
    const SpriteBorder& b = sprite.GetBorder();
    const Rect uv = ui::UiPainter::GetSpriteUv(sprite);
    if (!sprite || (b.left + b.right <= 0.0f && b.top + b.bottom <= 0.0f)) {
        painter.DrawQuad(sprite.GetTexture(), rect, uv, color);
        return;
    }
    // Borders keep their size in canvas units; a rectangle smaller than both borders shrinks them alike.
    const float fitX = b.left + b.right > rect.width ? rect.width / (b.left + b.right) : 1.0f;
    // With borders of 30 and 30 in a length of 40 the factor is 2/3: each takes 20 and the middle
    // strip closes to nothing.
    const float fitY = b.bottom + b.top > rect.height ? rect.height / (b.bottom + b.top) : 1.0f;
    const std::array<float, 4> xs{rect.x, rect.x + b.left * fitX, rect.x + rect.width - b.right * fitX,
                                  rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + b.bottom * fitY, rect.y + rect.height - b.top * fitY,
                                  rect.y + rect.height};
    const Vec2 size = sprite.GetSize();
    const std::array<float, 4> us{uv.x, uv.x + b.left / size.x * uv.width,
                                  uv.x + uv.width - b.right / size.x * uv.width, uv.x + uv.width};
    // These run from the picture's bottom to its top to match ys, so the values fall as the row
    // rises; that is why a cell's texture part starts at vs[row + 1].
    const std::array<float, 4> vs{uv.y + uv.height, uv.y + uv.height - b.bottom / size.y * uv.height,
                                  uv.y + b.top / size.y * uv.height, uv.y};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0.0f || cell.height <= 0.0f) {
                continue;
            }
            const Rect cellUv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            painter.DrawQuad(sprite.GetTexture(), cell, cellUv, color);
        }
    }
}

void Image::DrawFilled(ui::UiPainter& painter, const Rect& rect) const {
    const float amount = Clamp01(fillAmount);
    const Rect uv = ui::UiPainter::GetSpriteUv(sprite);
    if (amount <= 0.0f) {
        return;
    }
    if (amount >= 1.0f) {
        painter.DrawQuad(sprite.GetTexture(), rect, uv, color);
        return;
    }
    Rect part = rect;
    Rect partUv = uv;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            part.width = rect.width * amount;
            partUv.width = uv.width * amount;
            // At amount 0.25 a 200 wide rectangle shows 50 units; from the right they start 150
            // in. The texture part moves alike, so the picture is cropped, not squeezed.
            if (fillOrigin == 1) {
                part.x = rect.x + rect.width - part.width;
                partUv.x = uv.x + uv.width - partUv.width;
            }
            break;
        case FillMethod::Vertical:
            part.height = rect.height * amount;
            partUv.height = uv.height * amount;
            // Since v runs against y, filling from the top moves the quad and keeps the texture
            // start, while filling from the bottom does the reverse.
            if (fillOrigin == 1) {
                part.y = rect.y + rect.height - part.height;
            } else {
                partUv.y = uv.y + uv.height - partUv.height;  // the bottom of the picture
            }
            break;
        case FillMethod::Radial360:
            DrawRadial(painter, rect, uv);
            return;
    }
    painter.DrawQuad(sprite.GetTexture(), part, partUv, color);
}

void Image::DrawRadial(ui::UiPainter& painter, const Rect& rect, const Rect& uv) const {
    const float amount = Clamp01(fillAmount);
    constexpr std::array<float, 4> ORIGIN_DEGREES{-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = ORIGIN_DEGREES[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
    const float sweep = amount * 360.0f;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    auto progress = [start, direction](float degrees) {  // how far along the sweep an angle lies, 0..360
        // fmod keeps the sign of its dividend: clockwise from -90, an angle of 0 gives -90, which
        // becomes 270 once a turn is added.
        const float p = std::fmod((degrees - start) * direction, 360.0f);
        return p < 0.0f ? p + 360.0f : p;
    };
    // The fan's rim needs its two ends and each corner swept past; without the corners a triangle
    // would cut straight across them. On a square, a quarter fill clockwise from the bottom has
    // steps 0, 45 and 90, the 45 being the bottom left corner.
    std::vector<float> steps{0.0f, sweep};
    const float cornerX = rect.width * 0.5f;
    const float cornerY = rect.height * 0.5f;
    for (const Vec2 corner :
         {Vec2{cornerX, cornerY}, Vec2{-cornerX, cornerY}, Vec2{-cornerX, -cornerY}, Vec2{cornerX, -cornerY}}) {
        const float p = progress(std::atan2(corner.y, corner.x) * 180.0f / PI);
        if (p > 0.0f && p < sweep) {
            steps.push_back(p);
        }
    }
    // The corners were added in a fixed order, but neighbours in the fan must follow the sweep.
    std::sort(steps.begin(), steps.end());
    std::vector<ui::UiVertex> fan{{rect.Center(), MapUv(rect, uv, rect.Center())}};
    for (const float p : steps) {
        const Vec2 edge = EdgePoint(rect, (start + direction * p) * PI / 180.0f);
        fan.push_back({edge, MapUv(rect, uv, edge)});
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    painter.DrawTriangles(sprite.GetTexture(), fan, indices, color);
}

}  // namespace engine
