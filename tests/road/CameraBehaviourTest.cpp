#include <gtest/gtest.h>

#include <cmath>

#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "tests/road/SpotGame.hpp"

TEST(CameraBehaviour, AViewProjectsWhatItLooksAtToTheMiddleAndWhatIsBehindItToNothing) {
    const CameraBehaviour::View view =
        CameraBehaviour::View::LookingAt({2.0f, 0.0f, 3.0f}, {0.0f, 7.0f, -12.0f}, 90.0f, 400.0f, 800.0f);
    const engine::Vec3 focus = view.WorldToScreenPoint({2.0f, 0.0f, 3.0f});
    EXPECT_NEAR(focus.x, 200.0f, 1e-3f);
    EXPECT_NEAR(focus.y, 400.0f, 1e-3f);
    EXPECT_NEAR(focus.z, std::sqrt(7.0f * 7.0f + 12.0f * 12.0f), 1e-3f);
    EXPECT_NEAR(view.FocalPixels(), 400.0f, 1e-2f);  // a right angle of view: half the height at depth 1
    // right of the focus reads right, farther along the ground reads higher on the screen
    EXPECT_GT(view.WorldToScreenPoint({3.0f, 0.0f, 3.0f}).x, focus.x);
    EXPECT_GT(view.WorldToScreenPoint({2.0f, 0.0f, 4.0f}).y, focus.y);
    EXPECT_LE(view.WorldToScreenPoint({2.0f, 7.0f, -20.0f}).z, 0.0f);
}

TEST(CameraBehaviour, ACloseUpOnANewSpotReturnsToTheMapAndPauseHoldsStill) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}});
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    Map& map = spots.CurrentMap();
    const engine::Vec3 centre = map.mapCenter->GetPosition();
    ASSERT_NEAR((camera.GetFocus() - centre).Length(), 0.0f, 1e-4f);

    spots.Spots().AddCheckpoint();  // looks at the new spot for 2.5 s
    const engine::Vec3 spot = spots.Spot(1).GetTransform().GetPosition();
    spots.game.StepSeconds(2.0);
    EXPECT_LT((camera.GetFocus() - spot).Length(), 0.1f);
    spots.game.StepSeconds(3.0);
    EXPECT_LT((camera.GetFocus() - centre).Length(), 0.1f);

    camera.FollowTargetDelay(&spots.Spot(0).GetTransform(), 5.0f);
    camera.Pause();
    const engine::Vec3 held = camera.GetEyePosition();
    spots.game.StepSeconds(1.0);
    EXPECT_EQ(camera.GetEyePosition(), held);
}
