#include <gtest/gtest.h>

#include <string>

#include "dating/FlirtBook.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/GameObject.hpp"
#include "framework/DataManager.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "road/Tutorial.hpp"
#include "tests/dating/BookGame.hpp"

namespace {

constexpr double REVEAL = LevelUpPopup::REVEAL_DELAY_SECONDS;

TEST(LevelUpPopup, BadgeShowsWhenTheLevelUpUnlockedASelfie) {
    struct Case {
        int from;
        int to;
        bool badge;
    };
    for (const Case c : {Case{1, 3, true}, Case{2, 4, true}, Case{3, 4, false}, Case{4, 5, true}, Case{5, 6, false},
                         Case{3, 5, true}, Case{5, 7, true}, Case{6, 8, false}, Case{8, 9, true}, Case{10, 11, true},
                         Case{9, 11, true}, Case{0, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(LevelUpPopup::UnlocksSelfie(c.from, c.to), c.badge);
    }
}

TEST(LevelUpPopup, OpensOnTheOldLevelAndRevealsTheNewOneThenCloses) {
    // the free first upgrade from 2: stored at 4 before the popup opens, as every caller does
    BookGame g({{"GIRL_7_LEVEL", "4"}, {"FIRST_SELFIE", "1"}, {"FIRST_OPENING", "1"}});
    LevelUpPopup& popup = g.Popup();
    popup.Open(BookGame::GIRL_B, 2);
    EXPECT_TRUE(BookGame::Shown(&popup.GetGameObject()));
    EXPECT_EQ(BookGame::TextOf(popup.tLevel), "LEVEL 3");
    EXPECT_EQ(BookGame::TextOf(popup.tRevenues), "REVENUES +20%");
    EXPECT_EQ(BookGame::TextOf(popup.tName), "AIKO");
    EXPECT_EQ(BookGame::TextOf(popup.tNew), "NEW SELFIE RECEIVED!");
    EXPECT_FALSE(popup.newSelfie->IsActiveSelf());
    EXPECT_FALSE(popup.bClose->interactable);
    g.Tap(*popup.bClose);
    EXPECT_TRUE(popup.IsOpen());  // not before the reveal

    engine::Time::SetTimeScale(0.0f);  // an advertisement's pause holds game time, not the reveal
    g.game.StepSeconds(REVEAL + 0.1);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(BookGame::TextOf(popup.tLevel), "LEVEL 5");
    EXPECT_EQ(BookGame::TextOf(popup.tRevenues), "REVENUES +40%");
    EXPECT_TRUE(popup.newSelfie->IsActiveSelf());  // the jump over the first selfie level counts
    EXPECT_TRUE(popup.bClose->interactable);
    g.Tap(*popup.bClose);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(BookGame::Shown(&popup.GetGameObject()));
}

TEST(LevelUpPopup, RequestsWhileOpenWaitAndShowOneAfterTheOther) {
    BookGame g({{"FIRST_SELFIE", "1"}, {"FIRST_OPENING", "1"}});
    LevelUpPopup& popup = g.Popup();
    popup.Open(BookGame::GIRL_A, 0);
    popup.Open(BookGame::GIRL_B, 2);
    popup.Open(BookGame::GIRL_C, 4);
    for (const char* expected : {"NORA", "AIKO", "LEILA"}) {
        ASSERT_TRUE(popup.IsOpen());
        EXPECT_EQ(BookGame::TextOf(popup.tName), expected);
        g.game.StepSeconds(REVEAL + 0.1);
        g.Tap(*popup.bClose);
    }
    EXPECT_FALSE(popup.IsOpen());
}

// Until the player has seen a selfie, closing the popup points the hand at the gallery and locks the book
// for it. A money level-up lifts the lock again outside the chat sample, which with "skip popups" comes after
// the popup has already closed.
TEST(LevelUpPopup, ClosingSendsThePlayerToTheGallery) {
    struct Case {
        bool skip;
        bool bookLocked;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "skip " << c.skip);
        BookGame g({{"IS_SKIP", c.skip ? "1" : "0"}, {"FIRST_OPENING", "1"}, {"MONEY", "100000"}, {"GIRL_4_LEVEL", "2"}});
        g.OpenBook();
        g.Tap(*g.Book().bUpgrade);  // 2 -> 3: the first selfie
        EXPECT_EQ(g.Level(BookGame::GIRL_A), 3);
        EXPECT_EQ(g.Popup().IsOpen(), !c.skip);
        if (!c.skip) {
            g.game.StepSeconds(REVEAL + 0.1);
            g.Tap(*g.Popup().bClose);
        }
        EXPECT_FALSE(BookGame::Shown(&g.Popup().GetGameObject()));
        EXPECT_TRUE(g.Hand().IsShown());
        EXPECT_EQ(g.Hand().GetDestination(), LevelUpPopup::GALERY_BUTTON_DESTINATION_INDEX);
        EXPECT_EQ(g.Book().bClose->interactable, !c.bookLocked);
    }
}

}  // namespace
