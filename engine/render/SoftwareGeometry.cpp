/*
 * Draws triangles straight into the memory of a 32-bit surface and hands back to SDL those it
 * cannot draw. For decides whether a target can be drawn on and fixes its channel layout. Draw
 * goes through the triangles in order, passes pairs that make a rectangle to the callback and
 * sends the others to DrawTriangle. There Setup::Prepare turns three corners into edge values that
 * step from pixel to pixel, and Fill or Blit colours the rows. The same edge values weigh the
 * corners, so Steppers can carry colours and texture coordinates along a row.
 */
#include "engine/render/SoftwareGeometry.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "engine/render/RunningDivision.hpp"
#include "engine/render/SoftwareGeometry_Triangle.hpp"

namespace engine::render {
namespace {

// Corners are kept doubled, so pixel centres fall on whole numbers. Within these bounds every edge product
// stays inside 32 bits, where SDL's own arithmetic would wrap: larger triangles go to SDL.
constexpr float MAX_CORNER_PIXELS = 4096.0f;
constexpr int MAX_TARGET_PIXELS = 4096;

constexpr std::array<Uint8 SDL_Color::*, 4> CHANNELS = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Twice the signed area of a, b and (x, y): positive when they run clockwise on a screen with y
// downwards, zero on one line. Pixel corners (0,0), (10,0), (0,10) are doubled to (0,0), (20,0),
// (0,20) and give 400.
int64_t Cross(const auto& a, const auto& b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Decides who draws a pixel centre that lies exactly on an edge. Clockwise, a top edge runs right
// and a left edge runs up; the other winding reverses both. Neighbours of the same winding run
// along their shared edge in opposite directions, so one of them draws it.
bool IsTopLeft(const auto& a, const auto& b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

}  // namespace

// False means nothing to draw: the corners lie on one line or the box misses the target. On true,
// area is positive and the edge values are not negative inside, whichever way the corners ran.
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
    // row[i] is the edge opposite corner i and so that corner's weight; the three add up to area.
    // For the triangle (0,0), (10,0), (0,10) the first centre, (1,1) when doubled, gives 360 + 20
    // + 20 = 400. Centres are 2 apart, hence the doubled steps: -40, 40 and 0 along the row.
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
    // A centre on an edge has the value 0. The -1 pushes it outside unless the edge is a top or
    // left one.
    bias = {IsTopLeft(c1, c2, clockwise) ? 0 : -1, IsTopLeft(c2, c0, clockwise) ? 0 : -1,
            IsTopLeft(c0, c1, clockwise) ? 0 : -1};
    uniform = SameColor(c0.color, c1.color) && SameColor(c1.color, c2.color);
    return true;
}

// A channel is the weighted sum of the corners' values over area, so its numerator moves by the
// sum of stepX[i] times the value. Steps -40, 40, 0 with reds 200, 0, 0 and area 400 give -8000 /
// 400 = -20 a pixel.
void SoftwareGeometry::Setup::StepColors(std::array<Stepper, 4>& color) const {
    for (size_t k = 0; k < CHANNELS.size(); ++k) {
        int64_t step = 0;
        for (size_t i = 0; i < 3; ++i) {
            step += stepX[i] * corners[i].color.*CHANNELS[k];
        }
        color[k].SetStep(step, area);
    }
}

// w holds the edge values at the row's first drawn pixel: 360, 20, 20 with reds 200, 0, 0 give
// 72000 / 400 = 180. Inside the triangle no weight is negative, which Place relies on, and
// StepColors has to come first to set the divisor.
void SoftwareGeometry::Setup::PlaceColors(std::array<Stepper, 4>& color, const Edges& w) const {
    for (size_t k = 0; k < CHANNELS.size(); ++k) {
        int64_t n = 0;
        for (size_t i = 0; i < 3; ++i) {
            n += w[i] * corners[i].color.*CHANNELS[k];
        }
        color[k].Place(n);
    }
}

// The weights add up to area, so weighing the differences to corner 2 replaces the third product.
// Its own share is constant and drops out of the step.
void SoftwareGeometry::Setup::StepTexels(Stepper& u, Stepper& v) const {
    const Corner& c2 = corners[2];
    u.SetStep(stepX[0] * (corners[0].u - c2.u) + stepX[1] * (corners[1].u - c2.u), area);
    v.SetStep(stepX[0] * (corners[0].v - c2.v) + stepX[1] * (corners[1].v - c2.v), area);
}

// With u at 8, 28, 8 and weights 360, 20, 20 this is 0 + 400 + 8 * 400 = 3600, and 3600 / 400 = 9.
// A difference may be negative, the sum is not.
void SoftwareGeometry::Setup::PlaceTexels(Stepper& u, Stepper& v, const Edges& w) const {
    const Corner& c2 = corners[2];
    u.Place(w[0] * (corners[0].u - c2.u) + w[1] * (corners[1].u - c2.u) + c2.u * area);
    v.Place(w[0] * (corners[0].v - c2.v) + w[1] * (corners[1].v - c2.v) + c2.v * area);
}

// Cuts the span, from first up to but not including second, to the pixels inside one edge. It is
// empty once second is no longer above first.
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
        // Value -50 and step 40 give first = 2: pixel 1 is at -10, still outside, pixel 2 at 30.
        // Dividing towards zero would give 1.
        span.first = std::max(span.first, -floorDiv(value, step));
    } else {
        // Value 360 - 1 = 359 and step -40 give 8 + 1 = 9. Pixel 9 lies exactly on the edge, and
        // the bias left it out.
        span.second = std::min(span.second, value < 0 ? 0 : floorDiv(value, -step) + 1);
    }
}

std::optional<SoftwareGeometry> SoftwareGeometry::For(SDL_Surface* target) {
    // SDL blends a filled triangle with its MMX routine wherever that exists; elsewhere other roundings apply.
    // Pictures are read byte by byte, in the order of a little-endian pixel.
    if (std::endian::native != std::endian::little || target == nullptr || SDL_MUSTLOCK(target) ||
        SDL_HasMMX() == SDL_FALSE || target->w > MAX_TARGET_PIXELS || target->h > MAX_TARGET_PIXELS) {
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
            // The layout of SDL_PIXELFORMAT_RGBA32, which CreateOffscreen uses, on a little-endian
            // machine.
            layout.kind = TexelBlend::Order::Abgr;
        } else {
            return std::nullopt;
        }
    } else if (!rgb) {
        return std::nullopt;  // fills are blended from ARGB, which only this layout shares
    }
    return SoftwareGeometry(target, layout);
}

// A run goes from the first to just past the last texel with alpha, gaps included: alphas 0 0 9 0
// 7 0 give {2, 5}, and a clear row gives an empty run. Too few bytes for the size return no runs
// at all.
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
    // The triangle in before waits for a partner. If B and C of A, B, C make a rectangle, A is
    // drawn alone when B comes, then B and C go to SDL as six indices and nothing waits. The order
    // of drawing is kept.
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

// Triangles share an edge here by index, not by position: 0 1 2 and 0 2 3 share two. For a square
// their outer corners 1 and 3 each line up with corner 0 on one axis and corner 2 on the other.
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

// False means that nothing was drawn and the triangle is left to SDL; true also covers one with no
// pixel on the target.
bool SoftwareGeometry::DrawTriangle(const PicturePixels* picture, std::span<const SDL_Vertex> corners,
                                    const int* triangle) const {
    Setup setup;
    for (int j = 0; j < 3; ++j) {
        const SDL_Vertex& v = corners[static_cast<size_t>(triangle[j])];
        // Negated ranges also turn away NaN, before the casts to int.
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
    // On a picture 64 wide, 1.0 gives 64 and moves back to 63. If all corners are at 64 none
    // moves, and the range check leaves the triangle to SDL.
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
    // Needs Prepare first, which makes area positive. For a right triangle with legs of 2000
    // pixels area is 16000000: a coordinate of 134 gives 2144000000 and fits, 135 does not.
    if (setup.area * std::max(c[2].u, c[2].v) > std::numeric_limits<int32_t>::max()) {
        return false;  // SDL's texel sums would wrap
    }
    Blit(setup, *picture);
    return true;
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
            // Source 200 with alpha 128 over 100 gives 100 + 49 = 149. The sum is at most 254, so
            // a lane cannot spill into the next.
            out |= (((PixelChannel(source, shift) * weight) >> 8) + ((PixelChannel(target, shift) * (255u - a)) >> 8))
                   << shift;
        }
        return out;
    };
    const SDL_Color& first = setup.corners[0].color;
    if (setup.uniform) {
        const uint32_t a = first.a;
        const uint32_t flat = pack(first.r, first.g, first.b, a);
        // Alpha 255 is stored, since blending would turn 255 into 254; alpha 0 is skipped, since
        // blending would turn 100 into 99.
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
            // Stepped for skipped pixels too, or the colours would lag behind x.
            for (Stepper& s : color) {
                s.Next();
            }
        }
    });
}

}  // namespace engine::render
