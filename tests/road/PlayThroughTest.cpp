/*
 * Plays the game through its buttons, from an empty store to the third map, and from a late save
 * through a rebirth. PlayOneTap picks the next useful tap, and PlayUntilMap repeats it, letting
 * game time pass only when nothing can be tapped. The checks read both the button texts and the
 * store, so they also show that the two agree. Prices and counts that depend on how the play went
 * are checked only loosely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "road/AddButton.hpp"
#include "road/CheckpointButton.hpp"
#include "road/DriverManager.hpp"
#include "road/ExpandButton.hpp"
#include "road/HeartPopup.hpp"
#include "road/LockButton.hpp"
#include "road/Map.hpp"
#include "road/MergeButton.hpp"
#include "road/RosesManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"
#include "screens/PopupManager.hpp"
#include "screens/PopupUnlocked.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

constexpr double PLAY_STEP_SECONDS = 0.25;  // a coarse frame: hearts still fire every spot they pass

// A button counts as usable when it is visible through all its parents and its lock shadow is not
// shown. The shadow is how a button shows that it can't be paid for yet.
bool Usable(const engine::GameObject* shadowLock, const engine::Component& face) {
    return face.GetGameObject().IsActiveInHierarchy() && !ButtonGame::Shown(shadowLock);
}

// What a player does with the bar: the next map when it can be afforded, else a spot, else a merge, else a
// heart; nothing when none can be used. True when something was tapped.
bool PlayOneTap(ButtonGame& g) {
    // the panels over the bar first: the unlock panel, the new heart level
    PopupUnlocked& panel = *BrisqBehaviour::popupManager()->popupUnlocked;
    if (panel.GetGameObject().IsActiveSelf()) {
        g.Tap(*panel.bClose);
        return true;
    }
    for (HeartPopup* popup : {g.Screen().heartPopup.Get(), g.Screen().heartPopupStatic.Get()}) {
        if (popup != nullptr && popup->GetGameObject().IsActiveSelf()) {
            g.Tap(*popup->bClose);
            return true;
        }
    }
    // The order sets the strategy. The next map and the spots are both paid in roses, so the map
    // is tried first, before a spot can spend what it needs; hearts come last.
    if (ExpandButton& expand = g.Expand(); Usable(expand.shadowLock.Get(), *expand.button)) {
        g.TapExpand();
        return true;
    }
    if (CheckpointButton& flirt = g.Flirt(); Usable(flirt.shadowLock.Get(), *flirt.button)) {
        g.TapFlirt();
        return true;
    }
    if (MergeButton& merge = g.Merge(); Usable(merge.shadowLock.Get(), *merge.button)) {
        g.TapMerge();
        return true;
    }
    if (AddButton& add = g.Add(); Usable(add.shadowLock.Get(), *add.button)) {
        g.TapAdd();
        return true;
    }
    return false;
}

// Plays until the stored map index reaches `map`, or the time runs out; the game seconds it took.
double PlayUntilMap(ButtonGame& g, int map, double maxSeconds) {
    double played = 0.0;
    while (g.game.StoredInt("MAP") < map && played < maxSeconds) {
        if (!PlayOneTap(g)) {
            g.game.StepFrames(4, PLAY_STEP_SECONDS);
            played += 4 * PLAY_STEP_SECONDS;
        }
    }
    return played;
}

TEST(PlayThrough, FromAnEmptyStoreHeartsMergesSpotsAndTwoNewMaps) {
    ButtonGame g;
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$4");
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tCount.Get()), "0/6");
    EXPECT_EQ(ButtonGame::TextOf(g.Flirt().tPrice.Get()), "1");
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "0/3 FLIRT");

    // The heart costs exactly the starting money of 4. Nothing is earned without a spot, so the
    // spot bought with the heart's rose is what gets the income going.
    g.TapAdd();  // the first heart and its rose buy the first spot
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$5");
    g.TapFlirt();
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 1);
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "1/3 FLIRT");

    PlayUntilMap(g, 1, 3600.0);
    ASSERT_EQ(g.game.StoredInt("MAP"), 1);
    EXPECT_GE(g.game.StoredInt("MERGE_COUNT"), 1);
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 3);
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "3/6 FLIRT");
    // Only the limit is checked, because how many hearts are on the road at this moment depends on
    // the play.
    EXPECT_TRUE(ButtonGame::TextOf(g.Add().tCount.Get()).ends_with("/9"));
    g.game.StepSeconds(2.0);
    EXPECT_TRUE(BrisqBehaviour::popupManager()->popupUnlocked->GetGameObject().IsActiveSelf());  // the flirt book

    PlayUntilMap(g, 2, 7200.0);
    ASSERT_EQ(g.game.StoredInt("MAP"), 2);
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 6);
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "6/9 FLIRT");
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tCount.Get()), "65");
    const std::string train = g.game.StoredString("SAVED_DRIVERS");
    // Commas separate the hearts, so 3,1 has one comma and two hearts. The road and the store must
    // agree after all the merges and map changes.
    EXPECT_EQ(g.game.GetSystem().map->driverManager->GetDriverCount(),
              static_cast<int32_t>(std::count(train.begin(), train.end(), ',')) + 1);
}

TEST(PlayThrough, NearTheLastMapARebirthStartsAgainOnMapZeroWithTheBonus) {
    // Map 5 with its 18 spots filled is one step before the last map, and the money and roses are
    // enough to make that step at once.
    ButtonGame g({{"MAP", "5"}, {"CHECKPOINT_COUNT", "18"}, {"CHECKPOINT_PRICE_LEVEL", "18"}, {"ROSES", "200"},
                  {"MONEY", "9000000000"}, {"SAVED_DRIVERS", "12,11,10,9,9,8"}, {"FREE_HEART_COUNT", "3"}});
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tText.Get()), "LEVEL UP");
    g.TapExpand();  // to map 6, the last before any rebirth
    ASSERT_EQ(g.game.StoredInt("MAP"), 6);
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tText.Get()), "REBIRTH");
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "18/21 FLIRT");
    // Sets the roses to 450 + 250 = 700, replacing what was left. The three spots take 450 and
    // leave exactly the price of the rebirth.
    g.Roses().roses(150 * 3 + 250);  // what three spots and the last map's gate cost
    g.game.StepFrames(2);
    for (int spot = 0; spot < 3; ++spot) {
        g.TapFlirt();
    }
    // The expand button follows a new spot only after a delay. Without this wait its text and
    // price could still be those from before the third spot.
    g.game.StepSeconds(ExpandButton::SPOT_REFRESH_DELAY_SECONDS + 0.1);
    ASSERT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 21);
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tText.Get()), "REBIRTH");
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tCount.Get()), "250");
    g.TapExpand();
    MenuRebirth& menu = *g.Screen().menuRebirth;
    ASSERT_TRUE(ButtonGame::Shown(&menu.GetGameObject()));
    EXPECT_EQ(ButtonGame::TextOf(menu.tRebirth.Get()), "INCOME BONUS: X4");
    g.Tap(*menu.bRebirth);

    EXPECT_EQ(g.game.StoredInt("REBIRTH"), 1);
    // The default of -1 tells a stored 0 from a missing key: the map is written as 0, while the
    // train and roses are removed altogether. Free hearts survive the rebirth.
    EXPECT_EQ(g.game.StoredInt("MAP", -1), 0);
    EXPECT_FALSE(g.game.HasStored("SAVED_DRIVERS"));
    EXPECT_FALSE(g.game.HasStored("ROSES"));
    EXPECT_EQ(g.game.StoredInt("FREE_HEART_COUNT"), 3);
    EXPECT_EQ(g.StoredMoney(), "4");
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tCount.Get()), "0/6");
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "0/3 FLIRT");
    EXPECT_EQ(ButtonGame::TextOf(g.Screen().tRebirth.Get()), "REBIRTH 1");
    // Repeats the opening moves of a new game, to show that the rebirth leaves a playable state:
    // the heart is affordable and its rose buys the first spot.
    g.TapAdd();
    g.TapFlirt();
    EXPECT_EQ(g.game.StoredInt("CHECKPOINT_COUNT"), 1);
}

}  // namespace
