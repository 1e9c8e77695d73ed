#include "engine/render/SoftwareGeometry.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/render/RunningDivision.hpp"
#include "engine/render/SoftwareGeometry_Triangle.hpp"

namespace engine::render {
namespace {

// Of the count pixels from the one u is placed at, [first, last) are those whose texel falls inside the run.
std::pair<int, int> InRun(const Stepper& u, const TexelRun& run, int count) {
    const int64_t n = u.Numerator();
    const int64_t step = u.StepNumerator();
    const int64_t runBegin = run.begin * u.divisor;  // the numerators where the run's texels begin and end
    const int64_t runEnd = run.end * u.divisor;
    int64_t first = 0;
    int64_t last = count;
    if (step > 0) {
        first = CeilDiv(runBegin - n, step);
        last = CeilDiv(runEnd - n, step);
    } else if (step < 0) {
        first = FloorDiv(n - runEnd, -step) + 1;
        last = FloorDiv(n - runBegin, -step) + 1;
    } else if (n < runBegin || n >= runEnd) {
        last = 0;
    }
    return {static_cast<int>(std::clamp<int64_t>(first, 0, count)),
            static_cast<int>(std::clamp<int64_t>(last, 0, count))};
}

// A target's byte order, fixed, for the loops that run per texel.
template <int RED, int GREEN, int BLUE, int ALPHA_SHIFT, bool HAS_ALPHA>
struct Bytes {
    static constexpr int R = RED;
    static constexpr int G = GREEN;
    static constexpr int B = BLUE;
    static constexpr int A = ALPHA_SHIFT;
    static constexpr bool ALPHA = HAS_ALPHA;
};

}  // namespace

void SoftwareGeometry::Blit(const Setup& setup, const PicturePixels& picture) const {
    // an upright quad reads one picture row per target row: its rows get a loop that finds that row once
    const std::array<Corner, 3>& c = setup.corners;
    const bool level = setup.stepX[0] * (c[0].v - c[2].v) + setup.stepX[1] * (c[1].v - c[2].v) == 0;
    if (setup.uniform) {
        level ? BlitUniform<true>(setup, picture) : BlitUniform<false>(setup, picture);
        return;
    }
    const auto rows = [&](auto bytes) {
        using B = decltype(bytes);
        level ? BlitRows<true, B>(setup, picture) : BlitRows<false, B>(setup, picture);
    };
    switch (_layout.kind) {
        case TexelBlend::Order::Abgr:
            rows(Bytes<0, 8, 16, 24, true>{});
            break;
        case TexelBlend::Order::Argb:
            rows(Bytes<16, 8, 0, 24, true>{});
            break;
        case TexelBlend::Order::Xrgb:
            rows(Bytes<16, 8, 0, 24, false>{});
            break;
    }
}

template <bool LEVEL>
void SoftwareGeometry::BlitUniform(const Setup& setup, const PicturePixels& picture) const {
    const SDL_Color& color = setup.corners[0].color;
    const TexelBlend::Tint tint{color.r, color.g, color.b, color.a};
    if (const TexelSamples::Samples* kept = Sampled<LEVEL>(setup, picture)) {
        const int dx = setup.left - setup.boxLeft;
        const int dy = setup.top - setup.boxTop;
        Walk(setup, [&](int y, int begin, int end, const Edges&) {
            const uint32_t* texels = kept->texels.data() + static_cast<ptrdiff_t>(y + dy) * kept->width + dx + begin;
            TexelBlend::Row(_layout.kind, reinterpret_cast<const uint8_t*>(texels), TargetRow(setup, y) + begin,
                            end - begin, tint);
        });
        return;
    }
    const auto blend = [&](int y, int x, const uint8_t* texels, int count) {
        TexelBlend::Row(_layout.kind, texels, TargetRow(setup, y) + x, count, tint);
    };
    // a clear texel leaves its pixel as it was, but for the unused byte, which SDL writes as zero
    const auto skip = [&](int y, int x, int count) {
        if (_layout.kind == TexelBlend::Order::Xrgb) {
            uint32_t* out = TargetRow(setup, y) + x;
            std::for_each(out, out + count, [](uint32_t& pixel) { pixel &= 0x00FFFFFFu; });
        }
    };
    Gather<LEVEL>(setup, picture, blend, skip);
}

template <bool LEVEL>
const TexelSamples::Samples* SoftwareGeometry::Sampled(const Setup& setup, const PicturePixels& picture) const {
    // worth it where the picture is read sparsely: each pixel then reads a texel of its own cache line
    constexpr int64_t MAX_BOX_PIXELS = 256 * 256;
    constexpr int64_t TEXELS_PER_PIXEL = 2;
    const std::array<Corner, 3>& c = setup.corners;
    const int64_t boxPixels = static_cast<int64_t>(setup.boxRight - setup.boxLeft) * (setup.boxBottom - setup.boxTop);
    const int64_t texels = (std::max({c[0].u, c[1].u, c[2].u}) - std::min({c[0].u, c[1].u, c[2].u}) + 1) *
                           (std::max({c[0].v, c[1].v, c[2].v}) - std::min({c[0].v, c[1].v, c[2].v}) + 1);
    if (picture.samples == nullptr || boxPixels > MAX_BOX_PIXELS || texels < TEXELS_PER_PIXEL * boxPixels) {
        return nullptr;
    }
    const int64_t x0 = 2 * static_cast<int64_t>(setup.boxLeft);
    const int64_t y0 = 2 * static_cast<int64_t>(setup.boxTop);
    TexelSamples::Shape shape{};
    for (size_t j = 0; j < c.size(); ++j) {
        shape[4 * j] = static_cast<int32_t>(c[j].x - x0);
        shape[4 * j + 1] = static_cast<int32_t>(c[j].y - y0);
        shape[4 * j + 2] = static_cast<int32_t>(c[j].u);
        shape[4 * j + 3] = static_cast<int32_t>(c[j].v);
    }
    if (const TexelSamples::Samples* kept = picture.samples->Find(shape)) {
        return kept;
    }
    // the same triangle moved to the box's top left and drawn whole: the edge sums are the same at every pixel
    Setup whole = setup;
    for (Corner& corner : whole.corners) {
        corner.x -= x0;
        corner.y -= y0;
    }
    if (!whole.Prepare(setup.boxRight - setup.boxLeft, setup.boxBottom - setup.boxTop)) {
        return nullptr;
    }
    TexelSamples::Samples& made = picture.samples->Add(shape, whole.width, whole.height);
    Gather<LEVEL>(
        whole, picture,
        [&](int y, int x, const uint8_t* gathered, int count) {
            std::memcpy(made.texels.data() + static_cast<ptrdiff_t>(y) * made.width + x, gathered,
                        static_cast<size_t>(count) * 4);
        },
        [](int, int, int) {});  // clear texels are kept as zeros
    return &made;
}

template <bool LEVEL, class Sink, class Skip>
void SoftwareGeometry::Gather(const Setup& setup, const PicturePixels& picture, Sink&& sink, Skip&& skip) const {
    if constexpr (LEVEL) {
        if (GatherColumns(setup, picture, sink, skip)) {
            return;
        }
    }
    const auto width = static_cast<size_t>(picture.width);
    Stepper u;
    Stepper v;
    setup.StepTexels(u, v);
    // the row's texels are gathered a stretch at a time, then handed on together
    constexpr int STRETCH = 64;
    std::array<uint32_t, STRETCH> texels{};
    Walk(setup, [&](int y, int begin, int end, const Edges& w) {
        setup.PlaceTexels(u, v, w);
        const size_t pictureRow = static_cast<size_t>(v.Value()) * width;
        if constexpr (LEVEL) {
            // outside the row's run every texel is clear: those pixels need no read
            if (picture.runs != nullptr) {
                const auto [first, last] = InRun(u, picture.runs[v.Value()], end - begin);
                if (first > 0) {
                    skip(y, begin, first);
                }
                if (last < end - begin) {
                    skip(y, begin + last, end - begin - last);
                }
                if (first >= last) {
                    return;
                }
                u.Place(u.Numerator() + u.StepNumerator() * first);
                end = begin + last;
                begin += first;
            }
        }
        for (int x = begin; x < end; x += STRETCH) {
            const int count = std::min(STRETCH, end - x);
            for (int i = 0; i < count; ++i) {
                const size_t at = (LEVEL ? pictureRow : static_cast<size_t>(v.Value()) * width) + u.Value();
                std::memcpy(&texels[static_cast<size_t>(i)], picture.bytes + at * 4, sizeof(uint32_t));
                u.Next();
                if constexpr (!LEVEL) {
                    v.Next();
                }
            }
            sink(y, x, reinterpret_cast<const uint8_t*>(texels.data()), count);
        }
    });
}

template <class Sink, class Skip>
bool SoftwareGeometry::GatherColumns(const Setup& setup, const PicturePixels& picture, Sink& sink, Skip& skip) const {
    // an upright picture whose texel column stays the same down each pixel column: those are found once, and a
    // row's texel row follows from the last
    constexpr int MAX_COLUMNS = 1024;
    const std::array<Corner, 3>& c = setup.corners;
    const auto along = [&](const std::array<int64_t, 3>& edgeSteps, int64_t Corner::*texel) {
        return edgeSteps[0] * (c[0].*texel - c[2].*texel) + edgeSteps[1] * (c[1].*texel - c[2].*texel);
    };
    const int64_t uAlongX = along(setup.stepX, &Corner::u);
    if (setup.width > MAX_COLUMNS || uAlongX < 0 || along(setup.stepY, &Corner::u) != 0) {
        return false;
    }
    const auto at = [&](int64_t Corner::*texel) { return along(setup.row, texel) + c[2].*texel * setup.area; };
    const auto width = static_cast<size_t>(picture.width);
    std::array<uint32_t, MAX_COLUMNS> columns;  // only those of pixels inside the triangle are read
    Stepper u;
    u.SetStep(uAlongX, setup.area);
    u.PlaceFloor(at(&Corner::u));
    for (int x = 0; x < setup.width; ++x, u.Next()) {
        columns[static_cast<size_t>(x)] = u.Value();
    }
    Stepper v;
    v.SetStep(along(setup.stepY, &Corner::v), setup.area);
    v.PlaceFloor(at(&Corner::v));
    int vRow = 0;
    constexpr int STRETCH = 64;
    std::array<uint32_t, STRETCH> texels{};
    Walk(setup, [&](int y, int begin, int end, const Edges&) {
        for (; vRow < y; ++vRow) {
            v.Next();
        }
        const uint8_t* pictureRow = picture.bytes + static_cast<size_t>(v.Value()) * width * 4;
        const uint32_t* const from = columns.data() + begin;
        const uint32_t* const to = columns.data() + end;
        // outside the row's run every texel is clear: those pixels need no read
        const TexelRun run = picture.runs != nullptr ? picture.runs[v.Value()] : TexelRun{0, picture.width};
        const uint32_t* const first = std::lower_bound(from, to, static_cast<uint32_t>(run.begin));
        const uint32_t* const last = std::lower_bound(first, to, static_cast<uint32_t>(run.end));
        const auto x0 = static_cast<int>(first - columns.data());
        const auto x1 = static_cast<int>(last - columns.data());
        if (first > from) {
            skip(y, begin, x0 - begin);
        }
        if (last < to) {
            skip(y, x1, end - x1);
        }
        if (x0 >= x1) {
            return;
        }
        if (*(last - 1) - *first == static_cast<uint32_t>(x1 - x0 - 1)) {
            sink(y, x0, pictureRow + *first * 4, x1 - x0);  // drawn at its own size: the texels are the picture row
            return;
        }
        for (int x = x0; x < x1; x += STRETCH) {
            const int count = std::min(STRETCH, x1 - x);
            for (int i = 0; i < count; ++i) {
                std::memcpy(&texels[static_cast<size_t>(i)], pictureRow + columns[static_cast<size_t>(x + i)] * 4,
                            sizeof(uint32_t));
            }
            sink(y, x, reinterpret_cast<const uint8_t*>(texels.data()), count);
        }
    });
    return true;
}

template <bool LEVEL, class BYTES>
void SoftwareGeometry::BlitRows(const Setup& setup, const PicturePixels& picture) const {
    const auto width = static_cast<size_t>(picture.width);
    // a clear texel leaves the pixel as it was, but for the unused byte SDL writes as zero
    constexpr uint32_t KEPT = BYTES::ALPHA ? ~0u : (0xFFu << BYTES::R) | (0xFFu << BYTES::G) | (0xFFu << BYTES::B);
    Stepper u;
    Stepper v;
    setup.StepTexels(u, v);
    std::array<Stepper, 4> color;
    setup.StepColors(color);
    Walk(setup, [&](int y, int begin, int end, const Edges& w) {
        uint32_t* out = TargetRow(setup, y);
        setup.PlaceTexels(u, v, w);
        setup.PlaceColors(color, w);
        const uint8_t* pictureRow = picture.bytes + static_cast<size_t>(v.Value()) * width * 4;
        for (int x = begin; x < end; ++x) {
            const uint32_t texelU = u.Value();
            const uint8_t* texel = LEVEL ? pictureRow + static_cast<size_t>(texelU) * 4
                                         : picture.bytes + (static_cast<size_t>(v.Value()) * width + texelU) * 4;
            // SDL tints and fades only where a corner asks for it and weighs by alpha only below 255; weighing by
            // 255 changes nothing, so here every pixel is weighed
            const uint32_t a = texel[3] * color[3].Value() / 255;
            if (a == 0) {
                out[x] &= KEPT;
            } else {
                const uint32_t r = texel[0] * color[0].Value() / 255 * a / 255;
                const uint32_t g = texel[1] * color[1].Value() / 255 * a / 255;
                const uint32_t b = texel[2] * color[2].Value() / 255 * a / 255;
                const uint32_t under = out[x];
                const uint32_t keep = 255 - a;
                uint32_t pixel = ((r + keep * PixelChannel(under, BYTES::R) / 255) << BYTES::R) |
                                 ((g + keep * PixelChannel(under, BYTES::G) / 255) << BYTES::G) |
                                 ((b + keep * PixelChannel(under, BYTES::B) / 255) << BYTES::B);
                if constexpr (BYTES::ALPHA) {
                    pixel |= (a + keep * PixelChannel(under, BYTES::A) / 255) << BYTES::A;
                }
                out[x] = pixel;
            }
            u.Next();
            if constexpr (!LEVEL) {
                v.Next();
            }
            for (Stepper& s : color) {
                s.Next();
            }
        }
    });
}

}  // namespace engine::render
