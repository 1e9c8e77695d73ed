#pragma once

#include <span>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasScaling.hpp"

namespace engine {
class Graphic;
class Sprite;
class Texture;
}  // namespace engine

namespace engine::ui {

class UiSnapshot;
struct DrawItem;

// A corner in canvas units with texture coordinates (0..1 from the texture's top left).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// Draws the canvases of a snapshot, back to front, turning canvas units into output pixels. While a graphic
// draws, the painter holds its tint (canvas groups' alpha, a button's pressed look) and its rotation.
class UiPainter {
public:
    UiPainter(render::Renderer& renderer, const CanvasScaling& scaling);

    void DrawSnapshot(const UiSnapshot& snapshot);

    // For graphics while they draw.
    float GetPixelsPerUnit() const { return _scaling.scale; }
    Vec2 SnapToPixel(Vec2 canvasPoint) const;  // the canvas point of the nearest pixel corner
    static Rect GetSpriteUv(const Sprite& sprite);
    void DrawQuad(const Texture* texture, const Rect& canvasRect, const Rect& uv, Color color);
    void DrawTriangles(const Texture* texture, std::span<const UiVertex> vertices, std::span<const int> indices,
                       Color color);

private:
    void DrawItem(const ui::DrawItem& item, const UiSnapshot& snapshot);
    Vec2 Turn(Vec2 canvasPoint) const;  // about the graphic's pivot, still in canvas units
    Vec2 ToPixels(Vec2 canvasPoint) const;
    bool InsideClip(std::span<const UiVertex> vertices) const;
    void DrawClipped(const Texture* texture, std::span<const UiVertex> vertices, std::span<const int> indices,
                     Color color);

    render::Renderer& _renderer;
    CanvasScaling _scaling;
    Color _tint;
    Quat _rotation;
    Vec2 _pivot;  // canvas point the graphic turns about
    bool _rotated = false;
    bool _clipped = false;  // a mask above the graphic: draw only what lies inside `_clip`
    Rect _clip;
    std::vector<render::Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::ui
