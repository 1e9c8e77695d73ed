/*
 * Runs the merge button inside a whole game built from stored values and checks what a tap
 * changes: money, roses, the train, the next price, the reported event and the tutorial.
 * ButtonGame seeds the store, the test taps, and the results are read back from the store or from
 * the button's own parts. The order within a tap matters, so one test records the state seen by
 * listeners while the tap is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/EventManager.hpp"
#include "road/Checkpoint.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MergeButton.hpp"
#include "road/Tutorial.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

std::string Train(ButtonGame& g) { return g.game.StoredString("SAVED_DRIVERS"); }

TEST(MergeButton, FirstMergeCostsTheFirstPriceAndTheNextIsPricedAfterTheMerge) {
    struct Case {
        const char* spots;
        const char* money;
        const char* nextPrice;  // stored after the merge
        const char* moneyLeft;
    };
    for (const Case c : {Case{"1", "100", "28", "63"},  // one heart of level 1: 16 x 1 x 180 / 100
                         Case{"0", "37", "7", "0"}}) {   // max(4, 0) x 180 / 100; the exact price empties the money
        SCOPED_TRACE(c.spots);
        ButtonGame g({{"SAVED_DRIVERS", "0,0,0"}, {"CHECKPOINT_COUNT", c.spots}, {"MONEY", c.money}});
        ASSERT_TRUE(ButtonGame::Shown(&g.Merge().GetGameObject()));
        EXPECT_EQ(ButtonGame::TextOf(g.Merge().tPrice.Get()), "$37");
        EXPECT_FALSE(ButtonGame::Shown(g.Merge().shadowLock.Get()));
        // Both cases turn three level 0 hearts into one level 1 heart. The price paid is the one
        // shown before the tap, 100 - 37 = 63, while the price stored afterwards comes from the
        // merged train.
        g.TapMerge();
        EXPECT_EQ(Train(g), "1");
        EXPECT_EQ(g.game.StoredString("MERGE_PRICE"), c.nextPrice);
        EXPECT_EQ(g.StoredMoney(), c.moneyLeft);
        EXPECT_EQ(g.game.StoredInt("ROSES"), 1);
        EXPECT_FALSE(ButtonGame::Shown(&g.Merge().GetGameObject()));  // nothing left to merge
    }
}

TEST(MergeButton, ATapPaysWithTheOldPricesThenMergesThenReportsTheBoughtLevelAfterIt) {
    // the merge makes the head level 3, which raises the bought level from 0 to 1
    ButtonGame g({{"SAVED_DRIVERS", "2,2,2,1"}, {"CHECKPOINT_COUNT", "1"}, {"MONEY", "1000"}});
    std::vector<std::string> seen;
    // Each listener notes the price and train at the moment its event arrives. Money must leave
    // while the train is still 2,2,2,1 and the price still 37; the rose arrives only once the
    // train is 3,1.
    g.game.Subscribe("onMoneyChange", [&] {
        seen.push_back("money: merge " + g.Merge().GetPrice().ToString() + ", train " + Train(g));
    });
    g.game.Subscribe("onEarnRose", [&] { seen.push_back("rose: train " + Train(g)); });
    g.TapMerge();
    EXPECT_EQ(seen, (std::vector<std::string>{"money: merge 37, train 2,2,2,1", "rose: train 3,1"}));
    EXPECT_EQ(g.game.StoredString("MERGE_PRICE"), "489");  // (256 + 16) x 1 x 180 / 100
    const auto event = ButtonGame::LastEvent("MERGE");
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->at("Type"), "HEART");
    EXPECT_EQ(event->at("Count"), "1");
    EXPECT_EQ(event->at("Level"), "1");
    EXPECT_EQ(event->at("MapIndex"), "0");
}

TEST(MergeButton, TooLittleMoneyLocksAndATapDoesNothing) {
    // One below the price of 37, the closest amount that must still lock the button.
    ButtonGame g({{"SAVED_DRIVERS", "0,0,0"}, {"MONEY", "36"}});
    EXPECT_TRUE(ButtonGame::Shown(g.Merge().shadowLock.Get()));
    g.TapMerge();
    EXPECT_EQ(Train(g), "0,0,0");
    EXPECT_EQ(g.StoredMoney(), "36");
}

TEST(MergeButton, TheCirclesShowTheMergedLevelAndTheNext) {
    // The three hearts of level 2 are the ones to merge, so the circles show 2 and 3, neither the
    // first heart's level nor the highest. The colours are set even with only 4 in money.
    ButtonGame g({{"SAVED_DRIVERS", "0,2,2,2,5"}, {"MONEY", "4"}});
    EXPECT_EQ(g.Merge().circleColor1->color, Checkpoint::COLORS[2]);
    EXPECT_EQ(g.Merge().circleColor2->color, Checkpoint::COLORS[3]);
}

TEST(MergeButton, OnePendingTutorialListenerHowEverOftenTheMoneyChanges) {
    ButtonGame g({{"SAVED_DRIVERS", "0,0,0"}, {"MONEY", "100"}});
    engine::Action<>& click = g.Merge().button->onClick;
    Tutorial& hand = *g.Screen().tutorial;
    EXPECT_TRUE(hand.IsShown());
    EXPECT_EQ(hand.GetDestination(), DriverManager::MERGE_BUTTON_DESTINATION_INDEX);
    // Taken while the tutorial is already waiting for the tap, so this count includes its
    // listener. A refresh that added another listener on each money change would raise it by up to
    // 1000.
    const size_t listeners = click.Count();
    for (int i = 0; i < 1000; ++i) {
        g.game.Events().TriggerEvent("onMoneyChange");
    }
    EXPECT_EQ(click.Count(), listeners);
    g.TapMerge();
    EXPECT_EQ(g.game.StoredInt("FIRST_MERGE"), 1);
    EXPECT_FALSE(hand.IsShown());
    EXPECT_EQ(click.Count(), listeners - 1);  // the tutorial's listener went with the first merge
}

}  // namespace
