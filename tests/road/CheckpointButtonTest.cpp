/*
 * Sets up a game from stored keys, then checks the button that buys spots through what it shows
 * and what a tap leaves in the store. The first test reads the widgets for several stored states
 * without tapping. The other two tap and follow the result from stored roses and counts to the
 * price text, lock and rose label, where the store may be ahead of the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "road/CheckpointButton.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "road/RosesManager.hpp"
#include "scene/System.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

TEST(CheckpointButton, ThePriceFollowsTheSpotsBoughtAndTheLimitTheMap) {
    struct Case {
        const char* map;
        const char* spots;
        const char* priceLevel;
        const char* roses;
        const char* price;
        bool full;
        bool locked;
    };
    // The lock has two causes. With no roses and a price of 1 the spot is too dear, while 99 roses
    // against a price of 21 still leave it locked because map 0 is full.
    for (const Case c : {Case{"0", "0", "0", "0", "1", false, true},     // a new game
                         Case{"0", "2", "2", "14", "14", false, false},  // the exact price is enough
                         Case{"0", "3", "3", "99", "21", true, true},    // map 0 holds three
                         Case{"1", "3", "3", "21", "21", false, false},  // map 1 holds six
                         Case{"6", "18", "18", "200", "150", false, false}}) {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.spots);
        ButtonGame g({{"MAP", c.map}, {"CHECKPOINT_COUNT", c.spots}, {"CHECKPOINT_PRICE_LEVEL", c.priceLevel},
                      {"ROSES", c.roses}});
        CheckpointButton& flirt = g.Flirt();
        EXPECT_EQ(ButtonGame::TextOf(flirt.tPrice.Get()), c.price);
        EXPECT_EQ(ButtonGame::Shown(flirt.tLimit.Get() ? &flirt.tLimit->GetGameObject() : nullptr), c.full);
        // The rose icon and the limit label swap places, so one of the two shows in each case.
        EXPECT_EQ(ButtonGame::Shown(flirt.roseIcon.Get()), !c.full);
        // The label's text is there even in the cases where the label itself is hidden.
        EXPECT_EQ(ButtonGame::TextOf(flirt.tLimit.Get()), "FULL");
        EXPECT_EQ(ButtonGame::Shown(flirt.shadowLock.Get()), c.locked);
    }
}

TEST(CheckpointButton, ABoughtSpotSpendsItsRosesAndRaisesTheNextPrice) {
    // One rose is exactly the price of the first spot, so the tap leaves 0.
    ButtonGame g({{"ROSES", "1"}});
    g.TapFlirt();
    EXPECT_EQ(g.game.StoredInt("ROSES"), 0);
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 1);
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_PRICE_LEVEL"), 1);
    EXPECT_EQ(g.game.StoredInt("NEW_GIRL"), 1);
    EXPECT_EQ(g.game.GetSystem().map->checkpointManager->checkpoints.size(), 1u);
    EXPECT_EQ(ButtonGame::TextOf(g.Flirt().tPrice.Get()), "5");
    const auto event = ButtonGame::LastEvent("CREATE");
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->at("Type"), "CHECKPOINT");
    EXPECT_EQ(event->at("Count"), "1");
    // No roses stand against a price of 5, so the count must stay at 1.
    g.TapFlirt();  // too few roses now
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 1);
}

TEST(CheckpointButton, TheFirstHeartGrantsTheRoseOfTheFirstSpotAndTheButtonUnlocksOnceItHasFlown) {
    ButtonGame g;
    EXPECT_TRUE(ButtonGame::Shown(g.Flirt().shadowLock.Get()));
    g.TapAdd();
    // The store has the rose at once. The label still reads 0 and the lock stays until the delay
    // has passed.
    EXPECT_EQ(g.game.StoredInt("ROSES"), 1);
    EXPECT_EQ(ButtonGame::TextOf(g.Roses().tRoses.Get()), "0");
    EXPECT_TRUE(ButtonGame::Shown(g.Flirt().shadowLock.Get()));
    g.game.StepSeconds(CheckpointButton::ROSE_REFRESH_DELAY_SECONDS + 0.1);
    EXPECT_EQ(ButtonGame::TextOf(g.Roses().tRoses.Get()), "1");
    EXPECT_FALSE(ButtonGame::Shown(g.Flirt().shadowLock.Get()));
}

}  // namespace
