/*
 * Turns the items of a snapshot into textured triangles for the renderer. For each item it first
 * stores the tint, rotation, pivot and clip, then lets the graphic draw, and the graphic calls
 * back into the quad and triangle methods that use this state. Points are turned in canvas units,
 * cut to the clip if needed, and only then converted to pixels. The vertex and index buffers are
 * members shared by successive draws, so each draw clears what it fills.
 */
#include "engine/ui/UiPainter.hpp"

#include <algorithm>
#include <array>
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

// A triangle cut by the four sides of a rectangle has at most seven corners.
struct Polygon {
    std::array<UiVertex, 8> corners;
    size_t count = 0;
};

// Keeps the part of `in` where `side` is not negative; corners on a cut edge take the texture point between.
template <class Side>
Polygon Cut(const Polygon& in, Side side) {
    // Walks the edges in order, keeping corners on the inner side and adding one where an edge
    // crosses. An empty polygon skips the loop and stays empty.
    Polygon out;
    for (size_t i = 0; i < in.count; ++i) {
        const UiVertex& a = in.corners[i];
        const UiVertex& b = in.corners[(i + 1) % in.count];
        const float da = side(a.position);
        const float db = side(b.position);
        if (da >= 0.0f) {
            out.corners[out.count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The two distances lie on different sides of zero, so the divisor cannot be 0. With
            // da = 3 and db = -1, t is 0.75, three quarters of the way from a to b.
            const float t = da / (da - db);
            out.corners[out.count++] = {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return out;
}

}  // namespace

UiPainter::UiPainter(render::Renderer& renderer, const CanvasScaling& scaling)
    : _renderer(renderer), _scaling(scaling) {}

void UiPainter::DrawSnapshot(const UiSnapshot& snapshot) {
    for (const ui::DrawItem& item : snapshot.GetItems()) {
        DrawItem(item, snapshot);
    }
}

// The item must carry a graphic with a rectangle, as both are dereferenced unchecked.
void UiPainter::DrawItem(const ui::DrawItem& item, const UiSnapshot& snapshot) {
    Graphic& graphic = *item.graphic;
    if (item.alpha <= 0.0f) {
        return;
    }
    _tint = snapshot.GetTint(graphic);
    _tint.a *= item.alpha;
    const RectTransform& rect = *graphic.GetRectTransform();
    _rotation = rect.GetRotation();
    // Below this threshold the rotation counts as none and `Turn` returns points untouched.
    _rotated = std::abs(_rotation.x) + std::abs(_rotation.y) + std::abs(_rotation.z) > 1e-6f;
    const Rect r = rect.GetCanvasRect();
    _pivot = {r.x + rect.pivot.x * r.width, r.y + rect.pivot.y * r.height};
    _clipped = item.clipped;
    _clip = item.clip;
    // Must come last: the draw calls made inside read the state set above.
    graphic.Draw(*this);
}

Vec2 UiPainter::Turn(Vec2 canvasPoint) const {
    if (_rotated) {
        // the graphic turns about its own pivot; a turn out of the screen's plane flattens onto it
        const Vec3 turned = _rotation.Rotate({canvasPoint.x - _pivot.x, canvasPoint.y - _pivot.y, 0.0f});
        canvasPoint = _pivot + Vec2{turned.x, turned.y};
    }
    return canvasPoint;
}

Vec2 UiPainter::ToPixels(Vec2 canvasPoint) const {
    return _scaling.CanvasToScreen(Turn(canvasPoint));
}

// Leaves the rotation out: the point is rounded as it lies before the graphic turns.
Vec2 UiPainter::SnapToPixel(Vec2 canvasPoint) const {
    const Vec2 pixels = _scaling.CanvasToScreen(canvasPoint);
    return _scaling.ScreenToCanvas({std::round(pixels.x), std::round(pixels.y)});
}

Rect UiPainter::GetSpriteUv(const Sprite& sprite) {
    return sprite.GetUv();
}

// Canvas y grows upwards but texture y grows downwards, so the bottom corners take `uv.y +
// uv.height`.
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
    // Graphics pass their own colour and need not know about group alpha or pressed looks.
    const Color final = Multiply(color, _tint);
    if (final.a <= 0.0f) {
        return;
    }
    // Geometry wholly inside the clip takes the plain path, with its indices passed on unchanged.
    if (_clipped && !InsideClip(vertices)) {
        DrawClipped(texture, vertices, indices, final);
        return;
    }
    _vertices.clear();
    // One output vertex for each input vertex, in the same order, or the caller's indices would
    // point at the wrong corners.
    for (const UiVertex& v : vertices) {
        _vertices.push_back({ToPixels(v.position), final, v.uv});
    }
    _renderer.DrawGeometry(texture, _vertices, indices);
}

bool UiPainter::InsideClip(std::span<const UiVertex> vertices) const {
    // Testing corners is enough: a rectangle is convex, so a triangle with all its corners inside
    // lies inside. Points are turned first because the clip does not rotate with the graphic.
    return std::all_of(vertices.begin(), vertices.end(), [this](const UiVertex& v) { return _clip.Contains(Turn(v.position)); });
}

// Each triangle cut to the mask in canvas units, after its turn, and drawn as a fan of what is left.
void UiPainter::DrawClipped(const Texture* texture, std::span<const UiVertex> vertices, std::span<const int> indices,
                            Color color) {
    _vertices.clear();
    _indices.clear();
    const float left = _clip.x;
    const float right = _clip.x + _clip.width;
    const float bottom = _clip.y;
    const float top = _clip.y + _clip.height;
    // One or two indices left over at the end form no triangle and are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Polygon p;
        for (size_t k = 0; k < 3; ++k) {
            const auto index = static_cast<size_t>(indices[i + k]);
            // The cast makes a negative index huge, so this single test catches both ends of the
            // range.
            if (index >= vertices.size()) {
                return;  // a broken mesh draws nothing rather than reading past its corners
            }
            p.corners[p.count++] = {Turn(vertices[index].position), vertices[index].uv};
        }
        p = Cut(p, [left](Vec2 v) { return v.x - left; });
        p = Cut(p, [right](Vec2 v) { return right - v.x; });
        p = Cut(p, [bottom](Vec2 v) { return v.y - bottom; });
        p = Cut(p, [top](Vec2 v) { return top - v.y; });
        // Fewer than three corners means that nothing of the triangle shows.
        if (p.count < 3) {
            continue;
        }
        const int first = static_cast<int>(_vertices.size());
        for (size_t k = 0; k < p.count; ++k) {
            // `ToPixels` would turn the corners a second time.
            _vertices.push_back({_scaling.CanvasToScreen(p.corners[k].position), color, p.corners[k].uv});
        }
        // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, offset by `first` because all
        // pieces share one buffer.
        for (size_t k = 1; k + 1 < p.count; ++k) {
            _indices.insert(_indices.end(), {first, first + static_cast<int>(k), first + static_cast<int>(k) + 1});
        }
    }
    // All pieces go out in a single draw, and none is issued when everything was cut away.
    if (!_indices.empty()) {
        _renderer.DrawGeometry(texture, _vertices, _indices);
    }
}

}  // namespace engine::ui
