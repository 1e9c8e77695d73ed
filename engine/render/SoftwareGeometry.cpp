#include "engine/render/SoftwareGeometry.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/render/RunningDivision.hpp"

namespace engine::render {
namespace {

// Corners are kept doubled, so pixel centres fall on whole numbers. Within these bounds every edge product
// stays inside 32 bits, where SDL's own arithmetic would wrap: larger triangles go to SDL.
constexpr float MAX_CORNER_PIXELS = 4096.0f;
constexpr int MAX_TARGET_PIXELS = 4096;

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
    return {static_cast<int>(std::clamp<int64_t>(first, 0, count)), static_cast<int>(std::clamp<int64_t>(last, 0, count))};
}

constexpr std::array<Uint8 SDL_Color::*, 4> CHANNELS = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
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

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

}  // namespace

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

namespace {

int64_t Cross(const auto& a, const auto& b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

bool IsTopLeft(const auto& a, const auto& b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

}  // namespace

bool SoftwareGeometry::Setup::Prepare(int targetWidth, int targetHeight) {
    const Corner& c0 = corners[0];
    const Corner& c1 = corners[1];
    const Corner& c2 = corners[2];
    area = Cross(c0, c1, c2.x, c2.y);
    if (area == 0) {
        return false;
    }
    const int64_t minX = std::min({c0.x, c1.x, c2.x});
    const int64_t minY = std::min({c0.y, c1.y, c2.y});
    boxLeft = static_cast<int>(minX >> 1);
    boxTop = static_cast<int>(minY >> 1);
    boxRight = boxLeft + static_cast<int>((std::max({c0.x, c1.x, c2.x}) - minX) >> 1);
    boxBottom = boxTop + static_cast<int>((std::max({c0.y, c1.y, c2.y}) - minY) >> 1);
    left = std::max(boxLeft, 0);
    top = std::max(boxTop, 0);
    width = std::min(boxRight, targetWidth) - left;
    height = std::min(boxBottom, targetHeight) - top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    const int64_t px = 2 * static_cast<int64_t>(left) + 1;
    const int64_t py = 2 * static_cast<int64_t>(top) + 1;
    row = {Cross(c1, c2, px, py), Cross(c2, c0, px, py), Cross(c0, c1, px, py)};
    stepX = {(c1.y - c2.y) * 2, (c2.y - c0.y) * 2, (c0.y - c1.y) * 2};
    stepY = {(c2.x - c1.x) * 2, (c0.x - c2.x) * 2, (c1.x - c0.x) * 2};
    const bool clockwise = area > 0;
    if (!clockwise) {
        for (int i = 0; i < 3; ++i) {
            row[i] = -row[i];
            stepX[i] = -stepX[i];
            stepY[i] = -stepY[i];
        }
        area = -area;
    }
    bias = {IsTopLeft(c1, c2, clockwise) ? 0 : -1, IsTopLeft(c2, c0, clockwise) ? 0 : -1,
            IsTopLeft(c0, c1, clockwise) ? 0 : -1};
    uniform = SameColor(c0.color, c1.color) && SameColor(c1.color, c2.color);
    return true;
}

void SoftwareGeometry::Setup::StepColors(std::array<Stepper, 4>& color) const {
    for (size_t k = 0; k < CHANNELS.size(); ++k) {
        int64_t step = 0;
        for (size_t i = 0; i < 3; ++i) {
            step += stepX[i] * corners[i].color.*CHANNELS[k];
        }
        color[k].SetStep(step, area);
    }
}

void SoftwareGeometry::Setup::PlaceColors(std::array<Stepper, 4>& color, const Edges& w) const {
    for (size_t k = 0; k < CHANNELS.size(); ++k) {
        int64_t n = 0;
        for (size_t i = 0; i < 3; ++i) {
            n += w[i] * corners[i].color.*CHANNELS[k];
        }
        color[k].Place(n);
    }
}

void SoftwareGeometry::Setup::StepTexels(Stepper& u, Stepper& v) const {
    const Corner& c2 = corners[2];
    u.SetStep(stepX[0] * (corners[0].u - c2.u) + stepX[1] * (corners[1].u - c2.u), area);
    v.SetStep(stepX[0] * (corners[0].v - c2.v) + stepX[1] * (corners[1].v - c2.v), area);
}

void SoftwareGeometry::Setup::PlaceTexels(Stepper& u, Stepper& v, const Edges& w) const {
    const Corner& c2 = corners[2];
    u.Place(w[0] * (corners[0].u - c2.u) + w[1] * (corners[1].u - c2.u) + c2.u * area);
    v.Place(w[0] * (corners[0].v - c2.v) + w[1] * (corners[1].v - c2.v) + c2.v * area);
}

void SoftwareGeometry::Setup::Narrow(int edge, std::pair<int32_t, int32_t>& span) const {
    // edge values and steps fit 32 bits within the corner bounds, and 32-bit divisions are the cheaper ones
    const auto floorDiv = [](int32_t n, int32_t d) {
        const int32_t q = n / d;
        return (n % d != 0 && n < 0) ? q - 1 : q;
    };
    const auto value = static_cast<int32_t>(row[edge] + bias[edge]);  // inside while value + x * step >= 0
    const auto step = static_cast<int32_t>(stepX[edge]);
    if (step == 0) {
        span.second = value < 0 ? 0 : span.second;
    } else if (step > 0) {
        span.first = std::max(span.first, -floorDiv(value, step));
    } else {
        span.second = std::min(span.second, value < 0 ? 0 : floorDiv(value, -step) + 1);
    }
}

std::optional<SoftwareGeometry> SoftwareGeometry::For(SDL_Surface* target) {
    // SDL blends a filled triangle with its MMX routine wherever that exists; elsewhere other roundings apply.
    // Pictures are read byte by byte, in the order of a little-endian pixel.
    if (std::endian::native != std::endian::little || target == nullptr || SDL_MUSTLOCK(target) || SDL_HasMMX() == SDL_FALSE || target->w > MAX_TARGET_PIXELS ||
        target->h > MAX_TARGET_PIXELS) {
        return std::nullopt;
    }
    const SDL_PixelFormat* f = target->format;
    const auto isByte = [](Uint32 mask, Uint8 shift, Uint8 loss) {
        return loss == 0 && shift % 8 == 0 && mask == (0xFFu << shift);
    };
    if (f->BytesPerPixel != 4 || !isByte(f->Rmask, f->Rshift, f->Rloss) || !isByte(f->Gmask, f->Gshift, f->Gloss) ||
        !isByte(f->Bmask, f->Bshift, f->Bloss)) {
        return std::nullopt;
    }
    Layout layout{f->Rshift, f->Gshift, f->Bshift, 24, f->Amask != 0, TexelBlend::Order::Xrgb};
    const bool rgb = layout.red == 16 && layout.green == 8 && layout.blue == 0;
    if (layout.hasAlpha) {
        if (!isByte(f->Amask, f->Ashift, f->Aloss) || f->Ashift != 24) {
            return std::nullopt;
        }
        if (rgb) {
            layout.kind = TexelBlend::Order::Argb;
        } else if (layout.red == 0 && layout.green == 8 && layout.blue == 16) {
            layout.kind = TexelBlend::Order::Abgr;
        } else {
            return std::nullopt;
        }
    } else if (!rgb) {
        return std::nullopt;  // fills are blended from ARGB, which only this layout shares
    }
    return SoftwareGeometry(target, layout);
}

std::vector<TexelRun> SoftwareGeometry::FindRuns(std::span<const uint8_t> bytes, int width, int height) {
    std::vector<TexelRun> runs(static_cast<size_t>(std::max(height, 0)));
    if (width <= 0 || bytes.size() < static_cast<size_t>(width) * runs.size() * 4) {
        return {};
    }
    for (size_t y = 0; y < runs.size(); ++y) {
        const uint8_t* row = bytes.data() + y * static_cast<size_t>(width) * 4;
        int32_t begin = 0;
        int32_t end = width;
        while (begin < end && row[static_cast<size_t>(begin) * 4 + 3] == 0) {
            ++begin;
        }
        while (end > begin && row[static_cast<size_t>(end - 1) * 4 + 3] == 0) {
            --end;
        }
        runs[y] = {begin, end};
    }
    return runs;
}

void SoftwareGeometry::Clear(const SDL_Color& color) const {
    // stored through the cache, where SDL's own fill bypasses it: the frame's drawing reads these pixels at once
    const Uint32 value = SDL_MapRGBA(_target->format, color.r, color.g, color.b, color.a);
    auto* base = static_cast<uint8_t*>(_target->pixels);
    for (int y = 0; y < _target->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * _target->pitch);
        std::fill(row, row + _target->w, value);
    }
}

void SoftwareGeometry::Draw(const PicturePixels* picture, std::span<const SDL_Vertex> corners,
                            std::span<const int> indices, const HandBack& bySdl) const {
    if (corners.size() < 3 || indices.size() % 3 != 0) {
        return;  // SDL draws nothing of such a call
    }
    if (picture != nullptr) {
        for (const SDL_Vertex& c : corners) {
            const SDL_FPoint& uv = c.tex_coord;
            if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) {
                return;  // nor of one with a corner outside the picture
            }
        }
    }
    // SDL takes the triangles in pairs: two in a row that share an edge and make an upright one-colour
    // rectangle are drawn as that rectangle; every other triangle is drawn alone.
    const int* before = nullptr;
    const auto drawAlone = [&](const int* triangle) {
        if (!DrawTriangle(picture, corners, triangle)) {
            bySdl(std::span(triangle, 3));
        }
    };
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int* now = indices.data() + i;
        if (before == nullptr) {
            before = now;
        } else if (DrawsAsRectangle(corners, before, now)) {
            const std::array<int, 6> pair = {before[0], before[1], before[2], now[0], now[1], now[2]};
            bySdl(pair);
            before = nullptr;
        } else {
            drawAlone(before);
            before = now;
        }
    }
    if (before != nullptr) {
        drawAlone(before);
    }
}

bool SoftwareGeometry::DrawsAsRectangle(std::span<const SDL_Vertex> corners, const int* before, const int* now) const {
    int shared = 0;
    for (int j = 0; j < 3; ++j) {
        shared += (before[j] == now[0] || before[j] == now[1] || before[j] == now[2]) ? 1 : 0;
    }
    if (shared != 2) {
        return false;
    }
    const auto at = [&](int k) { return corners[static_cast<size_t>(k)].position; };
    const SDL_FPoint p0 = at(now[0]);
    const SDL_FPoint p1 = at(now[1]);
    const SDL_FPoint p2 = at(now[2]);
    // SDL's own picks of the corners, ties and all
    int topLeft = 0;
    if (p0.x <= p1.x && p0.y <= p1.y) {
        topLeft = (p0.x <= p2.x && p0.y <= p2.y) ? now[0] : now[2];
    } else {
        topLeft = (p1.x <= p2.x && p1.y <= p2.y) ? now[1] : now[2];
    }
    int bottomRight = 0;
    if (p0.x >= p1.x && p0.y >= p1.y) {
        bottomRight = (p0.x >= p2.x && p0.y >= p2.y) ? now[0] : now[2];
    } else {
        bottomRight = (p1.x >= p2.x && p1.y >= p2.y) ? now[1] : now[2];
    }
    const auto third = [&](const int* triangle) {
        for (int j = 0; j < 2; ++j) {
            if (triangle[j] != topLeft && triangle[j] != bottomRight) {
                return triangle[j];
            }
        }
        return triangle[2];
    };
    const int thirdNow = third(now);
    const int thirdBefore = third(before);
    const SDL_FPoint a = at(topLeft);
    const SDL_FPoint b = at(bottomRight);
    const auto rightAngle = [&](SDL_FPoint c) { return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x); };
    if (!rightAngle(at(thirdNow)) || !rightAngle(at(thirdBefore))) {
        return false;
    }
    const auto colorOf = [&](int k) { return corners[static_cast<size_t>(k)].color; };
    const SDL_Color color = colorOf(topLeft);
    return SameColor(color, colorOf(bottomRight)) && SameColor(color, colorOf(thirdNow)) &&
           SameColor(color, colorOf(thirdBefore));
}

bool SoftwareGeometry::DrawTriangle(const PicturePixels* picture, std::span<const SDL_Vertex> corners,
                                    const int* triangle) const {
    Setup setup;
    for (int j = 0; j < 3; ++j) {
        const SDL_Vertex& v = corners[static_cast<size_t>(triangle[j])];
        if (!(v.position.x >= -MAX_CORNER_PIXELS && v.position.x <= MAX_CORNER_PIXELS &&
              v.position.y >= -MAX_CORNER_PIXELS && v.position.y <= MAX_CORNER_PIXELS)) {
            return false;
        }
        Corner& c = setup.corners[static_cast<size_t>(j)];
        c.x = 2 * static_cast<int64_t>(static_cast<int>(v.position.x));  // SDL drops the fraction, towards zero
        c.y = 2 * static_cast<int64_t>(static_cast<int>(v.position.y));
        c.color = v.color;
        if (picture != nullptr) {
            if (!(v.tex_coord.x >= 0.0f && v.tex_coord.y >= 0.0f)) {
                return false;
            }
            c.u = static_cast<int>(v.tex_coord.x * static_cast<float>(picture->width));
            c.v = static_cast<int>(v.tex_coord.y * static_cast<float>(picture->height));
        }
    }
    if (picture == nullptr) {
        if (setup.Prepare(_target->w, _target->h)) {
            Fill(setup);
        }
        return true;
    }
    // SDL reads texels up to the corners' largest coordinate included, so it moves that corner back by one
    std::array<Corner, 3>& c = setup.corners;
    const int64_t maxU = std::max({c[0].u, c[1].u, c[2].u});
    const int64_t maxV = std::max({c[0].v, c[1].v, c[2].v});
    const bool wide = maxU > std::min({c[0].u, c[1].u, c[2].u});
    const bool tall = maxV > std::min({c[0].v, c[1].v, c[2].v});
    for (Corner& corner : c) {
        corner.u -= (wide && corner.u == maxU) ? 1 : 0;
        corner.v -= (tall && corner.v == maxV) ? 1 : 0;
        if (corner.u < 0 || corner.v < 0 || corner.u >= picture->width || corner.v >= picture->height) {
            return false;
        }
    }
    if (!setup.Prepare(_target->w, _target->h)) {
        return true;
    }
    if (setup.area * std::max(c[2].u, c[2].v) > std::numeric_limits<int32_t>::max()) {
        return false;  // SDL's texel sums would wrap
    }
    Blit(setup, *picture);
    return true;
}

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

uint32_t* SoftwareGeometry::TargetRow(const Setup& setup, int y) const {
    auto* base = static_cast<uint8_t*>(_target->pixels);
    return reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(setup.top + y) * _target->pitch) + setup.left;
}

void SoftwareGeometry::Fill(const Setup& setup) const {
    const Layout& l = _layout;
    const auto pack = [&l](uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        return (r << l.red) | (g << l.green) | (b << l.blue) | (a << l.alpha);
    };
    // one pixel of SDL's fill blend, lane by lane: the alpha lane is weighed by 255, the others by alpha
    const auto blend = [&l](uint32_t source, uint32_t a, uint32_t target) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t weight = shift == l.alpha ? 255u : a;
            out |= (((Channel(source, shift) * weight) >> 8) + ((Channel(target, shift) * (255u - a)) >> 8)) << shift;
        }
        return out;
    };
    const SDL_Color& first = setup.corners[0].color;
    if (setup.uniform) {
        const uint32_t a = first.a;
        const uint32_t flat = pack(first.r, first.g, first.b, a);
        if (a == 255) {
            Walk(setup, [&](int y, int begin, int end, const Edges&) {
                uint32_t* out = TargetRow(setup, y);
                std::fill(out + begin, out + end, flat);
            });
        } else if (a != 0) {
            Walk(setup, [&](int y, int begin, int end, const Edges&) {
                uint32_t* out = TargetRow(setup, y);
                for (int x = begin; x < end; ++x) {
                    out[x] = blend(flat, a, out[x]);
                }
            });
        }
        return;
    }
    std::array<Stepper, 4> color;
    setup.StepColors(color);
    Walk(setup, [&](int y, int begin, int end, const Edges& w) {
        uint32_t* out = TargetRow(setup, y);
        setup.PlaceColors(color, w);
        for (int x = begin; x < end; ++x) {
            const uint32_t a = color[3].Value();
            const uint32_t pixel = pack(color[0].Value(), color[1].Value(), color[2].Value(), a);
            if (a == 255) {
                out[x] = pixel;
            } else if (a != 0) {
                out[x] = blend(pixel, a, out[x]);
            }
            for (Stepper& s : color) {
                s.Next();
            }
        }
    });
}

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
                uint32_t pixel = ((r + keep * Channel(under, BYTES::R) / 255) << BYTES::R) |
                                 ((g + keep * Channel(under, BYTES::G) / 255) << BYTES::G) |
                                 ((b + keep * Channel(under, BYTES::B) / 255) << BYTES::B);
                if constexpr (BYTES::ALPHA) {
                    pixel |= (a + keep * Channel(under, BYTES::A) / 255) << BYTES::A;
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
