/*
 * Follows a finger from the injected pointer event through Player, which decides between a hold
 * and a pan, to BoostManager, which burns and refills the fuel, and on to the speed of the hearts.
 * HoldGame sets up a road with three hearts in one of two input modes and records the hold changes
 * that Player reports. Its pointer helpers each step a frame, so the time sums in the tests
 * include those frames. The later tests cover the camera's pan and zoom and the boost button's
 * price, level and lock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "road/AddButton.hpp"
#include "road/BoostButton.hpp"
#include "road/BoostManager.hpp"
#include "road/CameraBehaviour.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/Player.hpp"
#include "road/RosesManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

// Used for tolerances and for taking single frames out of a measured time.
constexpr double FRAME = 1.0 / 60.0;
// The value stored under VX_PLAYER_SAMPLE1 picks the input mode: UsesCameraPan is false with this
// one and true with the next.
constexpr const char* LEGACY = "1-control";
constexpr const char* CAMERA_PAN = "1-camera-pan";

// A game with three hearts on the first map, in one input mode, that records every hold change.
struct HoldGame {
    // The keys must be complete before the game is built, so they are put together in the
    // initialiser. Hook runs in the body, when holds already exists.
    explicit HoldGame(const char* sample, std::map<std::string, std::string> keys = {})
        : buttons(WithSample(sample, std::move(keys))) {
        Hook();
    }

    // Static because it runs before any member is built. emplace leaves an existing key alone, so
    // a test can pass its own SAVED_DRIVERS and keep it.
    static std::map<std::string, std::string> WithSample(const char* sample, std::map<std::string, std::string> keys) {
        keys.emplace("VX_PLAYER_SAMPLE1", sample);
        keys.emplace("SAVED_DRIVERS", "0,0,0");
        return keys;
    }

    void Hook() {
        // The handler captures this, so a HoldGame has to stay where it was built and must not be
        // copied or moved.
        player().onHoldChange.Add({engine::HandlerKey::NewToken(), [this](bool holding) { holds.push_back(holding); }});
    }

    static Player& player() { return *BrisqBehaviour::player(); }
    // Fetched through the map at each call, because System::Reset builds the next copy of the map.
    // A reference kept across a Reset would belong to the old one.
    BoostManager& Boost() { return *buttons.game.GetSystem().map->boostManager; }
    DriverManager& Train() { return *buttons.game.GetSystem().map->driverManager; }
    GameHarness& Game() { return buttons.game; }

    // The middle of the screen in pixels, a point with no interface over it; the first Boost test
    // asserts that.
    static engine::Vec2 Road() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }
    // The event is only queued by the injection; the frame lets the game act on it. A press has
    // therefore already lasted one frame when this returns.
    void Press(engine::Vec2 at, int finger = 0) {
        engine::Input::InjectPointer(engine::PointerAction::Press, at, finger);
        Game().StepFrames(1);
    }
    void Move(engine::Vec2 at, int finger = 0) {
        engine::Input::InjectPointer(engine::PointerAction::Move, at, finger);
        Game().StepFrames(1);
    }
    void Release(engine::Vec2 at, int finger = 0) {
        engine::Input::InjectPointer(engine::PointerAction::Release, at, finger);
        Game().StepFrames(1);
    }
    // The front of the list needs at least one heart, which the three seeded ones provide.
    float HeadSpeed() { return Train().GetDrivers().front()->GetSpeed(); }
    // After the map's introduction (which takes no hand framing), drags across the road and keeps the finger
    // down; returns where it stands.
    engine::Vec2 DragAcrossRoad() {
        Game().StepSeconds(2.1);
        const engine::Vec2 road = Road();
        Press(road);
        // 40 pixels are well past the 16 pixel threshold, so this turns the press into a pan in
        // the camera mode. The next move drags further.
        Move(road + engine::Vec2{40.0f, 0.0f});
        Move(road + engine::Vec2{140.0f, 60.0f});
        // The same point as the last move, so that the caller's release adds no movement of its
        // own.
        return road + engine::Vec2{140.0f, 60.0f};
    }

    ButtonGame buttons;
    std::vector<bool> holds;
};

TEST(Boost, HoldingTheRoadForThreeSecondsRunsTheHeartsFasterSpendsTheFuelAndRefillsIt) {
    HoldGame game(LEGACY);
    // Preconditions: a press on the interface would start no hold, and the other input mode would
    // wait before starting one.
    ASSERT_FALSE(engine::EventSystem::IsScreenPointOverUi(HoldGame::Road()));
    ASSERT_FALSE(HoldGame::player().UsesCameraPan());
    game.Game().StepSeconds(2.0);
    // Measured before the press, as the yardstick for the running speed and for the return to
    // walking.
    const float walking = game.HeadSpeed();
    EXPECT_FLOAT_EQ(game.Boost().GetFuel(), BoostManager::MAX_FUEL);

    game.Press(HoldGame::Road());
    game.Game().StepSeconds(1.0);
    EXPECT_TRUE(game.Boost().GetRunning());
    for (const auto& driver : game.Train().GetDrivers()) {
        EXPECT_NEAR(driver->GetSpeed(), walking * Driver::RUN_SPEEDS[0], 0.2f * walking);
    }
    // Level 0 burns 5 units a second, so about 4 of 9 are left. The tolerance of 0.15 is 0.03 s of
    // burning, nearly two frames.
    EXPECT_NEAR(game.Boost().GetFuel(), 9.0f - 5.0f * 1.0f, 0.15f);

    // the gauge runs empty after 1.8 s; holding on, the hearts walk and the gauge refills after its delay
    game.Game().StepSeconds(0.9);
    // 1.9 s into the hold is 0.1 s after empty and still inside the 0.45 s delay, so the fuel is
    // exactly 0.
    EXPECT_FALSE(game.Boost().GetRunning());
    EXPECT_FLOAT_EQ(game.Boost().GetFuel(), 0.0f);
    EXPECT_NEAR(game.HeadSpeed(), walking, 0.05f * walking);
    // Brings the hold to three seconds: 1.9 s have been stepped and the press itself took one
    // frame.
    game.Game().StepSeconds(3.0 - 1.9 - 1.0 / 60.0);
    // Three seconds less 1.8 of burning and 0.45 of delay leave 0.75 s of refilling at 1.85 a
    // second, about 1.39 units.
    const float refilledWhileHolding = (3.0f - 1.8f - 0.45f) * 1.85f;
    EXPECT_NEAR(game.Boost().GetFuel(), refilledWhileHolding, 0.15f);
    // There is fuel again and the finger is still down, yet the boost stays off: once the gauge
    // has run dry, holding on does not restart it.
    EXPECT_FALSE(game.Boost().GetRunning());

    game.Release(HoldGame::Road());
    // The missing 7.61 units take about 4.1 s at 1.85 a second, with 0.1 s to spare.
    game.Game().StepSeconds((9.0 - refilledWhileHolding) / 1.85 + 0.1);
    EXPECT_FLOAT_EQ(game.Boost().GetFuel(), BoostManager::MAX_FUEL);
    // Running dry reports nothing. The hold lasts from the press to the release, even though the
    // boost ended earlier.
    EXPECT_EQ(game.holds, (std::vector<bool>{true, false}));
}

TEST(Boost, TheGaugeLastsAndRefillsByBoostLevel) {
    struct Case {
        int level;
        double lasts;
        double refill;  // from empty, the delay included
    };
    // A higher level burns more slowly and refills faster. Level 0 lasts 1.8 s and refills in
    // about 5.3 s, level 4 takes 2.25 s and 4.3 s, level 10 takes 4 s and 2.7 s.
    for (const Case c : {Case{0, 9.0 / 5.0, 0.45 + 9.0 / 1.85}, Case{4, 9.0 / 4.0, 0.45 + 9.0 / 2.35},
                         Case{10, 9.0 / 2.25, 0.45 + 9.0 / 4.0}}) {
        SCOPED_TRACE(c.level);
        HoldGame game(LEGACY, {{"BOOST_LEVEL", std::to_string(c.level)}});
        game.Press(HoldGame::Road());
        const double start = engine::Time::time();
        // The limit of ten seconds ends the loop if the boost never stops, so a failure shows as a
        // wrong time and not as a hang.
        while (game.Boost().GetRunning() && engine::Time::time() - start < 10.0) {
            game.Game().StepFrames(1);
        }
        EXPECT_NEAR(engine::Time::time() - start, c.lasts, 3 * FRAME);
        game.Release(HoldGame::Road());
        // The release stepped one frame after the gauge ran dry, so that frame is taken off again.
        const double empty = engine::Time::time() - FRAME;
        // With the frame of the release this is about 0.42 s after empty, just short of the 0.45 s
        // delay.
        game.Game().StepSeconds(0.4);
        EXPECT_FLOAT_EQ(game.Boost().GetFuel(), 0.0f);  // the delay after running empty
        while (game.Boost().GetFuel() < BoostManager::MAX_FUEL && engine::Time::time() - empty < 20.0) {
            game.Game().StepFrames(1);
        }
        EXPECT_NEAR(engine::Time::time() - empty, c.refill, 3 * FRAME);
        // Seven units wider for each level: 150 at level 0, 178 at level 4 and 220 at level 10.
        // Both bars share the width.
        const float width = static_cast<float>(c.level * 7 + 150);
        EXPECT_FLOAT_EQ(game.buttons.Screen().boostFillBar->GetRectTransform()->sizeDelta.x, width);
        EXPECT_FLOAT_EQ(game.buttons.Screen().goldRushFillBar->GetRectTransform()->sizeDelta.x, width);
    }
}

TEST(Boost, AHeartBoughtWhileBoostingRunsBoostedAtOnce) {
    HoldGame game(LEGACY, {{"BOOST_LEVEL", "6"}});
    game.Press(HoldGame::Road());
    game.Game().StepSeconds(0.5);
    game.Train().AddAction();
    const Driver& bought = *game.Train().GetDrivers().back();
    // Dividing by the base speed and the heart's own rush boost leaves the running factor alone,
    // which must be the one for boost level 6.
    EXPECT_NEAR(bought.GetSpeed() / (Driver::BASE_SPEED * bought.GetRushBoost()), Driver::RUN_SPEEDS[6], 0.01f);
    game.Release(HoldGame::Road());
    game.Game().StepFrames(1);
    EXPECT_NEAR(bought.GetSpeed() / (Driver::BASE_SPEED * bought.GetRushBoost()), 1.0f, 0.01f);
}

TEST(Boost, ReleasingBeforeTheGaugeIsEmptyRefillsAtOnceAndAFullGaugeFadesOut) {
    HoldGame game(LEGACY);
    game.Press(HoldGame::Road());
    game.Game().StepSeconds(1.0);
    game.Release(HoldGame::Road());
    const float left = game.Boost().GetFuel();
    game.Game().StepSeconds(0.2);
    // At 1.85 a second, 0.2 s bring about 0.37 units. With the delay of an empty gauge nothing
    // would have come back yet.
    EXPECT_GT(game.Boost().GetFuel(), left + 0.3f);
    while (game.Boost().GetFuel() < BoostManager::MAX_FUEL) {
        game.Game().StepFrames(1);
    }
    game.Game().StepSeconds(1.9);
    EXPECT_FLOAT_EQ(game.buttons.Screen().boostImage->alpha, 1.0f);  // two seconds full before it fades
    // 56 frames are about 0.93 s. Added to the 1.9 s above, that is some 0.83 s past the
    // two-second wait, where the gauge is half faded.
    game.Game().StepFrames(56);
    EXPECT_NEAR(game.buttons.Screen().boostImage->alpha, 0.5f, 0.05f);
    game.Game().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(game.buttons.Screen().boostImage->alpha, 0.0f);
    game.Press(HoldGame::Road());
    // A new press brings the gauge back at full strength, with no fade in.
    game.Game().StepFrames(1);
    EXPECT_FLOAT_EQ(game.buttons.Screen().boostImage->alpha, 1.0f);
}

TEST(Boost, NothingMovesWhileTheTimeScaleIsZero) {
    HoldGame game(LEGACY);
    game.Boost().EnableUnlimitedBoostFor(20.0f);
    game.Game().StepFrames(2);
    const float unlimited = game.Boost().GetUnlimitedRemaining();
    engine::Time::SetTimeScale(0.0f);
    // Frames still run at a time scale of zero, but the remaining time must not move and the boost
    // must not end.
    game.Game().StepSeconds(3.0);
    EXPECT_FLOAT_EQ(game.Boost().GetUnlimitedRemaining(), unlimited);
    EXPECT_TRUE(game.Boost().GetRunning());
    engine::Time::SetTimeScale(1.0f);
    // 25 s outlast the grant of 20, so the countdown does go on once the scale is back at 1.
    game.Game().StepSeconds(25.0);
    EXPECT_FALSE(game.Boost().GetRunning());

    game.Press(HoldGame::Road());
    game.Game().StepSeconds(0.5);
    // The finger stays down through the second freeze, so this covers the burning of fuel, where
    // the first half covered the unlimited time.
    const float fuel = game.Boost().GetFuel();
    engine::Time::SetTimeScale(0.0f);
    game.Game().StepSeconds(3.0);
    EXPECT_FLOAT_EQ(game.Boost().GetFuel(), fuel);
    // The scale is set through a static call and is not tied to this game, so the test sets it
    // back to 1.
    engine::Time::SetTimeScale(1.0f);
}

TEST(Boost, UnlimitedGrantsAddUpAndCarryOverTheMapChangeAndTheRelaunch) {
    HoldGame game(LEGACY);
    game.Boost().EnableUnlimitedBoostFor(60.0f);
    game.Boost().EnableUnlimitedBoostFor(60.0f);
    // The second grant adds to the first, 60 + 60, and does not restart it.
    EXPECT_NEAR(game.Boost().GetUnlimitedRemaining(), 120.0f, 0.01f);
    game.Game().StepSeconds(10.0);
    EXPECT_TRUE(game.Train().IsBoosting());
    EXPECT_FLOAT_EQ(game.Boost().GetFuel(), BoostManager::MAX_FUEL);  // no fuel used

    game.Game().GetSystem().Reset();
    game.Game().StepFrames(2);
    // 120 less the 10 s played. The tolerance covers the two frames stepped after the reset.
    EXPECT_NEAR(game.Boost().GetUnlimitedRemaining(), 110.0f, 0.1f);
    EXPECT_TRUE(game.Train().IsBoosting());

    game.Game().StepSeconds(80.0);
    game.Game().Restart();
    game.Game().StepFrames(3);
    // 110 less 80 s leaves 30, which must come back after the restart. The tolerance takes in the
    // frames stepped around the reset and the restart.
    EXPECT_NEAR(game.Boost().GetUnlimitedRemaining(), 30.0f, 0.2f);
    EXPECT_TRUE(game.Train().IsBoosting());
    game.Game().StepSeconds(31.0);
    EXPECT_FALSE(game.Train().IsBoosting());
}

TEST(Boost, AGoldRushGildsTheTrainRaisesTheIncomeAndIsRestoredOnTheNextMap) {
    HoldGame game(LEGACY);
    // Looks the drivers up at each call, so after the Reset it counts the hearts of the new map. A
    // heart without a generator counts as not gilded.
    const auto gilded = [&game] {
        int count = 0;
        for (const auto& driver : game.Train().GetDrivers()) {
            count += driver->generator && driver->generator->goldParticles->IsPlaying() ? 1 : 0;
        }
        return count;
    };
    int stops = 0;
    game.Game().Subscribe("onGoldRushStop", [&stops] { ++stops; });
    // This reference is used again after the Reset, unlike the boost manager and the train,
    // because it comes from the game screen and not from the map.
    MoneyManager& money = *game.buttons.Screen().moneyManager;
    game.Boost().SetGoldRush(30.0f);
    game.Game().StepSeconds(5.0);
    EXPECT_TRUE(money.IsInGoldRush());
    EXPECT_TRUE(game.Train().IsBoosting());
    // 5 of 30 s have gone, so the bar stands at 25/30, about 0.83.
    EXPECT_NEAR(game.buttons.Screen().goldRushFillBar->fillAmount, 25.0f / 30.0f, 0.01f);

    EXPECT_EQ(gilded(), 3);
    game.Game().GetSystem().Reset();  // the next copy of the map restores both
    game.Game().StepFrames(2);
    EXPECT_EQ(gilded(), 3);  // its hearts listened before the rush was restored
    EXPECT_TRUE(game.Boost().IsInGoldRush());
    EXPECT_NEAR(game.Boost().GetGoldRushFuel(), 25.0f, 0.1f);
    EXPECT_TRUE(money.IsInGoldRush());
    EXPECT_TRUE(game.Train().IsBoosting());
    // The 25 s carried over count as the whole length on the new map, so the bar starts full again
    // and not at 0.83.
    EXPECT_NEAR(game.buttons.Screen().goldRushFillBar->fillAmount, 1.0f, 0.01f);  // its new full length

    game.Game().StepSeconds(26.0);
    EXPECT_FALSE(game.Boost().IsInGoldRush());
    EXPECT_FALSE(money.IsInGoldRush());
    EXPECT_FALSE(game.Train().IsBoosting());
    EXPECT_EQ(gilded(), 0);
    // Just the running out raises the stop event. A stop raised by the map change as well would
    // make it 2.
    EXPECT_EQ(stops, 1);
}

// On a button or on the bar between the buttons: the press is on the interface.
TEST(Boost, APressOnAButtonIsNoHold) {
    struct Case {
        const char* sample;
        bool holdsOnceOverTheRoad;  // the older hold starts when the finger moves off the interface
        bool betweenTheButtons;
    };
    for (const Case c : {Case{LEGACY, true, false}, Case{CAMERA_PAN, false, false}, Case{LEGACY, true, true},
                         Case{CAMERA_PAN, false, true}}) {
        SCOPED_TRACE(std::string(c.sample) + (c.betweenTheButtons ? ", between the buttons" : ", on ADD"));
        HoldGame game(c.sample);
        engine::Vec2 at =
            engine::RectTransformUtility::GetScreenCenter(*game.buttons.Add().GetGameObject().GetRectTransform());
        if (c.betweenTheButtons) {
            // Only x moves to the middle and y stays at the height of the add button, so the point
            // falls on the bar between the buttons.
            at.x = static_cast<float>(engine::Screen::width()) * 0.5f;
            const engine::Graphic* hit = engine::EventSystem::RaycastScreen(at);
            // Makes sure that the point hits the bar. Over bare road the press would start a hold
            // and the case would test something else.
            ASSERT_NE(hit, nullptr);
            ASSERT_EQ(hit->GetGameObject().GetName(), "BottomBar");
        }
        game.Press(at);
        game.Game().StepSeconds(0.5);
        EXPECT_FALSE(HoldGame::player().isHolding);
        EXPECT_FALSE(game.Boost().GetRunning());
        // The finger has not been lifted. The older mode takes up the hold here, while the camera
        // mode ignores a touch that began on the interface.
        game.Move(HoldGame::Road());
        game.Game().StepSeconds(0.5);
        EXPECT_EQ(HoldGame::player().isHolding, c.holdsOnceOverTheRoad);
        game.Release(HoldGame::Road());
        // Two entries are the start and the end of the late hold. None means that the release was
        // not reported either.
        EXPECT_EQ(game.holds.size(), c.holdsOnceOverTheRoad ? 2u : 0u);
    }
}

TEST(TouchInput, AStillPressBecomesAHoldAfterItsChargeTimeAndAMoveBeforeItAPan) {
    HoldGame game(CAMERA_PAN);
    ASSERT_TRUE(HoldGame::player().UsesCameraPan());
    const engine::Vec2 road = HoldGame::Road();
    game.Press(road);
    game.Game().StepSeconds(0.1);
    // With the frame of the press about 0.12 s have passed and the touch is still undecided. The
    // next step brings it to about 0.18 s, past the charge time.
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Pending);
    game.Game().StepSeconds(0.06);
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Boosting);
    EXPECT_TRUE(game.Boost().GetRunning());
    game.Move(road + engine::Vec2{200.0f, 0.0f});  // a hold never turns into a pan
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Boosting);
    game.Release(road);
    EXPECT_EQ(game.holds, (std::vector<bool>{true, false}));

    game.Press(road);
    game.Game().StepSeconds(0.1);
    game.Move(road + engine::Vec2{17.0f, 0.0f});  // 17 dp at 160 dpi
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Panning);
    game.Game().StepSeconds(1.0);
    // A pan stays a pan: resting for a full second, far longer than the charge time, does not turn
    // it into a hold.
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Panning);
    game.Release(road);
    // Still the two entries of the first touch, so the pan reported no hold at all.
    EXPECT_EQ(game.holds.size(), 2u);

    game.Press(road);
    game.Move(road + engine::Vec2{15.0f, 0.0f});  // within the threshold
    // A shift of 15 pixels stays under the 16 pixel threshold and does not cancel the charge.
    game.Game().StepSeconds(0.2);
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::Boosting);
    game.Release(road);
}

TEST(TouchInput, ASecondFingerEndsTheHoldOnceAndAMapBuildDropsItSilently) {
    HoldGame game(CAMERA_PAN);
    const engine::Vec2 road = HoldGame::Road();
    game.Press(road);
    game.Game().StepSeconds(0.3);
    // Finger 1 lands while finger 0 is holding, which ends the hold.
    game.Press(road + engine::Vec2{300.0f, 0.0f}, 1);
    game.Game().StepSeconds(0.3);
    game.Release(road + engine::Vec2{300.0f, 0.0f}, 1);
    game.Game().StepSeconds(0.5);  // the first finger rests: no new hold without a new touch
    // A single false, although two things could have sent it: the second finger landing and its
    // lifting.
    EXPECT_EQ(game.holds, (std::vector<bool>{true, false}));
    EXPECT_EQ(HoldGame::player().GetMode(), Player::TouchMode::None);
    game.Release(road);

    game.Press(road);
    game.Game().StepSeconds(0.3);
    ASSERT_TRUE(HoldGame::player().isHolding);
    game.Game().GetSystem().Reset();
    EXPECT_FALSE(HoldGame::player().isHolding);
    game.Release(road);
    game.Game().StepFrames(3);
    // The last true has no false after it. A map build clears isHolding without telling the
    // listeners, and the later release adds nothing, so a listener must reset itself on a new map.
    EXPECT_EQ(game.holds, (std::vector<bool>{true, false, true}));
}

TEST(TouchInput, ADragPansTheCameraUntilFiveSecondsAfterItAndTheKeysZoom) {
    HoldGame game(CAMERA_PAN);
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    const engine::Vec2 end = game.DragAcrossRoad();
    EXPECT_NE(camera.GetPanOffset(), engine::Vec3{});
    game.Release(end);
    EXPECT_TRUE(game.holds.empty());
    // With the frame of the release this is just under five seconds, so the offset still holds.
    // The 0.3 s below pass the limit and the camera goes back.
    game.Game().StepSeconds(4.8);
    EXPECT_NE(camera.GetPanOffset(), engine::Vec3{});
    game.Game().StepSeconds(0.3);
    EXPECT_EQ(camera.GetPanOffset(), engine::Vec3{});

    const float wide = camera.CurrentZoomValue();
    engine::Input::InjectKey(engine::KeyCode::T, true);
    game.Game().StepFrames(10);
    engine::Input::InjectKey(engine::KeyCode::T, false);
    game.Game().StepFrames(1);
    // The zoom value is a field of view, so a smaller value means closer.
    EXPECT_LT(camera.CurrentZoomValue(), wide);
}

TEST(TouchInput, AMapBuildForgetsTheHandFraming) {
    HoldGame game(CAMERA_PAN);
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    const engine::Vec2 end = game.DragAcrossRoad();
    game.Release(end);
    // Adds a manual zoom to the pan, so that the Reset has both kinds of hand framing to forget.
    camera.Zoom(100.0f);
    ASSERT_NE(camera.GetPanOffset(), engine::Vec3{});
    game.Game().GetSystem().Reset();
    EXPECT_EQ(camera.GetPanOffset(), engine::Vec3{});
    EXPECT_FALSE(camera.IsManualZoom());
    EXPECT_FLOAT_EQ(camera.CurrentZoomValue(), camera.FollowFieldOfView());
}

TEST(TouchInput, LegacyHoldLastsWhileTheFingerRests) {
    HoldGame game(LEGACY);
    game.Press(HoldGame::Road());
    game.Game().StepSeconds(1.0);
    // No pointer event arrives during this second, so the hold does not depend on the finger
    // moving.
    EXPECT_TRUE(HoldGame::player().isHolding);
    game.Release(HoldGame::Road());
    EXPECT_EQ(game.holds, (std::vector<bool>{true, false}));
}

TEST(TouchInput, ThePanThresholdFollowsTheScreenDensity) {
    struct Case {
        float dpi;
        float pixels;
    };
    GameHarness game;  // the screen belongs to a running engine
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float dpi = engine::Screen::dpi();
    // The threshold is 16 pixels at 160 dpi and grows in proportion: 480 / 160 x 16 = 48. A
    // density of 0, from a screen that reports none, counts as 160.
    for (const Case c : {Case{480.0f, 48.0f}, Case{160.0f, 16.0f}, Case{0.0f, 16.0f}}) {
        engine::Screen::Set(width, height, c.dpi);
        EXPECT_FLOAT_EQ(Player::TapMoveThresholdPixels(), c.pixels) << c.dpi;
    }
    // The screen is set through static calls, so the old density is put back.
    engine::Screen::Set(width, height, dpi);
}

TEST(BoostButtonTest, UpgradesCostTheTableAndEarnARose) {
    ButtonGame game({{"MONEY", "100000"}, {"SAVED_DRIVERS", "0,0,0"}, {"CHECKPOINT_COUNT", "2"}});
    BoostButton& boost = *game.Screen().boostButton;
    EXPECT_EQ(ButtonGame::TextOf(boost.tPrice.Get()), "$750");
    // Read before the tap, so the check further down counts just the rose earned by the upgrade.
    const int roses = game.game.StoredInt("ROSES");
    game.Tap(*boost.button);
    EXPECT_EQ(game.game.StoredInt("BOOST_LEVEL"), 1);
    // The 24 comes from the road: three hearts of level 0 at 4 each make 12, times 2 spots. A
    // fifth of the way up the same sum, 24 x 5, gives the 120 added to 750.
    EXPECT_EQ(game.game.StoredString("BOOST_PRICE"), "870");  // 750 + 24 x 500 / 100
    EXPECT_EQ(game.StoredMoney(), "99250");
    EXPECT_EQ(game.game.StoredInt("ROSES"), roses + 1);
    EXPECT_EQ(ButtonGame::LastEvent("UPGRADE")->at("Cost"), "MONEY");
    game.game.StepFrames(2);
    EXPECT_FLOAT_EQ(game.game.GetSystem().map->boostManager->GetFuel(), BoostManager::MAX_FUEL);
    // The bar follows the new level at once: 1 x 7 + 150.
    EXPECT_FLOAT_EQ(game.Screen().boostFillBar->GetRectTransform()->sizeDelta.x, 157.0f);
}

TEST(BoostButtonTest, TheLastLevelShowsNoPriceAndTapsDoNothing) {
    ButtonGame game({{"MONEY", "100000000"}, {"BOOST_LEVEL", "9"}, {"SAVED_DRIVERS", "0"}});
    BoostButton& boost = *game.Screen().boostButton;
    // The label counts from 1, so the stored level 9 reads Lv.10.
    EXPECT_NE(ButtonGame::TextOf(boost.tLevel.Get()).find(" (Lv.10)"), std::string::npos);
    game.Tap(*boost.button);
    EXPECT_EQ(game.game.StoredInt("BOOST_LEVEL"), 10);
    EXPECT_EQ(ButtonGame::TextOf(boost.tPrice.Get()), "");
    // The lock here means that no level is left, since there is plenty of money.
    EXPECT_TRUE(ButtonGame::Shown(boost.shadowLock.Get()));
    // Taken after the upgrade to level 10, so the comparison below covers the second tap alone.
    const std::string money = game.StoredMoney();
    game.Tap(*boost.button);
    EXPECT_EQ(game.game.StoredInt("BOOST_LEVEL"), 10);
    EXPECT_EQ(game.StoredMoney(), money);
}

// A change of the money shows what the store holds at that moment, whoever wrote it since the last one.
TEST(BoostButtonTest, AMoneyChangeShowsThePriceAndLevelStoredSinceTheLastOne) {
    ButtonGame game({{"MONEY", "1000"}, {"SAVED_DRIVERS", "0"}});
    BoostButton& boost = *game.Screen().boostButton;
    MoneyManager& money = *boost.moneyManager;
    EXPECT_EQ(ButtonGame::TextOf(boost.tPrice.Get()), "$750");
    struct Case {
        const char* name;
        // Takes the store as an argument, so the lambdas below need no capture.
        std::function<void(DataManager&)> write;
        const char* price;
        bool locked;
        const char* level;
    };
    // The cases share one game, so each starts from what the last one stored. Money begins at 1000
    // and grows by 1 a case: 1500 and 2000 stay out of reach, while 900, 990 and the starting
    // price of 750 are covered.
    const std::vector<Case> cases = {
        {"a dearer price", [](DataManager& d) { d.SetString("BOOST_PRICE", "1500"); }, "$1.5k", true, "(Lv.1)"},
        {"the same text again", [](DataManager& d) { d.SetString("BOOST_PRICE", "1500"); }, "$1.5k", true, "(Lv.1)"},
        {"a cheaper one, spaced", [](DataManager& d) { d.SetString("BOOST_PRICE", " 900 "); }, "$900", false, "(Lv.1)"},
        {"an integer row", [](DataManager& d) { d.SetInt("BOOST_PRICE", 990); }, "$990", false, "(Lv.1)"},
        {"no price at all", [](DataManager& d) { d.RemoveKey("BOOST_PRICE"); }, "$750", false, "(Lv.1)"},
        {"a price where there was none", [](DataManager& d) { d.SetString("BOOST_PRICE", "2000"); }, "$2k", true,
         "(Lv.1)"},
        {"none again", [](DataManager& d) { d.RemoveKey("BOOST_PRICE"); }, "$750", false,
         "(Lv.1)"},
        {"a higher level", [](DataManager& d) { d.SetInt("BOOST_LEVEL", 4); }, "$750", false, "(Lv.5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(game.game.Data());
        // The write goes to the store without passing through the button; the coin then raises the
        // change that makes the button read the store again.
        money.EarnMoney(BigInteger(1));
        EXPECT_EQ(ButtonGame::TextOf(boost.tPrice.Get()), c.price);
        EXPECT_EQ(ButtonGame::Shown(boost.shadowLock.Get()), c.locked);
        // Looks for the level alone, because the label also carries the words of the current
        // language.
        EXPECT_NE(ButtonGame::TextOf(boost.tLevel.Get()).find(c.level), std::string::npos)
            << ButtonGame::TextOf(boost.tLevel.Get());
    }
}

TEST(BoostButtonTest, ShortMoneyWithoutAVideoLocksTheButton) {
    ButtonGame game({{"MONEY", "100"}, {"SAVED_DRIVERS", "0"}});
    BoostButton& boost = *game.Screen().boostButton;
    EXPECT_TRUE(ButtonGame::Shown(boost.shadowLock.Get()));
    EXPECT_TRUE(ButtonGame::Shown(boost.iconAd2.Get()));
    game.Tap(*boost.button);
    // 100 does not cover the first price of 750, so the tap leaves the level at 0.
    EXPECT_EQ(game.game.StoredInt("BOOST_LEVEL"), 0);
}

}  // namespace

TEST(TouchInput, TheMouseWheelAndAControlDragPinchTheCamera) {
    struct Case {
        float notches;
        float degrees;  // 0.05 degrees per pixel of spread, 60 pixels per notch
    };
    // One notch counts as 60 pixels of spread, and 60 x 0.05 = 3 degrees off the field of view.
    // Two notches the other way widen it by 6.
    for (const Case c : {Case{1.0f, -3.0f}, Case{-2.0f, 6.0f}}) {
        SCOPED_TRACE(c.notches);
        // A new game for each case, so that the manual zoom of one does not shift the starting
        // value of the next.
        HoldGame game(CAMERA_PAN);
        CameraBehaviour& camera = *BrisqBehaviour::cam();
        game.Game().StepSeconds(4.5);  // the introduction and the automatic zoom are over
        const float before = camera.CurrentZoomValue();
        engine::Input::InjectWheel(c.notches);
        game.Game().StepFrames(3);
        EXPECT_TRUE(camera.IsManualZoom());
        EXPECT_NEAR(camera.CurrentZoomValue(), before + c.degrees, 1e-3f);
        EXPECT_TRUE(game.holds.empty());
    }

    // with Control held, dragging away from the middle of the screen spreads the two fingers: zoom in
    HoldGame game(CAMERA_PAN);
    CameraBehaviour& camera = *BrisqBehaviour::cam();
    game.Game().StepSeconds(4.5);  // the introduction and the automatic zoom are over
    const float before = camera.CurrentZoomValue();
    const engine::Vec2 road = HoldGame::Road() + engine::Vec2{40.0f, 0.0f};
    // Control goes down before the press, so the touch is a pinch from its first frame and never
    // starts to charge a hold.
    engine::Input::InjectKey(engine::KeyCode::LeftControl, true);
    game.Press(road);
    game.Move(road + engine::Vec2{50.0f, 0.0f});
    // The second finger mirrors the first about the middle of the screen. Moving from 40 to 90
    // pixels away widens the spread from 80 to 180, and 100 pixels at 0.05 make 5 degrees.
    EXPECT_NEAR(camera.CurrentZoomValue(), before - 0.05f * 100.0f, 1e-3f);
    game.Release(road + engine::Vec2{50.0f, 0.0f});
    engine::Input::InjectKey(engine::KeyCode::LeftControl, false);
    game.Game().StepFrames(1);
    EXPECT_TRUE(game.holds.empty());
}
