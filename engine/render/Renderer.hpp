#pragma once

#include <span>
#include <string>

#include "engine/Math.hpp"

namespace engine {
class Texture;
}

namespace engine::render {

// A corner of a triangle: position in output pixels, origin at the bottom left and y up as on the screen;
// texture coordinates 0..1 from the top left of the texture.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Where a frame is drawn: a window, an offscreen image, or nothing at all.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual bool DrawsAnything() const = 0;  // false headless: callers skip building geometry
    virtual int GetOutputWidth() const = 0;
    virtual int GetOutputHeight() const = 0;

    virtual void BeginFrame(Color clearColor) = 0;
    // Triangles by index triples; without a texture they are filled with the vertex colours.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    virtual void Present() = 0;
    // Moves everything drawn from here on by `pixels` (a shaking picture); zero puts it back.
    virtual void SetPictureOffset(Vec2 pixels) { (void)pixels; }
    // Writes what was drawn since BeginFrame as a PNG; false (and a log line) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine::render
