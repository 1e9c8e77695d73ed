/*
 * Holds SoftwareGeometry to the exact bytes that SDL's software renderer produces, for triangles
 * and for clearing. Generator functions turn a seeded random source into lists of draw calls.
 * DrawAll plays one list onto a surface of repeatable noise, once through SDL alone and once
 * through SoftwareGeometry, which hands some triangles back to SDL through a callback.
 * DifferentPixels then compares the two surfaces, and the counters in Drawn show whether triangles
 * were handed back and texels kept.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SoftwareGeometry.hpp"

namespace {

using engine::render::PicturePixels;
using engine::render::SoftwareGeometry;

// Width and height differ in both the target and the picture, so code that mixed up the two axes
// would give different pixels.
constexpr int WIDTH = 61;
constexpr int HEIGHT = 47;
constexpr int PICTURE_WIDTH = 13;
constexpr int PICTURE_HEIGHT = 9;

// One SDL_RenderGeometry call.
struct Call {
    bool textured = false;
    std::vector<SDL_Vertex> corners;
    // Three entries make a triangle, each a position in corners, so corners can be shared.
    std::vector<int> indices;
};

SDL_Color RandomColor(std::mt19937& random) {
    // the ends of each channel are where roundings and shortcuts differ, so they come up often
    const auto channel = [&random] {
        // Two picks out of four give an end, so at least half of all channel values are 0 or 255,
        // alpha included.
        const int pick = static_cast<int>(random() % 4);
        return static_cast<Uint8>(pick == 0 ? 0 : pick == 1 ? 255 : random() % 256);
    };
    return {channel(), channel(), channel(), channel()};
}

SDL_Vertex Corner(float x, float y, SDL_Color color, float u, float v) {
    return {{x, y}, color, {u, v}};
}

// Quads as the game draws its pictures and letters: corners bottom-left, bottom-right, top-right, top-left,
// split along the bottom-left to top-right diagonal, at fractional places and of one colour.
Call Letters(std::mt19937& random, bool textured) {
    Call call{textured, {}, {}};
    // Places run from -8 to 63 on both axes, so quads can be cut by any edge of the 61 by 47
    // target or miss it altogether.
    std::uniform_real_distribution<float> place(-8.0f, WIDTH + 2.0f);
    std::uniform_real_distribution<float> size(0.5f, 19.0f);
    std::uniform_real_distribution<float> texel(0.0f, 1.0f);
    for (int q = 0; q < 12; ++q) {
        const float x = place(random);
        const float y = place(random);
        const float w = size(random);
        const float h = size(random);
        float u0 = texel(random);
        float u1 = texel(random);
        float v0 = texel(random);
        float v1 = texel(random);
        // Quads 0, 3, 6 and 9 show the whole picture. The others keep two random places on each
        // axis, in either order, so parts of the picture also appear mirrored.
        if (q % 3 == 0) {
            u0 = 0.0f;
            u1 = 1.0f;
            v0 = 1.0f;
            v1 = 0.0f;
        }
        const SDL_Color color = RandomColor(random);
        // Taken before the corners are added, so it is the position of this quad's first corner:
        // the second quad has first = 4 and gets the indices 4, 5, 6, 4, 6, 7.
        const int first = static_cast<int>(call.corners.size());
        call.corners.push_back(Corner(x, y + h, color, u0, v0));
        call.corners.push_back(Corner(x + w, y + h, color, u1, v0));
        call.corners.push_back(Corner(x + w, y, color, u1, v1));
        call.corners.push_back(Corner(x, y, color, u0, v1));
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            call.indices.push_back(first + k);
        }
    }
    return call;
}

// The same quads split along the other diagonal, which SDL takes as rectangles when upright and of one colour.
Call Rectangles(std::mt19937& random, bool textured) {
    Call call = Letters(random, textured);
    for (size_t i = 0; i < call.indices.size(); i += 6) {
        // Relies on Letters writing six indices per quad, beginning with the quad's first corner.
        // It must be read before the loop below overwrites it. The quad 0, 1, 2, 0, 2, 3 becomes
        // 3, 0, 1, 3, 1, 2, which moves the shared diagonal to corners 1 and 3.
        const int first = call.indices[i];
        const int order[6] = {3, 0, 1, 3, 1, 2};
        for (int k = 0; k < 6; ++k) {
            call.indices[i + static_cast<size_t>(k)] = first + order[k];
        }
    }
    return call;
}

// Free triangles with a colour per corner, some wholly or partly off the target, some flat.
Call Triangles(std::mt19937& random, bool textured) {
    // Corners lie up to 30 pixels left of and above the target and as far as 91 on both axes, so
    // many triangles cross an edge.
    constexpr float REACH = 30.0f;
    Call call{textured, {}, {}};
    std::uniform_real_distribution<float> place(-REACH, REACH + WIDTH);
    std::uniform_real_distribution<float> texel(0.0f, 1.0f);
    for (int t = 0; t < 40; ++t) {
        for (int k = 0; k < 3; ++k) {
            // The index goes in before its corner, while the size still equals the position the
            // corner is about to take.
            call.indices.push_back(static_cast<int>(call.corners.size()));
            // C++ leaves the order of these random draws to the compiler, so a seed may mean other
            // triangles elsewhere. The comparison does not suffer, as both drawings use the same
            // finished list.
            call.corners.push_back(
                Corner(place(random), place(random), RandomColor(random), texel(random), texel(random)));
        }
    }
    // Two of its three corners coincide, so its area is zero. The 40 triangles before it fill
    // positions 0 to 119, and its indices are 120, 121 and 122.
    call.corners.push_back(call.corners[0]);  // a flat one
    call.corners.push_back(call.corners[0]);
    call.corners.push_back(call.corners[1]);
    for (int k = 0; k < 3; ++k) {
        call.indices.push_back(static_cast<int>(call.corners.size()) - 3 + k);
    }
    return call;
}

// Slivers from a short edge on the target to a corner thousands of pixels away: too long for our arithmetic,
// yet thin enough that SDL's own stays exact.
Call Slivers(std::mt19937& random, bool textured) {
    Call call{textured, {}, {}};
    std::uniform_real_distribution<float> place(0.0f, WIDTH);
    std::uniform_real_distribution<float> nudge(-3.0f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    // The far corner lies at least 4200 pixels away, in any direction that turn picks, while nudge
    // keeps the near edge within 3 pixels on each axis.
    std::uniform_real_distribution<float> reach(4200.0f, 9000.0f);
    std::uniform_real_distribution<float> texel(0.0f, 1.0f);
    for (int t = 0; t < 30; ++t) {
        const float x = place(random);
        const float y = place(random);
        const float angle = turn(random);
        const float far = reach(random);
        const int first = static_cast<int>(call.corners.size());
        call.indices.insert(call.indices.end(), {first, first + 1, first + 2});
        call.corners.push_back(Corner(x, y, RandomColor(random), texel(random), texel(random)));
        call.corners.push_back(
            Corner(x + nudge(random), y + nudge(random), RandomColor(random), texel(random), texel(random)));
        call.corners.push_back(Corner(x + far * SDL_cosf(angle), y + far * SDL_sinf(angle), RandomColor(random),
                                      texel(random), texel(random)));
    }
    return call;
}

// A fan round a centre, as discs and radial fills are drawn: shared corners, whole-pixel and half-pixel places.
Call Fan(std::mt19937& random, bool textured) {
    Call call{textured, {}, {}};
    const SDL_Color centre = RandomColor(random);
    // Corner 0 is the centre, shared by every triangle of the fan. The radius of 26 round y = 23
    // reaches from -3 to 49, so the fan is cut at the top and the bottom of the target.
    call.corners.push_back(Corner(30.5f, 23.0f, centre, 0.5f, 0.5f));
    constexpr int SPOKES = 24;
    // Runs one past the last spoke to close the circle: spoke 24 lies where spoke 0 does, give or
    // take rounding, but has a colour of its own.
    for (int s = 0; s <= SPOKES; ++s) {
        const float angle = 6.2831853f * static_cast<float>(s) / SPOKES;
        call.corners.push_back(Corner(30.5f + 26.0f * SDL_cosf(angle), 23.0f + 26.0f * SDL_sinf(angle),
                                      RandomColor(random), 0.5f + 0.5f * SDL_cosf(angle),
                                      0.5f + 0.5f * SDL_sinf(angle)));
        if (s > 0) {
            // Spoke s sits at position s + 1, after the centre, so this joins the centre to the
            // spoke before and to this one. For s = 1 that is 0, 1, 2.
            call.indices.insert(call.indices.end(), {0, s, s + 1});
        }
    }
    return call;
}

// Pictures and parts of them drawn at their own size, one texel a pixel, as letters are at their raster's size.
Call AtOwnSize(std::mt19937& random) {
    Call call{true, {}, {}};
    std::uniform_real_distribution<float> place(-6.0f, WIDTH - 4.0f);
    std::uniform_int_distribution<int> column(0, PICTURE_WIDTH - 2);
    std::uniform_int_distribution<int> row(0, PICTURE_HEIGHT - 2);
    for (int q = 0; q < 12; ++q) {
        // Even quads show the whole picture and odd ones a random part of it. With u0 = 11 the
        // width can be 1 or 2, so u0 + w never passes the 13 columns and the coordinate stays
        // within 1.
        const int u0 = q % 2 == 0 ? 0 : column(random);
        const int v0 = q % 2 == 0 ? 0 : row(random);
        const int w = q % 2 == 0 ? PICTURE_WIDTH : std::uniform_int_distribution<int>(1, PICTURE_WIDTH - u0)(random);
        const int h = q % 2 == 0 ? PICTURE_HEIGHT : std::uniform_int_distribution<int>(1, PICTURE_HEIGHT - v0)(random);
        const float x = place(random);
        // Scales the range from the target's width to its height, so places run from about -4.6 to
        // 43.9.
        const float y = place(random) * HEIGHT / WIDTH;
        const auto u = [](int texel) { return static_cast<float>(texel) / PICTURE_WIDTH; };
        const auto v = [](int texel) { return static_cast<float>(texel) / PICTURE_HEIGHT; };
        const SDL_Color color = RandomColor(random);
        const int first = static_cast<int>(call.corners.size());
        const auto fw = static_cast<float>(w);
        const auto fh = static_cast<float>(h);
        // The quad is w by h pixels and covers w by h texels, which keeps the scale at exactly one
        // even though x and y are fractional.
        call.corners.push_back(Corner(x, y + fh, color, u(u0), v(v0 + h)));
        call.corners.push_back(Corner(x + fw, y + fh, color, u(u0 + w), v(v0 + h)));
        call.corners.push_back(Corner(x + fw, y, color, u(u0 + w), v(v0)));
        call.corners.push_back(Corner(x, y, color, u(u0), v(v0)));
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            call.indices.push_back(first + k);
        }
    }
    return call;
}

// Pictures drawn at a fraction of their size, upright and turned, then the same quads again a whole number of
// pixels away, some of them now cut by the target's edges: the second ones read the texels kept for the first.
Call Shrunk(std::mt19937& random) {
    Call call{true, {}, {}};
    std::uniform_real_distribution<float> place(2.0f, WIDTH - 10.0f);
    // At most 6.5 pixels for a picture of 13 by 9 texels, so it is shrunk on both axes.
    std::uniform_real_distribution<float> size(1.5f, 6.5f);
    std::uniform_real_distribution<float> turn(-0.6f, 0.6f);
    std::uniform_int_distribution<int> move(-12, 12);
    std::vector<std::array<SDL_FPoint, 4>> quads;
    for (int q = 0; q < 10; ++q) {
        const float x = place(random);
        const float y = place(random) * HEIGHT / WIDTH;
        const float w = size(random);
        const float h = size(random);
        // Quads 1, 4 and 7 are turned by up to 0.6 radians either way; the rest stay upright.
        const float angle = q % 3 == 1 ? turn(random) : 0.0f;
        const float c = SDL_cosf(angle);
        const float s = SDL_sinf(angle);
        std::array<SDL_FPoint, 4> quad{};
        const std::array<SDL_FPoint, 4> offsets = {{{0.0f, h}, {w, h}, {w, 0.0f}, {0.0f, 0.0f}}};
        for (size_t k = 0; k < 4; ++k) {
            // Turns the offset round the quad's top-left corner, then moves it to its place.
            quad[k] = {x + offsets[k].x * c - offsets[k].y * s, y + offsets[k].x * s + offsets[k].y * c};
        }
        quads.push_back(quad);
    }
    // Fixed before the loop, because the loop adds to quads and would otherwise go on to move the
    // moved ones.
    const size_t firstPass = quads.size();
    for (size_t q = 0; q < firstPass; ++q) {
        // A copy and not a reference, since push_back may move the vector's storage.
        std::array<SDL_FPoint, 4> moved = quads[q];
        // Even quads move by up to 12 pixels either way; odd ones go 57 to the right, where a quad
        // that began at x = 2 starts at 59, two pixels from the edge. Whole steps keep a corner's
        // position within its pixel, apart from float rounding.
        const auto dx = static_cast<float>(q % 2 == 0 ? move(random) : WIDTH - 4);
        const auto dy = static_cast<float>(move(random));
        for (SDL_FPoint& p : moved) {
            p = {p.x + dx, p.y + dy};
        }
        quads.push_back(moved);
    }
    const std::array<SDL_FPoint, 4> texels = {{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};
    // The first ten quads all come before the moved ones, so their texels can already be kept when
    // quad q + 10 repeats quad q.
    for (size_t q = 0; q < quads.size(); ++q) {
        // The moved quad gets a colour of its own, so texels kept from the first must not have the
        // first colour mixed into them.
        const SDL_Color color = RandomColor(random);
        const int first = static_cast<int>(call.corners.size());
        for (size_t k = 0; k < 4; ++k) {
            call.corners.push_back(Corner(quads[q][k].x, quads[q][k].y, color, texels[k].x, texels[k].y));
        }
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            call.indices.push_back(first + k);
        }
    }
    return call;
}

// What one DrawAll run leaves behind. When SDL draws alone, handedBack counts all the triangles,
// so it is meaningful just for the other run.
struct Drawn {
    std::vector<uint8_t> pixels;
    int handedBack = 0;  // triangles SDL drew for us
    bool keptTexels = false;
};

// The same format and seed give the same bytes, so two surfaces start out equal and any later
// difference comes from drawing. The noise covers the whole pitch of each row, and blending meets
// many different target values. The caller frees the surface.
SDL_Surface* Noise(Uint32 format, uint32_t seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, format);
    std::mt19937 random(seed);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i) {
        bytes[i] = static_cast<uint8_t>(random());
    }
    return surface;
}

// Draws the calls into a noisy surface, by SDL alone or by SoftwareGeometry with SDL for what it hands back.
Drawn DrawAll(Uint32 format, const std::vector<Call>& calls, const std::vector<uint8_t>& picture, bool ours) {
    SDL_Surface* surface = Noise(format, 7);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // This blend mode governs untextured geometry; the texture needs its own setting below.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PICTURE_WIDTH, PICTURE_HEIGHT);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, picture.data(), PICTURE_WIDTH * 4);
    // The runs and samples must outlive the drawing, as PicturePixels just points at them. One
    // samples object serves all the calls, so texels kept during the first are there for the
    // second.
    const std::vector<engine::render::TexelRun> runs =
        SoftwareGeometry::FindRuns(picture, PICTURE_WIDTH, PICTURE_HEIGHT);
    engine::render::TexelSamples samples;
    const PicturePixels pixels{picture.data(), PICTURE_WIDTH, PICTURE_HEIGHT, runs.data(), &samples};
    Drawn drawn;
    for (const Call& call : calls) {
        SDL_Texture* source = call.textured ? texture : nullptr;
        const auto bySdl = [&](std::span<const int> indices) {
            SDL_RenderGeometry(renderer, source, call.corners.data(), static_cast<int>(call.corners.size()),
                               indices.data(), static_cast<int>(indices.size()));
            // SDL queues its commands, while SoftwareGeometry works on the same surface directly.
            // Without the flush, triangles handed back could land after later ones and blend in
            // the wrong order.
            SDL_RenderFlush(renderer);
            drawn.handedBack += static_cast<int>(indices.size() / 3);
        };
        if (!ours) {
            bySdl(call.indices);
            continue;
        }
        const std::optional<SoftwareGeometry> geometry = SoftwareGeometry::For(surface);
        EXPECT_TRUE(geometry.has_value());
        if (geometry) {
            // The callback runs for the triangles SoftwareGeometry does not draw, with indices
            // into this same full corner list.
            geometry->Draw(call.textured ? &pixels : nullptr, call.corners, call.indices, bySdl);
        }
    }
    drawn.keptTexels = !samples.IsEmpty();
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    // The bytes are copied out before the surface that holds them is freed.
    drawn.pixels.assign(bytes, bytes + surface->pitch * surface->h);
    // SDL destroys a renderer's textures along with it, so the texture goes first; the surface
    // goes last because the renderer draws into it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return drawn;
}

// Counts pixels, not bytes: a pixel with one wrong byte and one with four both add 1. The fourth
// byte counts even in a layout without alpha.
int DifferentPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int count = 0;
    for (size_t i = 0; i + 4 <= a.size() && i + 4 <= b.size(); i += 4) {
        count += std::memcmp(&a[i], &b[i], 4) != 0 ? 1 : 0;
    }
    return count;
}

// Our drawing must leave every byte as SDL's software renderer leaves it, in each target layout it accepts,
// and keep for itself all but the rectangles and the triangles too large for its arithmetic; texels kept for
// pictures drawn smaller must give the bytes reading the picture gives.
TEST(SoftwareGeometryTest, DrawsTheBytesSdlDraws) {
    if (SDL_HasMMX() == SDL_FALSE) {
        GTEST_SKIP() << "fills blend by other roundings on this processor, so SDL draws them";
    }
    struct Case {
        const char* name;
        // The cases that return two calls draw both from one generator, so the second call differs
        // from the first.
        std::function<std::vector<Call>(std::mt19937&)> make;
        // True asks for at least one triangle handed back, false for none at all.
        bool handsBack;
        bool keepsTexels = false;  // some of its pictures are drawn small enough to keep their texels
    };
    const std::vector<Case> cases = {
        {"letters and pictures",
         [](std::mt19937& r) {
             return std::vector{Letters(r, true), Letters(r, true)};
         },
         false},
        {"plain quads", [](std::mt19937& r) { return std::vector{Letters(r, false)}; }, false},
        {"quads SDL takes as rectangles",
         [](std::mt19937& r) {
             return std::vector{Rectangles(r, true), Rectangles(r, false)};
         },
         true},
        {"triangles across the edges",
         [](std::mt19937& r) {
             return std::vector{Triangles(r, false), Triangles(r, true)};
         },
         false},
        {"fans",
         [](std::mt19937& r) {
             return std::vector{Fan(r, false), Fan(r, true)};
         },
         false},
        {"slivers reaching far beyond the target",
         [](std::mt19937& r) {
             return std::vector{Slivers(r, false), Slivers(r, true)};
         },
         true},
        {"pictures at their own size",
         [](std::mt19937& r) {
             return std::vector{AtOwnSize(r), AtOwnSize(r)};
         },
         false},
        {"pictures drawn smaller, again a few pixels away",
         [](std::mt19937& r) {
             return std::vector{Shrunk(r), Shrunk(r)};
         },
         false, true},
    };
    // Two layouts with alpha, in different channel orders, and one without.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(seed);
                std::mt19937 random(seed);
                std::vector<uint8_t> picture(PICTURE_WIDTH * PICTURE_HEIGHT * 4);
                for (size_t i = 0; i < picture.size(); ++i) {
                    // Alpha comes from RandomColor, so fully clear and fully opaque texels are
                    // common; the colour channels are evenly spread.
                    picture[i] =
                        i % 4 == 3 ? static_cast<uint8_t>(RandomColor(random).a) : static_cast<uint8_t>(random());
                }
                // clear margins as letters have: a clear row, and clear texels at both ends of every row
                for (size_t x = 0; x < PICTURE_WIDTH; ++x) {
                    // Clears the alpha of row 2; its first texel has its alpha at byte (2 * 13 +
                    // 0) * 4 + 3 = 107.
                    picture[(2 * PICTURE_WIDTH + x) * 4 + 3] = 0;
                }
                for (size_t y = 0; y < PICTURE_HEIGHT; ++y) {
                    // With columns 0, 1 and 12 clear, whatever is visible in a row lies within
                    // columns 2 to 11.
                    for (const size_t x : {size_t{0}, size_t{1}, size_t{PICTURE_WIDTH - 1}}) {
                        picture[(y * PICTURE_WIDTH + x) * 4 + 3] = 0;
                    }
                }
                // Built once for both drawings, since a second call to make would go on from the
                // generator's new state and give other shapes.
                const std::vector<Call> calls = c.make(random);
                const Drawn bySdl = DrawAll(format, calls, picture, false);
                const Drawn byUs = DrawAll(format, calls, picture, true);
                EXPECT_EQ(DifferentPixels(bySdl.pixels, byUs.pixels), 0);
                EXPECT_EQ(byUs.handedBack > 0, c.handsBack) << byUs.handedBack << " triangles handed back";
                // Checked in one direction: the other cases may keep texels or not, as their
                // random sizes fall.
                if (c.keepsTexels) {
                    EXPECT_TRUE(byUs.keptTexels);
                }
            }
        }
    }
}

// Our clear must leave the bytes SDL's clear leaves, whatever the viewport and the colour's alpha.
TEST(SoftwareGeometryTest, ClearsAsSdlClears) {
    if (SDL_HasMMX() == SDL_FALSE) {
        GTEST_SKIP() << "SDL draws everything on this processor";
    }
    // The last two colours have an alpha of 0 and 128: a clear writes the colour as it is and must
    // not blend it with the noise.
    const std::vector<SDL_Color> colors = {
        {0, 0, 0, 255}, {255, 255, 255, 255}, {200, 30, 140, 255}, {12, 250, 7, 0}, {90, 91, 92, 128}};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        for (const SDL_Color& color : colors) {
            // The plus turns each channel into an int, so the trace shows numbers and not
            // characters.
            SCOPED_TRACE(testing::Message() << +color.r << "," << +color.g << "," << +color.b << "," << +color.a);
            SDL_Surface* bySdl = Noise(format, 3);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
            // This covers 30 by 15 pixels of the target, but SDL's clear ignores the viewport, so
            // all 61 by 47 must be filled.
            const SDL_Rect viewport{5, 7, WIDTH / 2, HEIGHT / 3};
            SDL_RenderSetViewport(renderer, &viewport);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderClear(renderer);
            // The clear may still be queued; the surface's bytes are read directly below, so it
            // has to be carried out first.
            SDL_RenderFlush(renderer);
            SDL_Surface* byUs = Noise(format, 3);
            const std::optional<SoftwareGeometry> geometry = SoftwareGeometry::For(byUs);
            ASSERT_TRUE(geometry.has_value());
            geometry->Clear(color);
            const auto* sdlBytes = static_cast<const uint8_t*>(bySdl->pixels);
            const auto* ourBytes = static_cast<const uint8_t*>(byUs->pixels);
            EXPECT_EQ(DifferentPixels({sdlBytes, sdlBytes + bySdl->pitch * bySdl->h},
                                      {ourBytes, ourBytes + byUs->pitch * byUs->h}),
                      0);
            // The renderer goes before the surface it draws into. The other surface has no
            // renderer, since SoftwareGeometry works on it directly.
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(byUs);
        }
    }
}

}  // namespace
