/*
 * Checks the road camera, from plain arithmetic such as projection and elastic clamping up to its
 * behaviour in a running game. The game tests build a SpotGame, take the camera from the global
 * BrisqBehaviour::cam(), act on it and step time to just before or just after a moment when
 * something should change. Many first step past the introduction of about two seconds, because the
 * camera is busy and ignores panning until then. The time scale is global as well, so a test that
 * stops it has to set it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Time.hpp"
#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/CameraNoise.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "framework/EventManager.hpp"

#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "scene/System.hpp"
#include "road/Map.hpp"
#include "tests/road/SpotGame.hpp"

TEST(CameraBehaviour, AViewProjectsWhatItLooksAtToTheMiddleAndWhatIsBehindItToNothing) {
    // The second argument is an offset from the focus, so the eye stands at (2, 7, -9). The view
    // is 400 by 800 pixels, which puts its middle at (200, 400).
    const CameraBehaviour::View view =
        CameraBehaviour::View::LookingAt({2.0f, 0.0f, 3.0f}, {0.0f, 7.0f, -12.0f}, 90.0f, 400.0f, 800.0f);
    const engine::Vec3 focus = view.WorldToScreenPoint({2.0f, 0.0f, 3.0f});
    EXPECT_NEAR(focus.x, 200.0f, 1e-3f);
    EXPECT_NEAR(focus.y, 400.0f, 1e-3f);
    // The z of a projected point is its depth along the view, here the length of the offset, about
    // 13.9.
    EXPECT_NEAR(focus.z, std::sqrt(7.0f * 7.0f + 12.0f * 12.0f), 1e-3f);
    EXPECT_NEAR(view.FocalPixels(), 400.0f, 1e-2f);  // a right angle of view: half the height at depth 1
    // right of the focus reads right, farther along the ground reads higher on the screen
    EXPECT_GT(view.WorldToScreenPoint({3.0f, 0.0f, 3.0f}).x, focus.x);
    EXPECT_GT(view.WorldToScreenPoint({2.0f, 0.0f, 4.0f}).y, focus.y);
    // This point lies 11 units behind the eye at the same height. Its depth is negative, and that
    // is how a caller can tell that x and y mean nothing.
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
    // Still inside the 2.5 s close-up, with enough time for the camera to have arrived at the
    // spot.
    spots.game.StepSeconds(2.0);
    EXPECT_LT((camera.GetFocus() - spot).Length(), 0.1f);
    // Five seconds in all: the close-up has ended and the camera has had 2.5 s to travel back.
    spots.game.StepSeconds(3.0);
    EXPECT_LT((camera.GetFocus() - centre).Length(), 0.1f);

    // Starts a move towards another spot, so the pause has something to hold; at rest the camera
    // would pass the check below without pausing.
    camera.FollowTargetDelay(&spots.Spot(0).GetTransform(), 5.0f);
    camera.Pause();
    const engine::Vec3 held = camera.GetEyePosition();
    spots.game.StepSeconds(1.0);
    EXPECT_EQ(camera.GetEyePosition(), held);
}

TEST(CameraBehaviour, TheAutomaticFieldOfViewWidensWithTheHeartsAndTweensForItsDistance) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    camera.minFov = 40.0f;  // the rig's own range; the game scene narrows it to its maps' framing
    camera.maxFov = 80.0f;
    // One heart gives the minimum and each further one adds a fifteenth of the range: 8 hearts
    // give 40 + 7/15 * 40, about 58.7 degrees. Below 1 and above 16 the result stays at the ends
    // of the range.
    const struct {
        int hearts;
        float degrees;
    } views[] = {{0, 40.0f}, {1, 40.0f}, {8, 40.0f + 7.0f / 15.0f * 40.0f}, {16, 80.0f}, {30, 80.0f}};
    for (const auto& v : views) {
        EXPECT_NEAR(camera.AutomaticFieldOfView(v.hearts), v.degrees, 1e-4f) << v.hearts << " hearts";
    }
    // The time is not proportional to the distance: 40 degrees take 2 s, 4 degrees take 0.8 s, and
    // no change at all still takes 0.5 s. Zooming in counts the same way as zooming out.
    EXPECT_NEAR(CameraBehaviour::ZoomTweenSeconds(40.0f, 80.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(CameraBehaviour::ZoomTweenSeconds(44.0f, 40.0f), 0.8f, 1e-5f);
    EXPECT_NEAR(CameraBehaviour::ZoomTweenSeconds(50.0f, 50.0f), 0.5f, 1e-5f);
}

TEST(CameraBehaviour, HeartsWeighTheirCountOverTheirPlaceAndTheLiveViewFollowsThem) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    DriverManager& train = *spots.CurrentMap().driverManager;
    while (train.GetDriverCount() < 5) {
        train.AddAction();
    }
    // Whole-number division of the count by the place: 5/1, 5/2, 5/3, 5/4 and 5/5 give 5, 2, 1, 1
    // and 1.
    EXPECT_EQ(camera.TargetWeights(), (std::vector<int>{5, 2, 1, 1, 1}));
    spots.game.StepSeconds(2.5);  // the introduction is over
    while (train.GetDriverCount() < 8) {
        train.AddAction();
    }
    spots.game.StepSeconds(2.1);
    // The scene's own field of view range applies here, so the expected value comes from the
    // camera instead of a fixed number. The 2.1 s before it leave the zoom tween time to finish.
    EXPECT_NEAR(camera.FollowFieldOfView(), camera.AutomaticFieldOfView(8), 1e-3f);
}

TEST(CameraBehaviour, PanAndZoomWaitForTheIntroductionThenEaseBackAndReturnToFollow) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    const engine::Vec3 focus = camera.GetFocus();
    // Both calls come during the introduction and must be dropped, not kept for later.
    camera.Pan({40.0f, 0.0f});
    camera.Zoom(50.0f);
    EXPECT_FALSE(camera.IsPlayerControlActive());
    EXPECT_FALSE(camera.IsManualZoom());
    spots.game.StepFrames(1);
    EXPECT_NEAR((camera.GetFocus() - focus).Length(), 0.0f, 1e-4f);

    spots.game.StepSeconds(2.1);
    // Wide bounds centred on the focus keep the first drag well inside them, so it measures the
    // undamped movement.
    camera.mapBounds = {focus, {100.0f, 0.0f, 100.0f}};
    camera.Pan({2.0f, 0.0f});
    ASSERT_TRUE(camera.IsPlayerControlActive());
    // The sign tells which way a drag to the right moves the anchor; the steps below follow it
    // instead of assuming a direction.
    const float inside = camera.PanAnchor().x - focus.x;
    ASSERT_GT(std::abs(inside), 1e-4f);
    // 5 units past the right or left edge, whichever the drag heads for: half the movement
    const engine::Vec3 start = camera.PanAnchor();
    const float edge = inside > 0.0f ? start.x - 5.0f : start.x + 5.0f;
    // The new bounds are one unit to each side of a centre placed one unit inside the edge, so
    // their border falls exactly on it. The anchor has not moved, yet it is now 5 units outside.
    camera.mapBounds = {{edge + (inside > 0.0f ? -1.0f : 1.0f), start.y, start.z}, {1.0f, 0.0f, 100.0f}};
    camera.Pan({2.0f, 0.0f});
    EXPECT_NEAR(camera.PanAnchor().x - start.x, inside * 0.5f, std::abs(inside) * 1e-3f);

    camera.EndPan();
    // The return to the edge is gradual: unfinished after 0.2 s, complete after 0.4 s.
    spots.game.StepSeconds(0.2);
    EXPECT_GT(std::abs(camera.PanAnchor().x - edge), 0.01f);
    spots.game.StepSeconds(0.2);
    EXPECT_NEAR(camera.PanAnchor().x, edge, 1e-4f);

    camera.Zoom(1000.0f);  // a wide spread stops at the narrowest manual view
    EXPECT_NEAR(camera.CurrentZoomValue(), camera.minZoom, 1e-4f);
    // Control lasts 5 s from the last input. The zoom restarted that count: by now more than 5 s
    // have passed since EndPan, yet control is still active.
    spots.game.StepSeconds(4.9);
    EXPECT_TRUE(camera.IsPlayerControlActive());
    spots.game.StepSeconds(0.2);
    EXPECT_FALSE(camera.IsPlayerControlActive());
    EXPECT_FALSE(camera.IsManualZoom());
}

TEST(CameraBehaviour, CameraTimersStandStillWhileTheTimeScaleIsZero) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    const float scale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    // Longer than the whole introduction, which must not advance while the scale is zero.
    spots.game.StepSeconds(3.0);
    EXPECT_TRUE(camera.isBusy);
    engine::Time::SetTimeScale(scale);
    // The introduction still needs its full time here, because none of the stopped seconds
    // counted.
    spots.game.StepSeconds(2.1);
    ASSERT_FALSE(camera.isBusy);

    camera.Pan({300.0f, 300.0f});
    camera.EndPan();
    const engine::Vec3 anchor = camera.PanAnchor();
    engine::Time::SetTimeScale(0.0f);
    // Twice the 5 s after which player control would end. The anchor must not ease back either.
    spots.game.StepSeconds(10.0);
    EXPECT_TRUE(camera.IsPlayerControlActive());
    EXPECT_EQ(camera.PanAnchor(), anchor);
    // The scale is static and would otherwise stay at zero for the tests that run after this one.
    engine::Time::SetTimeScale(scale);
}

TEST(CameraBehaviour, ANewMapEndsPlayerControlAndRefreshesOnce) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    spots.game.StepSeconds(2.1);
    camera.Pan({10.0f, 0.0f});
    camera.Zoom(10.0f);
    spots.NextMap();
    // Checked with no frame stepped in between, so the map change itself has to end the control.
    EXPECT_FALSE(camera.IsPlayerControlActive());
    EXPECT_FALSE(camera.IsManualZoom());
    // Counts the subscriptions to the driver event. The camera stays while maps change, so
    // subscribing again without unsubscribing would raise this count and refresh several times per
    // event.
    const auto handlers = [&spots] {
        return spots.game.GetSystem().eventManager->eventDictionary.at("onDriverChange").Count();
    };
    // Taken after one map change, so the two further changes are compared with a camera that has
    // already been through one.
    const size_t once = handlers();
    spots.NextMap();
    spots.NextMap();
    EXPECT_EQ(handlers(), once);
}

namespace {
float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }
}  // namespace

TEST(CameraBehaviour, ANewMapFliesTheWideViewToItsOverviewThenTheFollowCameraFramesTheHeartsByWeight) {
    SpotGame spots({{"SAVED_DRIVERS", std::string("0,0,0")}});
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    spots.NextMap();  // the second map frames the hearts, not its centre
    const engine::camera::CameraBrain& brain = *camera.brain;
    EXPECT_EQ(brain.GetLiveCamera(), camera.wideViewCamera.Get());
    EXPECT_EQ(camera.followCam->follow.Get(), camera.TargetGroupTransform());
    // The timeline from the map change: the field of view is at its introduction value by 0.55 s,
    // the wide camera is over the map by 1.05 s, and the follow camera is live by 2.05 s.
    spots.game.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(camera.wideViewCamera->lens.fieldOfView, CameraBehaviour::INTRO_FIELD_OF_VIEW);
    spots.game.StepSeconds(0.5);
    const engine::Vec3 overview = camera.mapBounds.center + camera.offset;
    EXPECT_LT(Distance(camera.wideViewCamera->GetTransform().GetPosition(), overview), 1e-4f);
    EXPECT_TRUE(camera.isBusy);

    spots.game.StepSeconds(1.0);
    EXPECT_FALSE(camera.isBusy);
    EXPECT_EQ(brain.GetLiveCamera(), camera.followCam.Get());
    // three hearts weigh 3, 1 and 1: the group stands at their weighted middle
    const auto& hearts = spots.CurrentMap().driverManager->GetDrivers();
    // Stops the test before the indexing below if the seed did not give three hearts.
    ASSERT_EQ(hearts.size(), 3u);
    // The weights 3/1, 3/2 and 3/3 add up to 5 in whole numbers, hence the division by five.
    const engine::Vec3 middle = (hearts[0]->GetTransform().GetPosition() * 3.0f +
                                 hearts[1]->GetTransform().GetPosition() + hearts[2]->GetTransform().GetPosition()) *
                                (1.0f / 5.0f);
    EXPECT_LT(Distance(camera.TargetGroupTransform()->GetPosition(), middle), 1e-4f);
}

TEST(CameraBehaviour, ACloseUpShowsItsTargetForItsDelayThenTheFollowView) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}});
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    spots.game.StepSeconds(2.1);
    engine::Transform& building = spots.Spot(0).GetTransform();
    camera.FollowTargetDelay(&building, 2.0f);
    // Just short of the 2 s delay; the next step goes just past it. Only the choice of live camera
    // is checked then, as the view may still be blending.
    spots.game.StepSeconds(1.9);
    EXPECT_EQ(camera.brain->GetLiveCamera(), camera.detailsCamera.Get());
    EXPECT_LT(Distance(camera.GetFocus(), building.GetPosition()), 1e-3f);
    spots.game.StepSeconds(0.2);
    EXPECT_EQ(camera.brain->GetLiveCamera(), camera.followCam.Get());
}

TEST(CameraBehaviour, AShakeIgnoresWeakerOnesAStrongerOneReplacesItAndItEndsInGameTime) {
    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    const engine::camera::CameraNoise& noise = *camera.followCam->noise;
    // The arguments are strength, seconds and frequency, as the gains below show.
    camera.ShakeCamera(1.0f, 0.5f, 8.0f);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 1.0f);
    EXPECT_FLOAT_EQ(noise.frequencyGain, 8.0f);
    camera.ShakeCamera(0.5f, 3.0f, 1.0f);  // weaker: ignored, the first still ends after 0.5 s
    EXPECT_FLOAT_EQ(noise.frequencyGain, 8.0f);
    spots.game.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 0.0f);

    camera.ShakeCamera(1.0f, 0.5f, 8.0f);
    spots.game.StepSeconds(0.3);
    camera.ShakeCamera(2.0f, 1.0f, 4.0f);  // stronger: the earlier end is cancelled
    // Now 0.7 s after the first of these two shakes began, past its 0.5 s. Had its end not been
    // cancelled, it would have zeroed the stronger shake.
    spots.game.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 2.0f);
    engine::Time::SetTimeScale(0.0f);
    spots.game.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 2.0f);
    engine::Time::SetTimeScale(1.0f);
    // With the 0.4 s before the stop this makes 1.05 s of game time, just over the shake's 1 s;
    // the two stopped seconds do not count.
    spots.game.StepSeconds(0.65);
    EXPECT_FLOAT_EQ(noise.amplitudeGain, 0.0f);
}

TEST(CameraBehaviour, APanFarPastTheEdgeKeepsTheViewWithinTheElasticRange) {
    struct Case {
        float value;
        float clamped;
    };
    // bounds [0, 10], range 5: 5 past the edge shows half the range, and no value reaches the full range
    for (const Case c : {Case{4.0f, 4.0f}, Case{15.0f, 12.5f}, Case{-5.0f, -2.5f}, Case{1e6f, 15.0f}}) {
        // Values inside the bounds pass unchanged. A million comes out at 15 within the tolerance,
        // the edge at 10 plus the range of 5.
        EXPECT_NEAR(CameraBehaviour::ElasticClamp(c.value, 0.0f, 10.0f, 5.0f), c.clamped, 1e-3f) << c.value;
    }

    SpotGame spots;
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    spots.game.StepSeconds(2.1);
    for (int i = 0; i < 200; ++i) {
        camera.Pan({-400.0f, 0.0f});
    }
    spots.game.StepSeconds(1.1);  // the blend into the pan camera
    const float edge = camera.mapBounds.center.x + camera.mapBounds.extents.x;
    const float otherEdge = camera.mapBounds.center.x - camera.mapBounds.extents.x;
    // Positive on whichever side the drag went, so the test does not depend on the direction of
    // panning.
    const float past = std::max(camera.PanAnchor().x - edge, otherEdge - camera.PanAnchor().x);
    // The raw anchor has to be farther out than the elastic range; otherwise the limit on the
    // shown focus below would prove nothing.
    ASSERT_GT(past, camera.elasticRange);
    const float shown = std::max(camera.GetFocus().x - edge, otherEdge - camera.GetFocus().x);
    EXPECT_GT(shown, 0.0f);
    EXPECT_LT(shown, camera.elasticRange);
}

// Each case starts a fresh game, brings the pan camera live, runs one action on the follow camera
// and compares the state one frame later and again once the glide has settled. The first case does
// nothing and is the baseline for the others.
TEST(CameraBehaviour, TheFollowCameraCanBeTakenBackRetargetedReaimedAndReframedWhileThePlayerPans) {
    using Aim = engine::camera::VirtualCamera::Aim;
    // What the follow camera should face at the end: the map's centre, that centre moved by the
    // case's shift, the spot, or whatever it faced before the action.
    enum class Facing { Centre, ShiftedCentre, Spot, Unturned };
    struct Case {
        const char* name;
        void (*act)(CameraBehaviour&, engine::Transform& spot);
        bool followLive;  // else the pan camera still is
        bool blending;
        bool followsSpot;  // else the map's centre
        engine::Vec3 shift;
        float distance;  // 0: the map's own offset
        Aim aim;
        Facing facing;
    };
    const engine::Vec3 right{2.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"panning", [](CameraBehaviour&, engine::Transform&) {}, false, false, false, {}, 0.0f, Aim::Composer,
         Facing::Centre},
        {"force follow", [](CameraBehaviour& c, engine::Transform&) { c.ForceFollowHearts(); }, true, true, false, {},
         0.0f, Aim::Composer, Facing::Centre},
        {"force follow, skip the blend",
         [](CameraBehaviour& c, engine::Transform& spot) {
             // The second call retargets the camera and drops the blend begun by the first. Only
             // the followed target changes, so the camera stands by the spot but still faces the
             // centre.
             c.ForceFollowHearts();
             c.FollowTargetSkipBlend(&spot);
         },
         true, false, true, {}, 0.0f, Aim::Composer, Facing::Centre},
        {"look at the spot", [](CameraBehaviour& c, engine::Transform& spot) { c.LookTarget(&spot); }, false, false,
         false, {}, 0.0f, Aim::Composer, Facing::Spot},
        {"no aim, then look at the spot",
         [](CameraBehaviour& c, engine::Transform& spot) {
             // With no aim a look-at target turns nothing, so the direction stays as it was.
             c.RemoveAim();
             c.LookTarget(&spot);
         },
         false, false, false, {}, 0.0f, Aim::None, Facing::Unturned},
        {"framing moved", [](CameraBehaviour& c, engine::Transform&) { c.ChangeCameraPosition(2.0f, 0.0f, 0.0f); },
         false, false, false, right, 0.0f, Aim::Composer, Facing::ShiftedCentre},
        {"framing moved, hard look-at",
         [](CameraBehaviour& c, engine::Transform&) {
             // A hard look-at faces the target itself, so the moved framing shifts the eye but not
             // the point looked at. With the composer aim, in the case above, both shift.
             c.RemoveAim();
             c.HardLookAt();
             c.ChangeCameraPosition(2.0f, 0.0f, 0.0f);
         },
         false, false, false, right, 0.0f, Aim::HardLookAt, Facing::Centre},
        {"closer", [](CameraBehaviour& c, engine::Transform&) { c.ChangeCameraDistance(5.0f); }, false, false, false,
         {}, 5.0f, Aim::Composer, Facing::Centre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpotGame spots({{"CHECKPOINT_COUNT", 1}});
        CameraBehaviour& camera = *BrisqBehaviour::cam();
        engine::camera::VirtualCamera& follow = *camera.followCam;
        spots.game.StepSeconds(2.1);
        camera.Pan({10.0f, 0.0f});
        // Lets the blend into the pan camera finish, so a blend seen later comes from the action.
        spots.game.StepSeconds(1.1);
        ASSERT_EQ(camera.brain->GetLiveCamera(), camera.panCam.Get());
        engine::Transform& spot = spots.Spot(0).GetTransform();
        const engine::Vec3 centre = spots.CurrentMap().mapCenter->GetPosition();
        ASSERT_GT(Distance(spot.GetPosition(), centre), 1.0f);  // or looking at one would look at the other
        // Taken before the action, as the Unturned case compares with it.
        const engine::Vec3 forwardBefore = follow.GetTransform().Forward();

        c.act(camera, spot);
        // The checks on the live camera and its blend come after one frame, early enough for a
        // blend begun by the action to be still running.
        spots.game.StepFrames(1);
        EXPECT_EQ(camera.brain->GetLiveCamera(), c.followLive ? camera.followCam.Get() : camera.panCam.Get());
        EXPECT_EQ(camera.brain->IsBlending(), c.blending);
        EXPECT_EQ(camera.IsPlayerControlActive(), !c.followLive);
        const engine::Vec3 followed = c.followsSpot ? spot.GetPosition() : centre;
        // A set distance keeps the direction of the map's offset and replaces only its length.
        const engine::Vec3 along = c.distance > 0.0f ? camera.offset.Normalized() * c.distance : camera.offset;
        const engine::Vec3 eye = followed + c.shift + along;
        if (c.followLive && !c.blending) {
            // a cut: the main camera shows the follow camera already standing at its place
            EXPECT_LT(Distance(camera.GetEyePosition(), eye), 1e-3f);
        }

        spots.game.StepSeconds(3.5);  // the follow camera's glide settles, still within the player's 5 s
        EXPECT_EQ(follow.follow.Get(), c.followsSpot ? &spot : spots.CurrentMap().mapCenter.Get());
        EXPECT_EQ(follow.aim, c.aim);
        EXPECT_LT(Distance(follow.GetTransform().GetPosition(), eye), 1e-3f);
        const engine::Vec3 forward = follow.GetTransform().Forward();
        const engine::Vec3 framed = c.facing == Facing::Spot            ? spot.GetPosition()
                                    : c.facing == Facing::ShiftedCentre ? centre + c.shift
                                                                        : centre;
        const engine::Vec3 expected = c.facing == Facing::Unturned ? forwardBefore : (framed - eye).Normalized();
        // Both are unit vectors, so this allows a deviation of about 0.8 degrees.
        EXPECT_GT(engine::Vec3::Dot(forward, expected), 0.9999f);
    }
}
