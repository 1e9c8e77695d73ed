/*
 * Checks that a renderer used for many frames draws the same pixels as one created for a single
 * frame. A case is a list of frames, played in order through one kept renderer, while a new
 * renderer draws each frame as the reference. Both get the same clear colour and the same quads
 * through Draw, then both are saved as screenshots, loaded back and compared byte by byte. Paint
 * changes the shared picture between or inside frames, so that stale pixels would show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::render::SdlRenderer;
using engine::render::Vertex;

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;

// One draw of a frame: a see-through quad, textured or not, at a place.
struct Piece {
    bool textured;
    float x;
    float y;
    float alpha;
    float scale = 1.0f;  // of the quad's size
};

struct Frame {
    std::vector<Piece> pieces;
    // The default of -1 matches no piece, so nothing changes; 0 changes the picture before
    // anything of the frame is drawn.
    int editBefore = -1;  // the picture's pixels change before this piece is drawn
};

// Fills the picture with a pattern that depends on the seed, with alpha from 0.3 to 0.9. The pixel
// at x 1, y 1 gets v = 1.0 for seed 0 (10 % 11 = 10) and v = 0.4 for seed 1 (15 % 11 = 4), so a
// new seed gives visibly different pixels.
void Paint(engine::Texture& texture, int seed) {
    for (int y = 0; y < texture.GetHeight(); ++y) {
        for (int x = 0; x < texture.GetWidth(); ++x) {
            const float v = static_cast<float>((x * 7 + y * 3 + seed * 5) % 11) / 10.0f;
            texture.SetPixel(x, y, {v, 1.0f - v, 0.5f, 0.3f + 0.6f * v});
        }
    }
    texture.Apply();
}

void Draw(SdlRenderer& target, engine::Texture& texture, const Piece& piece) {
    const engine::Color color{1.0f, 0.8f, 0.6f, piece.alpha};
    const float s = piece.scale;
    const std::vector<Vertex> corners = {
        {{piece.x, piece.y}, color, {0.0f, 1.0f}},
        {{piece.x + 30.5f * s, piece.y + 3.0f * s}, color, {1.0f, 1.0f}},
        {{piece.x + 27.0f * s, piece.y + 25.25f * s}, color, {1.0f, 0.0f}},
        {{piece.x - 2.0f * s, piece.y + 21.0f * s}, color, {0.0f, 0.0f}},
    };
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    target.DrawGeometry(piece.textured ? &texture : nullptr, corners, indices);
}

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

// A renderer that keeps what earlier frames began with must give each frame the pixels a fresh renderer
// gives it.
TEST(SdlRendererTest, FramesThatBeginAsEarlierOnesKeepTheirPixels) {
    const Piece ground{false, 2.0f, 3.0f, 0.7f};
    const Piece road{true, 20.0f, 10.0f, 0.9f};
    const Piece movedRoad{true, 21.0f, 10.0f, 0.9f};
    const Piece heart{true, 30.0f, 20.0f, 0.5f};
    const Piece movedHeart{true, 33.0f, 18.0f, 0.5f};
    const Piece smallHeart{true, 30.0f, 20.0f, 0.8f, 0.15f};  // reads fewer pixels than texels
    const std::vector<Case> cases = {
        {"the same frame again and again", {{{ground, road}}, {{ground, road}}, {{ground, road}}, {{ground, road}}}},
        {"a still beginning under a moving end",
         {{{ground, road, heart}},
          {{ground, road, movedHeart}},
          {{ground, road, heart}},
          {{ground, road, movedHeart}}}},
        {"a frame that stops inside the kept beginning",
         {{{ground, road, heart}}, {{ground, road, movedHeart}}, {{ground}}, {{ground, road, heart}}}},
        {"a frame that leaves the kept beginning early",
         {{{ground, road, heart}}, {{ground, road, movedHeart}}, {{ground, movedRoad, heart}}, {{ground, road}}}},
        {"a picture that changes between frames",
         {{{ground, road, heart}}, {{ground, road, movedHeart}}, {{ground, road, heart}, 0}, {{ground, road}}}},
        {"a picture drawn small that changes between frames",
         {{{ground, smallHeart}}, {{ground, smallHeart}}, {{ground, smallHeart}, 1}, {{ground, smallHeart}}}},
        {"a picture that changes inside a frame",
         {{{ground, road, heart}}, {{ground, road, heart}}, {{ground, road, heart}, 2}, {{ground, road, heart}}}},
        {"a frame with nothing drawn", {{{ground, road}}, {{ground, road}}, {{}}, {{ground, road}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The kept renderer, the picture and the seed last for the whole case, so a frame's
        // outcome can depend on the frames before it.
        auto kept = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT);
        ASSERT_TRUE(kept.Ok()) << kept.Error();
        engine::Texture texture(8, 8);
        Paint(texture, 0);
        int seed = 0;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE(f);
            const Frame& frame = c.frames[f];
            auto fresh = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT);
            ASSERT_TRUE(fresh.Ok()) << fresh.Error();
            // the fresh renderer sees the picture as it is when each piece is drawn, as the kept one does
            engine::Texture before(8, 8);
            // Copies the pixels as they stand before this frame's edit. With editBefore 2, the
            // fresh renderer draws pieces 0 and 1 from this copy and piece 2 from the changed
            // picture, so the reference never has one texture changing in mid-frame. With -1 or 0
            // the copy is not drawn at all.
            before.GetEditableBytes() = texture.GetBytes();
            before.Apply();
            for (SdlRenderer* target : {kept.Value().get(), fresh.Value().get()}) {
                target->BeginFrame({0.2f, 0.1f, 0.3f, 1.0f});
            }
            for (int p = 0; p < static_cast<int>(frame.pieces.size()); ++p) {
                if (p == frame.editBefore) {
                    // A seed not used before in this case, so the edit really changes the pixels.
                    Paint(texture, ++seed);
                }
                Draw(*kept.Value(), texture, frame.pieces[p]);
                Draw(*fresh.Value(), p < frame.editBefore ? before : texture, frame.pieces[p]);
            }
            const std::string keptPath = (std::filesystem::path(folder.Path()) / "kept.png").string();
            const std::string freshPath = (std::filesystem::path(folder.Path()) / "fresh.png").string();
            // The screenshots are taken while the frame is still open. After that the kept
            // renderer presents and goes on to the next frame, while the fresh one is dropped.
            ASSERT_TRUE(kept.Value()->SaveScreenshot(keptPath));
            ASSERT_TRUE(fresh.Value()->SaveScreenshot(freshPath));
            kept.Value()->Present();
            const auto keptShot = engine::Texture::LoadFile(keptPath);
            const auto freshShot = engine::Texture::LoadFile(freshPath);
            ASSERT_TRUE(keptShot.Ok() && freshShot.Ok());
            EXPECT_EQ(keptShot.Value()->GetBytes(), freshShot.Value()->GetBytes());
        }
    }
}

}  // namespace
