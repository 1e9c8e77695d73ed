#include "engine/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UiPainter.hpp"

namespace {

using engine::Rect;

// What is drawn of a sprite is its region as shares of its texture, after the region is clipped to it.
TEST(Sprite, DrawsItsClippedRegionAsSharesOfItsTexture) {
    const auto sheet = std::make_shared<engine::Texture>(8, 4);
    struct Case {
        const char* name;
        Rect region;
        Rect uv;
    };
    for (const Case& c : {Case{"inside", {2, 1, 4, 2}, {0.25f, 0.25f, 0.5f, 0.5f}},
                          Case{"past the right and top", {6, -1, 4, 3}, {0.75f, 0.0f, 0.25f, 0.5f}},
                          Case{"the whole sheet and more", {-2, -2, 20, 20}, {0.0f, 0.0f, 1.0f, 1.0f}}}) {
        SCOPED_TRACE(c.name);
        const engine::Sprite sprite(sheet, c.region, c.name);
        EXPECT_EQ(engine::ui::UiPainter::GetSpriteUv(sprite), c.uv);
    }
    EXPECT_EQ(engine::ui::UiPainter::GetSpriteUv(engine::Sprite(sheet)), (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(engine::ui::UiPainter::GetSpriteUv(engine::Sprite()), (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
