/*
 * Drives the popup manager through stepped time and checks its three outputs: a stack of
 * short-lived bubbles, a single alert that stays or times out, and unlock panels shown one after
 * another. Time moves only by the steps a test asks for, so an element's age is the sum of the
 * steps since its launch. The small helpers read the live objects at each call, which keeps them
 * valid when a test builds a new harness for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "screens/PopupUnlocked.hpp"
#include "screens/PopupBloc.hpp"
#include "screens/PopupManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

PopupManager& Popups() { return *BrisqBehaviour::popupManager(); }

// The bubbles under the message stack, in the order they were first made.
std::vector<PopupBloc*> Bubbles() {
    // Takes in hidden bubbles as well as shown ones, so an index keeps meaning the same bubble
    // after it has shrunk away. The pointers are borrowed from the scene and end with the harness.
    std::vector<PopupBloc*> bubbles;
    for (const auto& child : Popups().messageParent->GetGameObject().GetChildren()) {
        bubbles.push_back(child->GetComponent<PopupBloc>());
    }
    return bubbles;
}

// The vertical scale serves as the height: 0 is flat and 1 is full size, with the growing and
// shrinking in between.
float Height(const PopupBloc& bloc) { return bloc.GetTransform().GetLocalScale().y; }
bool Shown(const PopupBloc& bloc) { return bloc.GetGameObject().IsActiveSelf(); }

// The second bubble is launched one second after the first, so it is one second younger at each
// check. That is how the test tells separate clocks from a shared one.
TEST(PopupManager, BubblesGrowStayAndShrinkEachOnItsOwnClock) {
    GameHarness game;
    game.StepFrames(1);
    Popups().LaunchPopup("Connected", engine::Color{0, 1, 0, 1});
    game.StepSeconds(1.0);
    Popups().LaunchPopup("No internet", engine::Color{1, 0, 0, 1});
    std::vector<PopupBloc*> bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->text->text, "Connected");
    EXPECT_EQ(bubbles[0]->text->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(bubbles[1]->text->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(Height(*bubbles[0]), 1.0f);
    EXPECT_FLOAT_EQ(Height(*bubbles[1]), 0.0f);  // grows from flat

    game.StepSeconds(0.3);  // 1.3 s and 0.3 s old
    EXPECT_FLOAT_EQ(Height(*bubbles[1]), 1.0f);
    game.StepSeconds(2.65);  // 3.95 s: the first still full height
    EXPECT_FLOAT_EQ(Height(*bubbles[0]), 1.0f);
    game.StepSeconds(0.6);  // 4.55 s: the first shrinks, the second is still full
    EXPECT_GT(Height(*bubbles[0]), 0.0f);
    EXPECT_LT(Height(*bubbles[0]), 1.0f);
    EXPECT_FLOAT_EQ(Height(*bubbles[1]), 1.0f);
    game.StepSeconds(0.5);  // 5.05 s
    EXPECT_FALSE(Shown(*bubbles[0]));
    EXPECT_TRUE(Shown(*bubbles[1]));
    // The second bubble is now 5.05 s old, the same age at which the first was found hidden.
    game.StepSeconds(1.0);
    EXPECT_FALSE(Shown(*bubbles[1]));
}

TEST(PopupManager, BubbleWithoutColourIsDarkGreyAndHasNoIcon) {
    GameHarness game;
    game.StepFrames(1);
    Popups().LaunchPopup("ROSES +5");
    PopupBloc& bubble = *Bubbles().at(0);
    EXPECT_EQ(bubble.text->color, PopupManager::DEFAULT_TEXT_COLOR);
    EXPECT_FALSE(bubble.image->GetGameObject().IsActiveSelf());
    // The empty optional keeps the default colour while still passing a sprite. The first bubble
    // is still up at this point, so this launch makes a second one at index 1.
    Popups().LaunchPopup("HEART +2", std::nullopt, BrisqBehaviour::assetsManager()->GetSprite("BookIcon"));
    EXPECT_TRUE(Bubbles().at(1)->image->GetGameObject().IsActiveSelf());
}

TEST(PopupManager, BubblesAreReusedOnlyOnceTheyHaveShrunk) {
    GameHarness game;
    game.StepFrames(1);
    // At the tenth launch the first bubble is only 9 x 0.4 = 3.6 s old and still showing, so none
    // can be reused and the pool has to reach ten.
    for (int i = 0; i < 10; ++i) {
        Popups().LaunchPopup("Connecting...", engine::Color{0.5f, 0.5f, 0.5f, 1});
        game.StepSeconds(0.4);
    }
    EXPECT_EQ(BrisqBehaviour::assetsManager()->PoolSize("UI", "PopupBloc"), 10u);
    // The newest bubble was 0.4 s old before this step and is 5.5 s old after it, past the five
    // seconds or so that a bubble lives.
    game.StepSeconds(5.1);
    for (const PopupBloc* bubble : Bubbles()) {
        EXPECT_FALSE(Shown(*bubble));
    }
    for (int i = 0; i < 3; ++i) {
        Popups().LaunchPopup("Connected", engine::Color{0, 1, 0, 1});
    }
    EXPECT_EQ(BrisqBehaviour::assetsManager()->PoolSize("UI", "PopupBloc"), 10u);
    game.StepSeconds(0.3);
    int grown = 0;
    for (const PopupBloc* bubble : Bubbles()) {
        // The height is compared exactly, so a reused bubble counts only when its growth has ended
        // at precisely 1.
        grown += Shown(*bubble) && Height(*bubble) == 1.0f ? 1 : 0;
    }
    EXPECT_EQ(grown, 3);  // a reused bubble grows again and lives its full time
    // The three are now 0.3 + 3.6 = 3.9 s old, an age at which a new bubble is still at full
    // height. One that kept its earlier age would be gone by now.
    game.StepSeconds(3.6);
    for (const PopupBloc* bubble : Bubbles()) {
        // Ties the two states together: a shown bubble must be at full height, and a hidden one
        // must have been left flat.
        EXPECT_FLOAT_EQ(Height(*bubble), Shown(*bubble) ? 1.0f : 0.0f);
    }
}

bool AlertShown() { return Popups().alertBloc->IsActiveSelf(); }
float BackAlpha() { return Popups().alertBack->color.a; }

TEST(PopupManager, AlertFadesInPulsesAndStaysUntilClosed) {
    GameHarness game;
    game.StepFrames(1);
    // A delay of 0 means no timed stop, not an immediate one: the alert is still up more than half
    // a minute later.
    Popups().LaunchAlert("REBIRTH REQUIRED", 0.0f);
    EXPECT_TRUE(AlertShown());
    EXPECT_EQ(Popups().alertMessage->text, "REBIRTH REQUIRED");
    EXPECT_FLOAT_EQ(BackAlpha(), 0.0f);
    game.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(BackAlpha(), PopupManager::ALERT_BACK_ALPHA);
    // One second after the launch the message is back at full opacity, the top of its pulse, so
    // the lowest value collected below starts from 1.
    game.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(Popups().alertMessage->color.a, 1.0f);
    EXPECT_EQ(Popups().alertMessage->color.r, 1.0f);
    float lowest = 1.0f;
    for (int i = 0; i < 120; ++i) {
        game.StepFrames(1);
        lowest = std::min(lowest, Popups().alertMessage->color.a);
        // The back's opacity is also the lower limit of the message's pulse. The small allowance
        // absorbs rounding at the bottom of the swing.
        EXPECT_GE(Popups().alertMessage->color.a, PopupManager::ALERT_BACK_ALPHA - 1e-6f);
    }
    EXPECT_LT(lowest, 0.97f);  // it pulses
    game.StepSeconds(30.0);
    EXPECT_TRUE(AlertShown());

    game.Tap(*Popups().bClose);
    EXPECT_FALSE(AlertShown());  // at once, no fade
}

// The delay is when the fade-out begins, not when the alert is gone. With 3.0 s it is fading at
// 3.05 s, still active at 4.85 s and hidden by 5.15 s.
TEST(PopupManager, TimedAlertFadesOutAndHides) {
    GameHarness game;
    game.StepFrames(1);
    Popups().LaunchAlert("ALERT", 3.0f);
    game.StepSeconds(3.05);
    EXPECT_TRUE(AlertShown());
    EXPECT_LT(BackAlpha(), PopupManager::ALERT_BACK_ALPHA);  // fading out
    game.StepSeconds(1.8);
    EXPECT_TRUE(AlertShown());
    game.StepSeconds(0.3);  // 5.15 s after the launch
    EXPECT_FALSE(AlertShown());
}

// Launching a second alert has to cancel whatever is left of the first. In one case the old stop
// is due a second later, at 3.0 s; in the other it passed at 1.0 s and its fade-out is under way.
TEST(PopupManager, AnOldTimerNeverStopsANewerAlert) {
    struct Case {
        const char* name;
        float firstDelay;
        double secondAt;  // seconds after the first launch
    };
    for (const Case c : {Case{"before its stop", 3.0f, 2.0}, Case{"while it fades out", 1.0f, 2.0}}) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.StepFrames(1);
        Popups().LaunchAlert("FIRST", c.firstDelay);
        game.StepSeconds(c.secondAt);
        Popups().LaunchAlert("SECOND", 0.0f);
        EXPECT_FLOAT_EQ(BackAlpha(), 0.0f);  // the fade-in starts again from transparent
        // Ten seconds outlast the old stop and its fade in both cases, so a leftover timer would
        // have hidden or dimmed the second alert by now.
        game.StepSeconds(10.0);
        EXPECT_TRUE(AlertShown());
        EXPECT_EQ(Popups().alertMessage->text, "SECOND");
        EXPECT_FLOAT_EQ(BackAlpha(), PopupManager::ALERT_BACK_ALPHA);
    }
}

TEST(PopupManager, ClosingTheAlertCancelsItsTimedStop) {
    GameHarness game;
    game.StepFrames(1);
    Popups().LaunchAlert("FIRST", 3.0f);
    game.StepSeconds(1.0);
    game.Tap(*Popups().bClose);
    Popups().LaunchAlert("SECOND", 0.0f);
    // The first alert's stop was due two seconds after it was closed. Eight seconds carry the
    // second alert well past that moment and the fade that would follow.
    game.StepSeconds(8.0);
    EXPECT_TRUE(AlertShown());
    EXPECT_FLOAT_EQ(BackAlpha(), PopupManager::ALERT_BACK_ALPHA);
}

TEST(PopupManager, UnlockPanelsWaitTheirTurnAndEachCloseActionRunsOnce) {
    GameHarness game;
    game.StepFrames(1);
    PopupUnlocked& panel = *Popups().popupUnlocked;
    // The test does not fix which waiting panel comes next. It therefore looks the expected
    // message up by the title on show.
    const std::map<std::string, std::string> messages{{"FIRST", "ONE"}, {"SECOND", "TWO"}, {"THIRD", "THREE"}};
    std::map<std::string, int> closed;
    const engine::Sprite book = BrisqBehaviour::assetsManager()->GetSprite("BookIcon");
    Popups().DisplayUnlock("FIRST", "ONE", "BookIcon", [&closed] { ++closed["FIRST"]; });
    // An icon may be given by name, as here, or as a sprite, as in the next call. This name has no
    // sprite, yet the panel must still appear.
    Popups().DisplayUnlock("SECOND", "TWO", "NoSuchIcon", [&closed] { ++closed["SECOND"]; });
    Popups().DisplayUnlock("THIRD", "THREE", book, [&closed] { ++closed["THIRD"]; });
    ASSERT_TRUE(panel.GetGameObject().IsActiveSelf());
    EXPECT_EQ(panel.tTitle->text, "FIRST");
    EXPECT_EQ(panel.image->sprite, book);
    game.StepSeconds(2.0);
    EXPECT_EQ(panel.tTitle->text, "FIRST");  // the others wait while it is open

    std::set<std::string> shown{"FIRST"};
    for (int turn = 1; turn < 3; ++turn) {
        game.Tap(*panel.bClose);
        // The map holds one entry for each title closed, so its size equals the number of panels
        // closed so far. Running an action twice would only show in the exact counts compared at
        // the end.
        EXPECT_EQ(static_cast<int>(closed.size()), turn);
        game.StepFrames(1);
        ASSERT_TRUE(panel.GetGameObject().IsActiveSelf());
        const std::string title = panel.tTitle->text;
        EXPECT_TRUE(shown.insert(title).second) << title << " shown twice";
        EXPECT_EQ(panel.tMessage->text, messages.at(title));
        EXPECT_EQ(static_cast<bool>(panel.image->sprite), title != "SECOND");  // an unknown icon shows none
    }
    game.Tap(*panel.bClose);
    // Three frames leave time for a wrongly kept entry to open the panel again, since a waiting
    // one appears within one frame of a close.
    game.StepFrames(3);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
    EXPECT_EQ(closed, (std::map<std::string, int>{{"FIRST", 1}, {"SECOND", 1}, {"THIRD", 1}}));

    panel.Hide();  // closing again, with no new launch, runs nothing
    EXPECT_EQ(closed, (std::map<std::string, int>{{"FIRST", 1}, {"SECOND", 1}, {"THIRD", 1}}));
}

}  // namespace
