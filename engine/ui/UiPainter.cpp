#include "engine/ui/UiPainter.hpp"

#include <cmath>

#include "engine/RectTransform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSnapshot.hpp"

namespace engine::ui {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

UiPainter::UiPainter(render::Renderer& renderer, const CanvasScaling& scaling)
    : _renderer(renderer), _scaling(scaling) {}

void UiPainter::DrawSnapshot(const UiSnapshot& snapshot) {
    for (const ui::DrawItem& item : snapshot.GetItems()) {
        DrawItem(item, snapshot);
    }
}

void UiPainter::DrawItem(const ui::DrawItem& item, const UiSnapshot& snapshot) {
    Graphic& graphic = *item.graphic;
    if (item.alpha <= 0.0f) {
        return;
    }
    _tint = snapshot.GetTint(graphic);
    _tint.a *= item.alpha;
    const RectTransform& rect = *graphic.GetRectTransform();
    _rotation = rect.GetRotation();
    _rotated = std::abs(_rotation.x) + std::abs(_rotation.y) + std::abs(_rotation.z) > 1e-6f;
    const Rect r = rect.GetCanvasRect();
    _pivot = {r.x + rect.pivot.x * r.width, r.y + rect.pivot.y * r.height};
    graphic.Draw(*this);
}

Vec2 UiPainter::ToPixels(Vec2 canvasPoint) const {
    if (_rotated) {
        // the graphic turns about its own pivot; a turn out of the screen's plane flattens onto it
        const Vec3 turned = _rotation.Rotate({canvasPoint.x - _pivot.x, canvasPoint.y - _pivot.y, 0.0f});
        canvasPoint = _pivot + Vec2{turned.x, turned.y};
    }
    return _scaling.CanvasToScreen(canvasPoint);
}

Vec2 UiPainter::SnapToPixel(Vec2 canvasPoint) const {
    const Vec2 pixels = _scaling.CanvasToScreen(canvasPoint);
    return _scaling.ScreenToCanvas({std::round(pixels.x), std::round(pixels.y)});
}

Rect UiPainter::GetSpriteUv(const Sprite& sprite) {
    const Texture* texture = sprite.GetTexture();
    if (texture == nullptr) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const auto w = static_cast<float>(texture->GetWidth());
    const auto h = static_cast<float>(texture->GetHeight());
    const Rect& region = sprite.GetRegion();
    return {region.x / w, region.y / h, region.width / w, region.height / h};
}

void UiPainter::DrawQuad(const Texture* texture, const Rect& canvasRect, const Rect& uv, Color color) {
    const UiVertex corners[4] = {
        {{canvasRect.x, canvasRect.y}, {uv.x, uv.y + uv.height}},
        {{canvasRect.x + canvasRect.width, canvasRect.y}, {uv.x + uv.width, uv.y + uv.height}},
        {{canvasRect.x + canvasRect.width, canvasRect.y + canvasRect.height}, {uv.x + uv.width, uv.y}},
        {{canvasRect.x, canvasRect.y + canvasRect.height}, {uv.x, uv.y}},
    };
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, INDICES, color);
}

void UiPainter::DrawTriangles(const Texture* texture, std::span<const UiVertex> vertices, std::span<const int> indices,
                              Color color) {
    const Color final = Multiply(color, _tint);
    if (final.a <= 0.0f) {
        return;
    }
    _vertices.clear();
    for (const UiVertex& v : vertices) {
        _vertices.push_back({ToPixels(v.position), final, v.uv});
    }
    _renderer.DrawGeometry(texture, _vertices, indices);
}

}  // namespace engine::ui
