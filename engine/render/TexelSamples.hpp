#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::render {

// The texels one picture gives its triangles, by the triangles' shapes: a picture drawn much smaller than itself
// frame after frame is read from a few KiB laid out as drawn instead of striding over all of it. A shape is
// the triangle's corners from its box's top left and its corners' texels, so the same shape anywhere on the
// target reads the same texels. Shapes not drawn for a few frames are let go.
class TexelSamples {
public:
    using Shape = std::array<int32_t, 12>;  // per corner: doubled x and y from the box, then texel u and v
    // A shape's texels, one per pixel of its box, row after row (pixels outside the triangle are never read).
    struct Samples {
        std::vector<uint32_t> texels;
        int width = 0;
        int idleFrames = 0;
    };

    // The shape's samples, kept from an earlier frame, or null.
    [[nodiscard]] const Samples* Find(const Shape& shape);
    // Room for a new shape's samples, width by height, for the caller to fill.
    Samples& Add(const Shape& shape, int width, int height);
    void EndFrame();  // lets go of shapes that were not drawn lately
    void Clear();     // the picture's pixels changed
    [[nodiscard]] bool IsEmpty() const { return _shapes.empty(); }

private:
    struct ShapeHash {
        size_t operator()(const Shape& shape) const;
    };
    static constexpr int IDLE_FRAMES_KEPT = 2;

    std::unordered_map<Shape, Samples, ShapeHash> _shapes;  // only looked up, never walked in order but to age
};

}  // namespace engine::render
