/*
 * Follows the rating panel from its first appearance to the store's own dialog and the thanks that
 * come after. One group of tests works on the panel, where a tapped star leads to the store or
 * straight to the thanks; another launches the store flow directly; the last checks when the game
 * shows the panel by itself. They share the stored REVIEW_DONE flag, which marks the end of a
 * review and keeps the panel from coming back on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuReview.hpp"
#include "screens/ThanksPopup.hpp"
#include "services/review/StoreReview.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/ReviewPopup.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

GameHarness::Options OnMap(int map, int reviewDone = 0) {
    GameHarness::Options options;
    options.seedStore = [map, reviewDone](engine::PreferenceStore& store) {
        store.SetInt("MAP", map);
        // A 0 leaves the key out of the store altogether. The tests ask whether the key exists,
        // and a stored 0 could be taken for a finished review.
        if (reviewDone != 0) {
            store.SetInt("REVIEW_DONE", reviewDone);
        }
    };
    return options;
}

// The game with the review panel shown and its first frame run.
struct ReviewGame {
    // The game starts on map 0, where the panel does not come up by itself, so the display below
    // is the one that the tests observe.
    ReviewGame() : game(OnMap(0)) {
        game.StepFrames(3);
        Panel().Display();
        game.StepFrames(1);
    }
    // The screen holds the panel as its base menu type. The cast is unchecked and relies on the
    // object being a MenuReview.
    MenuReview& Panel() { return static_cast<MenuReview&>(*game.GetSystem().menuGame->menuReview); }
    ReviewPopup& Review() { return *BrisqBehaviour::brisqManager()->reviewPopup; }
    const services::review::ReviewManager* Store() { return Review().GetReviewManager(); }
    // The manager is null until a review has been requested, so that is tested before asking for
    // the dialog.
    bool StoreShown() { return Store() != nullptr && Store()->IsDialogShown(); }
    int Lit() {
        int lit = 0;
        for (const auto& star : Panel().stars) {
            lit += star->IsActiveInHierarchy() ? 1 : 0;
        }
        return lit;
    }
    bool Shown(const AMenu& menu) { return menu.GetGameObject().IsActiveInHierarchy(); }

    GameHarness game;
};

// Stars are counted from 0, so tapping star 3 lights four. Four stars or fewer skip the store, and
// so does the close button, but the thanks and the stored flag follow in each case.
TEST(MenuReview, OnlyTheFifthStarStartsTheStoreReviewAndEveryWayOutThanksAndStoresItsDone) {
    struct Case {
        int star;  // -1: the close button
        int lit;
        bool review;
    };
    for (const Case c : {Case{4, 5, true}, Case{3, 4, false}, Case{0, 1, false}, Case{-1, 0, false}}) {
        SCOPED_TRACE(c.star);
        ReviewGame g;
        EXPECT_EQ(g.Panel().tTitle->text, "RATE US");
        if (c.star < 0) {
            g.game.Tap(*g.Panel().bClose);
        } else {
            g.game.Tap(*g.Panel().buttons[static_cast<size_t>(c.star)]);
            EXPECT_EQ(g.Lit(), c.lit);
            for (const auto& button : g.Panel().buttons) {
                // The buttons lock at the tap, the whole row and not just the chosen star, so the
                // rating cannot change during the wait.
                EXPECT_FALSE(button->interactable);
            }
            EXPECT_TRUE(g.Shown(g.Panel()));  // half a second of game time before anything follows
            EXPECT_FALSE(g.StoreShown());
            EXPECT_FALSE(g.game.HasStored("REVIEW_DONE"));
            // The wait is counted in game time. The checks above it prove that nothing is stored
            // or shown too early, those below that it has ended.
            g.game.StepSeconds(0.5);
        }
        g.game.StepFrames(2);  // the store answers its request on a later frame
        EXPECT_FALSE(g.Shown(g.Panel()));
        ASSERT_TRUE(g.Shown(*g.Panel().thanksPopup));
        EXPECT_EQ(g.Panel().thanksPopup->tTitle->text, "THANK YOU PLAYER!");
        EXPECT_EQ(g.game.StoredInt("REVIEW_DONE"), 1);
        EXPECT_EQ(g.StoreShown(), c.review);
    }
}

// The second tap is on the fifth star, the one that would open the store. Two stars stay lit from
// the first tap, and a null manager after the wait shows that no request was made at all.
TEST(MenuReview, ASecondTapWhileTheStarsWaitDoesNothing) {
    ReviewGame g;
    g.game.Tap(*g.Panel().buttons[1]);
    g.game.Tap(*g.Panel().buttons[4]);
    EXPECT_EQ(g.Lit(), 2);
    g.game.StepSeconds(0.6);
    EXPECT_FALSE(g.StoreShown());
    EXPECT_EQ(g.Review().GetReviewManager(), nullptr);
}

// The player's answer makes no difference: "not now" and a rating of any star both count as
// finished. A failed request leaves the flag unset, so the panel may ask again another time.
TEST(ReviewPopup, TheStoreFlowStoresItsDoneWhenClosedWhateverTheRatingAndAnErrorStoresNothing) {
    struct Case {
        const char* error;
        int tapStar;  // -1: "not now"
        bool stored;
    };
    for (const Case c : {Case{"", -1, true}, Case{"", 2, true}, Case{"the store is missing", -1, false}}) {
        SCOPED_TRACE(c.error);
        GameHarness game;
        game.StepFrames(2);
        ReviewPopup& review = *BrisqBehaviour::brisqManager()->reviewPopup;
        // Set before the launch, which makes the request that reads it.
        review.storeOptions.requestError = c.error;
        // The capture covers the launch as well as the closing tap, so a finish logged too early
        // or twice is counted too.
        engine::Log::StartCapture();
        review.LaunchReview();
        game.StepFrames(2);
        const services::review::ReviewManager& store = *review.GetReviewManager();
        // The stored field also tells whether the dialog opens, since the one case that stores
        // nothing is the one with the error. The assertion is fatal because the tap below needs
        // the dialog's buttons.
        ASSERT_EQ(store.IsDialogShown(), c.stored);
        EXPECT_FALSE(game.HasStored("REVIEW_DONE"));
        if (c.stored) {
            engine::Button* close = c.tapStar < 0 ? store.GetNotNowButton() : store.GetStarButton(c.tapStar);
            game.Tap(*close);
        }
        const std::vector<std::string> lines = engine::Log::StopCapture();
        EXPECT_EQ(game.HasStored("REVIEW_DONE"), c.stored);
        // Exactly one finish message per completed flow, and none after an error.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Review flow finished."), c.stored ? 1 : 0);
        EXPECT_FALSE(store.IsDialogShown());
    }
}

// Maps count from 0, so the third map is 2. A review already done or an earlier map keeps the
// panel away. An open book only puts it off, so that case has shown set to true although the panel
// is still hidden at fifteen seconds.
TEST(ReviewPrompt, OnTheThirdMapThePanelWaitsFifteenSecondsAndForTheBookToClose) {
    struct Case {
        int map;
        int reviewDone;
        bool bookOpen;
        bool shown;
    };
    for (const Case c : {Case{2, 0, false, true}, Case{2, 0, true, true}, Case{2, 1, false, false},
                         Case{1, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", done " << c.reviewDone << ", book " << c.bookOpen);
        GameHarness game(OnMap(c.map, c.reviewDone));
        game.StepFrames(2);
        MenuGame& screen = *game.GetSystem().menuGame;
        const AMenu& panel = *screen.menuReview;
        engine::GameObject& book = screen.flirtBook->GetGameObject();
        // Just short of fifteen seconds, the two frames above included; the 0.4 below then passes
        // the mark.
        game.StepSeconds(14.8);
        EXPECT_FALSE(panel.GetGameObject().IsActiveInHierarchy());
        if (c.bookOpen) {
            // The book is opened after the wait has begun and before it ends, so its state must be
            // looked at when the time is up.
            book.SetActive(true);
        }
        game.StepSeconds(0.4);
        EXPECT_EQ(panel.GetGameObject().IsActiveInHierarchy(), c.shown && !c.bookOpen);
        if (c.bookOpen) {
            // Five more seconds with the book open show that the panel waits for the closing
            // itself and not for a second delay.
            game.StepSeconds(5.0);
            EXPECT_FALSE(panel.GetGameObject().IsActiveInHierarchy());
            book.SetActive(false);
            // Two frames are enough once the book has closed: the fifteen seconds are not counted
            // again.
            game.StepFrames(2);
            EXPECT_TRUE(panel.GetGameObject().IsActiveInHierarchy());
        }
    }
}

}  // namespace
