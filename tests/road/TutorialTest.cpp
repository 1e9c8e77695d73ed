/*
 * Plays the first-run tutorial through real taps and presses, and checks the stored step, the
 * hand's destination and its gesture. Steps 0, 1 and 2 ask for a heart, a flirt and a hold; each
 * action stores the next step at once, while the hand returns only after a delay. Step 3 means the
 * first run is over, after which other hints may borrow the same hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "road/DriverManager.hpp"
#include "road/ExpandButton.hpp"
#include "road/Map.hpp"
#include "road/Player.hpp"
#include "road/Tutorial.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupManager.hpp"
#include "screens/PopupUnlocked.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

// Destinations of the hand, which during the first run are the same numbers as the stored step.
constexpr int ADD = 0;
constexpr int FLIRT = 1;
constexpr int HOLD = 2;

// A game in the older hold mode (a press on the road holds at once), with money and roses for the first steps.
struct TutorialGame {
    explicit TutorialGame(std::map<std::string, std::string> keys = {}) : buttons(WithDefaults(std::move(keys))) {
        buttons.game.StepFrames(12);  // the game screen starts the stored step ten frames after its first
    }
    // emplace leaves an existing key alone, so a value passed in by a test wins over the default
    // here.
    static std::map<std::string, std::string> WithDefaults(std::map<std::string, std::string> keys) {
        keys.emplace("VX_PLAYER_SAMPLE1", "1-control");
        keys.emplace("MONEY", "100000");
        keys.emplace("ROSES", "100");
        // the merge and expand hints would take the hand at the second heart
        keys.emplace("FIRST_MERGE", "1");
        keys.emplace("FIRST_EXPAND", "1");
        return keys;
    }

    Tutorial& Hand() { return *buttons.Screen().tutorial; }
    std::string Gesture() {
        return Hand().hand->GetGameObject().GetComponentInChildren<engine::Animator>(true)->GetCurrentStateName();
    }
    bool HoldHintShown() { return Hand().holdT->IsActiveSelf(); }
    // Reads the store and not the tutorial object, so each check of the step also proves that it
    // was saved.
    int Step() { return buttons.game.StoredInt(Tutorial::TUTORIAL_INDEX); }
    // Presses the road for `seconds` of game time and lets go.
    void HoldRoad(double seconds) {
        const engine::Vec2 road{static_cast<float>(engine::Screen::width()) * 0.5f,
                                static_cast<float>(engine::Screen::height()) * 0.4f};
        engine::Input::InjectPointer(engine::PointerAction::Press, road, 0);
        buttons.game.StepSeconds(seconds);
        engine::Input::InjectPointer(engine::PointerAction::Release, road, 0);
        // One more frame lets the game take in the release before the caller checks anything.
        buttons.game.StepFrames(1);
    }
    void ExpectPointsAt(int destination, const char* gesture) {
        EXPECT_TRUE(Hand().IsShown());
        EXPECT_EQ(Hand().GetDestination(), destination);
        EXPECT_EQ(Gesture(), gesture);
    }

    ButtonGame buttons;
};

}  // namespace

// The waits bracket each delay from both sides: the flirt hand is still hidden 1.4 s after the tap
// and shown 0.15 s later, the hold hand hidden at 2.65 s and shown 0.15 s later.
TEST(Tutorial, NewGameWalksThroughAddFlirtAndHoldEachOnItsActionAndDelay) {
    TutorialGame g;
    g.ExpectPointsAt(ADD, "HandTap");
    EXPECT_FALSE(g.HoldHintShown());
    g.buttons.game.StepSeconds(3.0);
    EXPECT_EQ(g.Step(), 0);  // waiting alone does not advance

    g.buttons.TapAdd();
    EXPECT_EQ(g.Step(), 1);
    EXPECT_FALSE(g.Hand().IsShown());
    g.buttons.game.StepSeconds(1.4);
    EXPECT_FALSE(g.Hand().IsShown());
    g.buttons.game.StepSeconds(0.15);
    g.ExpectPointsAt(FLIRT, "HandTap");
    // The hand already points at the flirt button here, so a step that advanced on just any tap
    // would show up as 2.
    g.buttons.TapAdd();  // another heart is not the flirt step's action
    EXPECT_EQ(g.Step(), 1);

    g.buttons.TapFlirt();
    EXPECT_EQ(g.Step(), 2);
    EXPECT_FALSE(g.Hand().IsShown());
    g.buttons.game.StepSeconds(2.65);
    EXPECT_FALSE(g.Hand().IsShown());
    g.buttons.game.StepSeconds(0.15);
    g.ExpectPointsAt(HOLD, "HandHold");
    EXPECT_TRUE(g.HoldHintShown());

    g.HoldRoad(1.1);
    EXPECT_EQ(g.Step(), 3);
    EXPECT_FALSE(g.Hand().IsShown());
    EXPECT_FALSE(g.HoldHintShown());
}

// Three seconds is about twice the delay before the flirt hand, so a wait that ran on real time
// would show it while the scale is zero. Once the scale is back at one, the full delay still has
// to pass.
TEST(Tutorial, TheDelaysBetweenStepsStandStillAtTimeScaleZero) {
    TutorialGame g;
    g.buttons.TapAdd();
    engine::Time::SetTimeScale(0.0f);
    g.buttons.game.StepSeconds(3.0);
    EXPECT_FALSE(g.Hand().IsShown());
    engine::Time::SetTimeScale(1.0f);
    g.buttons.game.StepSeconds(1.6);
    g.ExpectPointsAt(FLIRT, "HandTap");
}

TEST(Tutorial, TheHoldStepCompletesOnlyAfterMoreThanASecondHeldInTotal) {
    struct Case {
        std::vector<double> holds;
        int step;
    };
    // The totals are 0.6, 1.2, 0.9 and 1.1 s. Only the second and fourth pass one second, and the
    // second does so with two holds that are each too short alone.
    for (const Case& c : {Case{{0.6}, 2}, Case{{0.6, 0.6}, 3}, Case{{0.3, 0.3, 0.3}, 2}, Case{{1.1}, 3}}) {
        SCOPED_TRACE(c.holds.size());
        // Starting at the stored step 2 skips the add and flirt steps, so the hand points at the
        // road as soon as the constructor's frames have run.
        TutorialGame g({{"TUTORIAL_INDEX", "2"}, {"SAVED_DRIVERS", "0,0"}});
        g.ExpectPointsAt(HOLD, "HandHold");
        for (const double seconds : c.holds) {
            g.HoldRoad(seconds);
            g.buttons.game.StepSeconds(0.5);  // the time between holds counts for nothing
        }
        EXPECT_EQ(g.Step(), c.step);
        EXPECT_EQ(g.Hand().IsShown(), c.step == 2);
        EXPECT_EQ(g.HoldHintShown(), c.step == 2);
    }
}

// The map is replaced while the hold step is waiting, so the step must count a press made on the
// new map's road.
TEST(Tutorial, TheHoldStepStillCompletesAfterAMapChange) {
    TutorialGame g({{"TUTORIAL_INDEX", "2"}, {"SAVED_DRIVERS", "0,0"}});
    g.buttons.game.GetSystem().map->NextMap();
    g.buttons.game.StepSeconds(2.5);
    g.buttons.Tap(*BrisqBehaviour::popupManager()->popupUnlocked->bClose);  // the new map's unlock panel
    g.HoldRoad(1.1);
    EXPECT_EQ(g.Step(), 3);
    EXPECT_FALSE(g.Hand().IsShown());
}

// The flirt step asks for a spot and the save already has one, so the constructor's twelve frames
// are enough to store step 2. The hold hand still waits out its usual delay.
TEST(Tutorial, ARestartWithASpotPlacedCompletesTheFlirtStepAtOnce) {
    TutorialGame g({{"TUTORIAL_INDEX", "1"}, {"CHECKPOINT_COUNT", "1"}, {"SAVED_DRIVERS", "0"}});
    EXPECT_EQ(g.Step(), 2);
    EXPECT_FALSE(g.Hand().IsShown());
    g.buttons.game.StepSeconds(2.8);
    g.ExpectPointsAt(HOLD, "HandHold");
}

TEST(Tutorial, OtherHintsShareTheOneHandAndTheLastCallWins) {
    // Step 3 keeps the first run from showing the hand by itself, so whatever appears below comes
    // from the explicit calls.
    TutorialGame g({{"TUTORIAL_INDEX", "3"}, {"SAVED_DRIVERS", "0"}});
    EXPECT_FALSE(g.Hand().IsShown());
    Tutorial& hand = g.Hand();
    hand.LaunchTutorial(DriverManager::MERGE_BUTTON_DESTINATION_INDEX);
    // No frame passes between the two launches, so the second must replace the first one's
    // destination directly.
    hand.LaunchTutorial(ExpandButton::EXPAND_BUTTON_DESTINATION_INDEX);
    g.ExpectPointsAt(ExpandButton::EXPAND_BUTTON_DESTINATION_INDEX, "HandTap");
    hand.StopTutorial();
    EXPECT_FALSE(hand.IsShown());
    hand.LaunchTutorial(MenuGame::FLIRTBOOK_BUTTON_DESTINATION_INDEX);
    g.ExpectPointsAt(MenuGame::FLIRTBOOK_BUTTON_DESTINATION_INDEX, "HandTap");
    hand.RefreshTutorial();  // the first run is over: it hides whatever hint shows
    EXPECT_FALSE(hand.IsShown());
    hand.LaunchTutorial(99);  // no such destination: the hand stays as it is
    EXPECT_FALSE(hand.IsShown());
}
