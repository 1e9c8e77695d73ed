#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/TexelBlend.hpp"
#include "engine/render/TexelSamples.hpp"

struct SDL_Color;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine::render {

// Where a picture row has texels that are not wholly clear: [begin, end), empty when the whole row is clear.
struct TexelRun {
    int32_t begin = 0;
    int32_t end = 0;
};

// An uploaded picture's pixels as drawing reads them: four bytes each, red, green, blue, alpha, row after row.
struct PicturePixels {
    const uint8_t* bytes = nullptr;
    int width = 0;
    int height = 0;
    const TexelRun* runs = nullptr;   // one per row (SoftwareGeometry::FindRuns), or none
    TexelSamples* samples = nullptr;  // where the texels of triangles drawn much smaller are kept, or nowhere
};

// Draws an SDL_RenderGeometry call's triangles straight into a 32-bit surface with the very pixels SDL's software
// renderer gives them (whole-pixel corners, its edge rule, its nearest texel, its integer blends), without its
// per-triangle set-up: a frame of many small quads costs a fraction. What SDL would draw as a rectangle instead,
// and triangles too large for this exact integer arithmetic, are handed back for SDL itself to draw.
class SoftwareGeometry {
public:
    // Called with the indices (one triangle, or the two of a rectangle) that SDL must draw, in drawing order.
    using HandBack = std::function<void(std::span<const int> indices)>;

    // None when the surface's pixel layout, size or this processor's blend is one not reproduced here.
    [[nodiscard]] static std::optional<SoftwareGeometry> For(SDL_Surface* target);

    // Letters and icons are mostly clear margins: knowing each row's run lets drawing pass them without reading.
    [[nodiscard]] static std::vector<TexelRun> FindRuns(std::span<const uint8_t> bytes, int width, int height);

    // SDL's clear: every pixel set to the colour as the target keeps it, whatever the viewport.
    void Clear(const SDL_Color& color) const;

    // Indices are already checked against the corners.
    void Draw(const PicturePixels* picture, std::span<const SDL_Vertex> corners, std::span<const int> indices,
              const HandBack& bySdl) const;

private:
    // Where each channel's byte sits in a target pixel.
    struct Layout {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;  // for fills, the blended picture's alpha; in the target only when hasAlpha
        bool hasAlpha = false;
        TexelBlend::Order kind = TexelBlend::Order::Xrgb;  // the byte orders drawn here: others go to SDL
    };
    struct Corner;
    struct Setup;
    using Edges = std::array<int64_t, 3>;  // the three edge functions at one pixel

    SoftwareGeometry(SDL_Surface* target, Layout layout) : _target(target), _layout(layout) {}
    bool DrawsAsRectangle(std::span<const SDL_Vertex> corners, const int* before, const int* now) const;
    bool DrawTriangle(const PicturePixels* picture, std::span<const SDL_Vertex> corners, const int* triangle) const;
    // Calls row(y, first, end, edges at first) for each row the triangle owns pixels of, from its box's top
    // left.
    template <class Row>
    void Walk(const Setup& setup, Row&& row) const;
    uint32_t* TargetRow(const Setup& setup, int y) const;
    void Fill(const Setup& setup) const;
    void Blit(const Setup& setup, const PicturePixels& picture) const;
    // One tint for the whole triangle, or one per pixel.
    template <bool LEVEL>
    void BlitUniform(const Setup& setup, const PicturePixels& picture) const;
    // The kept texels of the triangle's shape (made now if need be), or null where keeping them is not worth it.
    template <bool LEVEL>
    const TexelSamples::Samples* Sampled(const Setup& setup, const PicturePixels& picture) const;
    // Calls sink(y, x, texels, count) with the texels of every stretch of the triangle's rows, and skip(y, x,
    // count) instead for stretches known to read clear texels only.
    template <bool LEVEL, class Sink, class Skip>
    void Gather(const Setup& setup, const PicturePixels& picture, Sink&& sink, Skip&& skip) const;
    // The same for an upright picture whose texel column changes along the rows only; false, gathering nothing,
    // for any other.
    template <class Sink, class Skip>
    bool GatherColumns(const Setup& setup, const PicturePixels& picture, Sink& sink, Skip& skip) const;
    template <bool LEVEL, class BYTES>
    void BlitRows(const Setup& setup, const PicturePixels& picture) const;

    SDL_Surface* _target;
    Layout _layout;
};

}  // namespace engine::render
