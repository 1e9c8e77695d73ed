#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <utility>

#include "engine/render/RunningDivision.hpp"
#include "engine/render/SoftwareGeometry.hpp"

namespace engine::render {

// The parts of SoftwareGeometry both its sources use: a triangle set up for walking and the walk itself.

inline uint32_t PixelChannel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

struct SoftwareGeometry::Corner {
    int64_t x = 0;  // doubled target pixels
    int64_t y = 0;
    int64_t u = 0;  // texels
    int64_t v = 0;
    SDL_Color color{};
};

// A triangle ready to walk: its clipped box, the three edge functions at the box's first pixel centre and
// their steps, each edge's share of the boundary (top and left edges keep their pixels, the others do not).
struct SoftwareGeometry::Setup {
    std::array<Corner, 3> corners;
    int boxLeft = 0;  // the box before clipping, right and bottom excluded
    int boxTop = 0;
    int boxRight = 0;
    int boxBottom = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int64_t area = 0;
    std::array<int64_t, 3> row{};
    std::array<int64_t, 3> stepX{};
    std::array<int64_t, 3> stepY{};
    std::array<int64_t, 3> bias{};
    bool uniform = false;

    // False when nothing is drawn: a flat triangle or one wholly off the target.
    bool Prepare(int targetWidth, int targetHeight);
    // Narrows [begin, end) from the box's left to the pixels of this row whose centres lie inside `edge`.
    void Narrow(int edge, std::pair<int32_t, int32_t>& span) const;
    // The corner colours weighed along a row: the steps once, then the row's first pixel, whose edge values are w.
    void StepColors(std::array<Stepper, 4>& color) const;
    void PlaceColors(std::array<Stepper, 4>& color, const Edges& w) const;
    // The texel a pixel reads, the same way along a row.
    void StepTexels(Stepper& u, Stepper& v) const;
    void PlaceTexels(Stepper& u, Stepper& v, const Edges& w) const;
};

template <class Row>
void SoftwareGeometry::Walk(const Setup& setup, Row&& row) const {
    // an edge that runs along the rows bounds each of them alike: its bound is found once
    std::pair<int32_t, int32_t> still{0, setup.width};
    std::array<RowBound, 3> moving{};
    size_t movingCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (setup.stepY[i] == 0) {
            setup.Narrow(i, still);
        } else {
            moving[movingCount++].Start(setup.row[i] + setup.bias[i], setup.stepX[i], setup.stepY[i]);
        }
    }
    Edges edges = setup.row;
    for (int y = 0; y < setup.height && still.first < still.second; ++y) {
        std::pair<int32_t, int32_t> span = still;
        for (size_t m = 0; m < movingCount; ++m) {
            moving[m].Narrow(span);
            moving[m].NextRow();
        }
        const auto [begin, end] = span;
        if (begin < end) {
            row(y, begin, end,
                Edges{edges[0] + setup.stepX[0] * begin, edges[1] + setup.stepX[1] * begin,
                      edges[2] + setup.stepX[2] * begin});
        }
        for (size_t i = 0; i < edges.size(); ++i) {
            edges[i] += setup.stepY[i];
        }
    }
}

}  // namespace engine::render
