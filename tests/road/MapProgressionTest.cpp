/*
 * Drives the way from one map to the next, and from a last map to a rebirth, by seeding stored
 * values, tapping buttons and reading labels and storage back. The lock button shows while the
 * map's spots fall short of its requirement, then the expand button takes its place. Tapping that
 * one loads the next map or, on a last map, opens the rebirth menu. Hearts and spots carry over to
 * the next map, while a rebirth deletes them. The final test repeats map builds and checks that
 * the numbers of handlers stay put.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/AddButton.hpp"
#include "road/CheckpointButton.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/RosesManager.hpp"
#include "road/DriverManager.hpp"
#include "road/ExpandButton.hpp"
#include "road/LockButton.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/Tutorial.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

bool LockShown(ButtonGame& g) { return ButtonGame::Shown(&g.Lock().GetGameObject()); }
// The expand button is judged by the object of its inner button, the lock by its own object.
bool ExpandShown(ButtonGame& g) { return ButtonGame::Shown(&g.Expand().button->GetGameObject()); }

TEST(LockButton, CountsTheSpotsAgainstTheMapsRequirementUntilTheExpandButtonTakesItsPlace) {
    // Two of the three spots are there and the 14 roses pay for one more flirt, so a single tap
    // reaches the requirement and swaps the two buttons.
    ButtonGame g({{"CHECKPOINT_COUNT", "2"}, {"CHECKPOINT_PRICE_LEVEL", "2"}, {"ROSES", "14"}});
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "2/3 FLIRT");
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tText.Get()), "LEVEL UP");
    EXPECT_TRUE(LockShown(g));
    EXPECT_FALSE(ExpandShown(g));
    g.TapFlirt();
    EXPECT_FALSE(LockShown(g));
    EXPECT_TRUE(ExpandShown(g));
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tCount.Get()), "3");
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tText.Get()), "LEVEL UP");
    EXPECT_FALSE(ButtonGame::Shown(g.Expand().shadowLock.Get()));
    // The shadow is still off right after the tap and follows once the refresh delay is over; the
    // extra 0.1 s steps safely past that moment.
    g.game.StepSeconds(ExpandButton::SPOT_REFRESH_DELAY_SECONDS + 0.1);
    EXPECT_TRUE(ButtonGame::Shown(g.Expand().shadowLock.Get()));  // the spot took the last roses
}

TEST(ExpandButton, OpensTheNextMapWithItsRosesAndTheKitSeesAWonLevelThenTheNewOne) {
    ButtonGame g({{"CHECKPOINT_COUNT", "3"}, {"CHECKPOINT_PRICE_LEVEL", "3"}, {"ROSES", "3"},
                  {"SAVED_DRIVERS", "1,0"}});
    ASSERT_TRUE(ExpandShown(g));
    // The addresses of the hearts' and spots' objects are noted before the move. Comparing them as
    // sets ignores order, and equality means the next map neither made a new object nor left an
    // old one out.
    std::set<const engine::GameObject*> pooled;
    for (const auto& driver : g.game.GetSystem().map->driverManager->GetDrivers()) {
        pooled.insert(&driver->GetGameObject());
    }
    for (const auto& spot : g.game.GetSystem().map->checkpointManager->checkpoints) {
        pooled.insert(&spot->GetGameObject());
    }
    g.TapExpand();
    EXPECT_EQ(g.game.StoredInt("MAP"), 1);
    EXPECT_EQ(g.game.StoredInt("ROSES"), 0);
    // The map is fetched through the system again, because the tap has replaced the one read
    // above.
    System& system = g.game.GetSystem();
    // the hearts and spots of map 0 come back on map 1
    EXPECT_EQ(system.map->driverManager->GetDriverCount(), 2);
    EXPECT_EQ(system.map->checkpointManager->checkpoints.size(), 3u);
    EXPECT_EQ(g.game.StoredString("SAVED_DRIVERS"), "1,0");
    std::set<const engine::GameObject*> reused;
    for (const auto& driver : system.map->driverManager->GetDrivers()) {
        reused.insert(&driver->GetGameObject());
    }
    for (const auto& spot : system.map->checkpointManager->checkpoints) {
        reused.insert(&spot->GetGameObject());
    }
    EXPECT_EQ(reused, pooled);  // parked, then taken back from the pools
    EXPECT_TRUE(LockShown(g));
    EXPECT_FALSE(ExpandShown(g));
    // The three spots that carried over count towards map 1's requirement of six.
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "3/6 FLIRT");
    EXPECT_EQ(ButtonGame::TextOf(g.Flirt().tPrice.Get()), "21");
    EXPECT_EQ(ButtonGame::LastEvent("EXPAND")->at("MapIndex"), "1");
    // the kit's games of this session: map 0 won, then map 1 started
    std::vector<std::string> games;
    for (const GameData& game : BrisqBehaviour::vXManager()->analyticsManager->GetSession().games) {
        games.push_back(std::to_string(game.level) + " " + game.status);
    }
    EXPECT_EQ(games, (std::vector<std::string>{"0 WIN", "1 START"}));
}

TEST(ExpandButton, TheStoredMapIndexStopsAtTheNumberOfMaps) {
    // the loader draws a template past the last index; the stored index never runs away
    ButtonGame g({{"MAP", "9"}, {"REBIRTH", "1"}});
    // The index goes from 9 to 10 once, and the second call must leave it there.
    g.game.GetSystem().map->NextMap();
    EXPECT_EQ(g.game.StoredInt("MAP"), 10);
    g.game.GetSystem().map->NextMap();
    EXPECT_EQ(g.game.StoredInt("MAP"), 10);
}

TEST(ExpandButton, TheLastMapOffersTheRebirthWithoutSpendingAndTheMenuShowsTheNextBonus) {
    struct Case {
        const char* map;
        const char* rebirth;
        const char* bonus;
    };
    // Which map is the last depends on the rebirths done: 6 before the first, 9 after it. The menu
    // names the bonus the next rebirth would bring, so a stored count of 0 offers X4 and a count
    // of 1 offers X8.
    for (const Case c : {Case{"6", "0", "INCOME BONUS: X4"}, Case{"9", "1", "INCOME BONUS: X8"}}) {
        SCOPED_TRACE(c.map);
        // The spot counts are high enough for the expand button to be up on that map. The map is a
        // C string, so one side is made a std::string to compare text and not addresses.
        const std::string spots = c.map == std::string("6") ? "21" : "30";
        ButtonGame g({{"MAP", c.map}, {"REBIRTH", c.rebirth}, {"CHECKPOINT_COUNT", spots}, {"ROSES", "1000"}});
        EXPECT_EQ(ButtonGame::TextOf(g.Expand().tText.Get()), "REBIRTH");
        EXPECT_EQ(ButtonGame::TextOf(g.Lock().tText.Get()), "REBIRTH");
        g.TapExpand();
        MenuRebirth& menu = *g.Screen().menuRebirth;
        ASSERT_TRUE(ButtonGame::Shown(&menu.GetGameObject()));
        EXPECT_EQ(ButtonGame::TextOf(menu.tRebirth.Get()), c.bonus);
        // Opening the menu costs no roses, and closing it leaves the stored map as it was, so a
        // player can look and turn back.
        EXPECT_EQ(g.game.StoredInt("ROSES"), 1000);
        g.Tap(*menu.bClose);
        EXPECT_FALSE(ButtonGame::Shown(&menu.GetGameObject()));
        EXPECT_EQ(g.game.StoredInt("MAP"), std::stoi(c.map));
    }
}

TEST(MenuRebirth, DeletesTheRunAndKeepsTheRestThenRebuildsMapZeroWithTheBonus) {
    // The entries above the "kept" mark belong to the run and those below it must outlive the
    // rebirth. CHECKPOINT_29 lies past the 21 seeded spots, so deleting just as far as the current
    // count would leave it behind. MAP and MONEY are missing from the loop over deleted keys
    // because the new run writes them again; they are checked by value instead.
    std::map<std::string, std::string> seed = {
        {"MAP", "6"},          {"CHECKPOINT_COUNT", "21"}, {"CHECKPOINT_PRICE_LEVEL", "21"}, {"ROSES", "400"},
        {"MONEY", "123456"},   {"SAVED_DRIVERS", "5,4"},   {"DRIVER_LEVEL", "2"},           {"MAX_MERGE", "5"},
        {"ADD_PRICE", "900"},  {"MERGE_PRICE", "800"},     {"BOOST_PRICE", "700"},          {"BOOST_LEVEL", "3"},
        {"NEW_GIRL", "1"},     {"GIRL_UPGRADE", "1"},      {"CHECKPOINT_0", "4"},           {"GIRL_4_LEVEL", "3"},
        {"GIRL_4_PRICE", "9"}, {"NEW_SELFIE_4", "1"},      {"CHECKPOINT_29", "7"},          {"GIRL_29_LEVEL", "2"},
        // kept
        {"FREE_HEART_COUNT", "2"}, {"ADD_COUNT", "40"},  {"MERGE_COUNT", "30"},   {"RV_COUNT", "5"},
        {"LAP_VALUE", "99"},       {"TUTORIAL_INDEX", "3"}, {"FIRST_MERGE", "1"}, {"FIRST_EXPAND", "1"},
        {"GIRL_4_DATING", "1"},    {"FIRST_FLIRT", "1"},  {"BUILDING_0_LEVEL", "2"}};
    ButtonGame g(seed);
    int rebirths = 0;
    // Subscribed before the taps, so that a rebirth announced twice would be counted as 2.
    g.game.Subscribe("onRebirth", [&rebirths] { ++rebirths; });
    g.TapExpand();
    g.Tap(*g.Screen().menuRebirth->bRebirth);

    for (const char* key : {"CHECKPOINT_COUNT", "CHECKPOINT_PRICE_LEVEL", "ROSES", "SAVED_DRIVERS", "DRIVER_LEVEL",
                            "MAX_MERGE", "ADD_PRICE", "MERGE_PRICE", "BOOST_PRICE", "BOOST_LEVEL", "NEW_GIRL",
                            "GIRL_UPGRADE", "CHECKPOINT_0", "GIRL_4_LEVEL", "GIRL_4_PRICE", "NEW_SELFIE_4",
                            "CHECKPOINT_29", "GIRL_29_LEVEL"}) {
        EXPECT_FALSE(g.game.HasStored(key)) << key;
    }
    for (const char* key : {"FREE_HEART_COUNT", "ADD_COUNT", "MERGE_COUNT", "RV_COUNT", "LAP_VALUE", "TUTORIAL_INDEX",
                            "FIRST_MERGE", "FIRST_EXPAND", "GIRL_4_DATING", "FIRST_FLIRT", "BUILDING_0_LEVEL"}) {
        EXPECT_TRUE(g.game.HasStored(key)) << key;
    }
    EXPECT_EQ(g.game.StoredInt("REBIRTH"), 1);
    // The default of -1 tells a stored 0 from a missing key: the map has to be written back as 0,
    // not merely deleted.
    EXPECT_EQ(g.game.StoredInt("MAP", -1), 0);
    EXPECT_EQ(rebirths, 1);
    EXPECT_FALSE(ButtonGame::Shown(&g.Screen().menuRebirth->GetGameObject()));

    System& system = g.game.GetSystem();
    EXPECT_EQ(system.map->driverManager->GetDriverCount(), 0);
    EXPECT_TRUE(system.map->checkpointManager->checkpoints.empty());
    // The new run starts with 4 in money, exactly the price of the first heart, so it can begin
    // without any income.
    EXPECT_EQ(g.StoredMoney(), "4");
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$4");
    EXPECT_EQ(ButtonGame::TextOf(g.Flirt().tPrice.Get()), "1");
    EXPECT_EQ(ButtonGame::TextOf(g.Roses().tRoses.Get()), "0");
    EXPECT_EQ(ButtonGame::TextOf(g.Lock().tCount.Get()), "0/3 FLIRT");
    EXPECT_TRUE(LockShown(g));
    EXPECT_EQ(ButtonGame::TextOf(g.Expand().tText.Get()), "LEVEL UP");
    EXPECT_EQ(ButtonGame::TextOf(g.Screen().tRebirth.Get()), "REBIRTH 1");
}

TEST(MenuRebirth, AfterARebirthAGirlsLevelPaysFourTimesTheBonus) {
    // a heart of level 0 at a spot whose girl has the stored level 1: 10% a level, times 4 per rebirth
    for (const auto& [rebirth, earned] : {std::pair{"0", "4"}, std::pair{"1", "5"}, std::pair{"2", "7"}}) {
        SCOPED_TRACE(rebirth);
        ButtonGame g({{"REBIRTH", rebirth}, {"CHECKPOINT_0", "2"}, {"GIRL_2_LEVEL", "1"}, {"MONEY", "0"}});
        g.Screen().moneyManager->EarnMoneyWithHeart(0, 0);
        EXPECT_EQ(g.StoredMoney(), earned);
    }
}

TEST(MapProgression, MapBuildsAndRoseGainsKeepOneHandlerOfEachKind) {
    ButtonGame g({{"CHECKPOINT_COUNT", "3"}, {"ROSES", "2"}});
    EventManager& events = g.game.Events();
    // Taken as the base before the hundred resets below: a map that subscribed again on each build
    // without letting the old handler go would raise this count by one a round.
    const size_t spotHandlers = events.eventDictionary.at("onCheckpointChange").Count();
    // This reference is read again after the resets, so the button and its action must outlive the
    // maps.
    engine::Action<>& expandClick = g.Expand().button->onClick;
    g.Roses().roses(3);
    g.game.Events().TriggerEvent("onEarnRose");
    // Counted once the tutorial points at the expand button. Further roses must not add another
    // listener, and the first tap on the button takes one away, which the last check sees.
    const size_t clickListeners = expandClick.Count();
    EXPECT_EQ(g.Screen().tutorial->GetDestination(), ExpandButton::EXPAND_BUTTON_DESTINATION_INDEX);
    for (int i = 0; i < 100; ++i) {
        g.game.GetSystem().Reset();
        events.TriggerEvent("onEarnRose");
    }
    EXPECT_EQ(events.eventDictionary.at("onCheckpointChange").Count(), spotHandlers);
    EXPECT_EQ(expandClick.Count(), clickListeners);
    g.TapExpand();
    EXPECT_EQ(g.game.StoredInt("FIRST_EXPAND"), 1);
    EXPECT_EQ(expandClick.Count(), clickListeners - 1);
}

}  // namespace
