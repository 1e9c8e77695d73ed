/*
 * Checks the portraits and emotes of the road scene in two ways: taken by index from the scene's
 * functions, and looked up by name in the running game's asset table. The first way needs no game;
 * the second builds a SpotGame, which brings the table with it.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.hpp"
#include "framework/AssetsManager.hpp"
#include "scene/RoadSprites.hpp"
#include "tests/road/SpotGame.hpp"

namespace {

// Compares the contents, since two textures can be separate objects and still show the same
// picture. Both sprites must have a texture.
bool SamePixels(const engine::Sprite& a, const engine::Sprite& b) {
    return a.GetTexture()->GetBytes() == b.GetTexture()->GetBytes();
}

}  // namespace

TEST(RoadSprites, EveryGirlHasAPortraitOfHerOwnAndEveryLevelAnEmote) {
    for (int32_t girl = 0; girl < scene::GIRL_PORTRAIT_COUNT; ++girl) {
        const engine::Sprite portrait = scene::GirlPortrait(girl);
        ASSERT_TRUE(portrait);
        EXPECT_EQ(portrait.GetName(), "GIRL_" + std::to_string(girl));
        // round: the corners are clear, the middle is not
        const engine::Texture& pixels = *portrait.GetTexture();
        EXPECT_EQ(pixels.GetPixel(0, 0).a, 0.0f);
        EXPECT_EQ(pixels.GetPixel(pixels.GetWidth() / 2, pixels.GetHeight() / 2).a, 1.0f);
        // Comparing only with lower indices covers each pair once: portrait 3 is held against 0, 1
        // and 2.
        for (int32_t other = 0; other < girl; ++other) {
            EXPECT_FALSE(SamePixels(portrait, scene::GirlPortrait(other))) << girl << " and " << other;
        }
    }
    for (int32_t level = 0; level < scene::EMOTE_COUNT; ++level) {
        const engine::Sprite emote = scene::Emote(level);
        ASSERT_TRUE(emote);
        EXPECT_EQ(emote.GetName(), "EMOTE_" + std::to_string(level));
        for (int32_t other = 0; other < level; ++other) {
            EXPECT_FALSE(SamePixels(emote, scene::Emote(other))) << level << " and " << other;
        }
    }
    // An index outside the range gives an empty sprite, on either side of it.
    EXPECT_FALSE(scene::GirlPortrait(-1));
    EXPECT_FALSE(scene::GirlPortrait(scene::GIRL_PORTRAIT_COUNT));
    EXPECT_FALSE(scene::Emote(scene::EMOTE_COUNT));
}

TEST(RoadSprites, TheTableFindsThemByTheirExactNames) {
    SpotGame spots;
    const AssetsManager& assets = *BrisqBehaviour::assetsManager();
    EXPECT_TRUE(assets.GetSprite("GIRL_29"));
    EXPECT_TRUE(assets.GetSprite("EMOTE_11"));
    // Names count from 0, so 29 is found and 30 is not; the next check shows that case matters.
    EXPECT_FALSE(assets.GetSprite("GIRL_30"));
    EXPECT_FALSE(assets.GetSprite("girl_0"));
}
