/*
 * Checks which buttons and labels the game screen shows as the maps advance, and that this
 * survives a restart, a rebirth and a change of language. The tests move the game with map
 * changes, events and taps, then compare the visible buttons in one value. Delays are pinned from
 * both sides, with one look just before the moment and one just after. A button's state depends on
 * both the stored data and the event that announces a change, so tests that alter the data trigger
 * the event as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "scene/System.hpp"
#include "road/Map.hpp"
#include "screens/MenuBuildings.hpp"
#include "road/Tutorial.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuLanguage.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Looks the screen up anew on each call. After a restart a reference taken earlier must not be
// used, so the tests call this again.
MenuGame& Screen(GameHarness& game) { return *game.GetSystem().menuGame; }

// What the player sees of the buttons that the maps reveal.
struct Reveal {
    bool book;
    bool rewarded;
    bool buildings;
    bool collect;
    // Compares the four flags together, so a check on one button also catches another that
    // appeared or vanished with it.
    bool operator==(const Reveal&) const = default;
};

// Lets a failed comparison print the flags by name. It has to stay in the namespace of the struct,
// where the test library finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Reveal& r) {
    return out << "{book " << r.book << ", rewarded " << r.rewarded << ", buildings " << r.buildings << ", collect "
               << r.collect << "}";
}

Reveal Seen(GameHarness& game) {
    MenuGame& screen = Screen(game);
    // Each flag is the object's own active state; a hidden parent would not show up here.
    return {screen.bBook->GetGameObject().IsActiveSelf(), screen.rvButtons->IsActiveSelf(),
            screen.bBuilding->GetGameObject().IsActiveSelf(), screen.bCollect->GetGameObject().IsActiveSelf()};
}

// The values are written to the store before the game starts, so the game meets them as a saved
// run. They are captured by value, since the function has returned by the time the seeding runs.
GameHarness::Options Seeded(int map, int rebirths = 0, int goldToCollect = 0) {
    GameHarness::Options options;
    options.seedStore = [=](engine::PreferenceStore& store) {
        store.SetInt("MAP", map);
        store.SetInt("REBIRTH", rebirths);
        store.SetInt("RESOURCE_GOLD_TO_COLLECT", goldToCollect);
    };
    return options;
}

TEST(MenuGame, NewGameRevealsTheButtonsMapByMap) {
    GameHarness game;
    game.StepFrames(2);
    EXPECT_EQ(Seen(game), (Reveal{false, false, false, false}));

    game.GetSystem().map->NextMap();
    EXPECT_EQ(Seen(game), (Reveal{false, true, false, false}));  // the bonus area at once
    // The book must still be hidden at 5.4 seconds after the map change and shown at 5.6, which
    // places its delay between the two.
    game.StepSeconds(5.4);
    EXPECT_FALSE(Seen(game).book);
    game.StepSeconds(0.2);
    EXPECT_EQ(Seen(game), (Reveal{true, true, false, false}));
    Tutorial& hand = *Screen(game).tutorial;
    EXPECT_TRUE(hand.IsShown());
    EXPECT_EQ(hand.GetDestination(), MenuGame::FLIRTBOOK_BUTTON_DESTINATION_INDEX);

    game.GetSystem().map->NextMap();
    // The buildings button has a shorter delay, between 3.9 and 4.1 seconds after the second map
    // change.
    game.StepSeconds(3.9);
    EXPECT_FALSE(Seen(game).buildings);
    game.StepSeconds(0.2);
    EXPECT_EQ(Seen(game), (Reveal{true, true, true, false}));

    game.Data().SetInt("RESOURCE_ROSES_TO_COLLECT", 5);  // a bag gets ready
    // The event makes the screen read the pending amounts again, and the collect button takes the
    // place of the buildings button without a frame in between.
    game.Events().TriggerEvent("onBagReady");
    EXPECT_EQ(Seen(game), (Reveal{true, true, false, true}));
    game.Data().SetInt("RESOURCE_ROSES_TO_COLLECT", 0);
    game.Events().TriggerEvent("onCollectBag");
    EXPECT_EQ(Seen(game), (Reveal{true, true, true, false}));
}

// No delay applies when the map comes from the store: two frames are enough. With 3 gold pending
// on map 2 the collect button stands where the buildings button would be.
TEST(MenuGame, ARunStartedOnALaterMapShowsItsButtonsAtOnce) {
    struct Case {
        int map;
        int goldToCollect;
        Reveal seen;
    };
    for (const Case c : {Case{1, 0, {true, true, false, false}}, Case{2, 0, {true, true, true, false}},
                         Case{2, 3, {true, true, false, true}}, Case{4, 0, {true, true, true, false}}}) {
        SCOPED_TRACE(c.map);
        GameHarness game(Seeded(c.map, 0, c.goldToCollect));
        game.StepFrames(2);
        EXPECT_EQ(Seen(game), c.seen);
        EXPECT_TRUE(Screen(game).tutorial->IsShown());  // "FIRST_FLIRT" is not 1 yet
    }
}

TEST(MenuGame, FirstTapOnTheBookOpensItStoresTheFlagAndHidesTheHandForGood) {
    GameHarness game(Seeded(1));
    game.StepFrames(2);
    MenuGame& screen = Screen(game);
    ASSERT_TRUE(screen.tutorial->IsShown());
    game.Tap(*screen.bBook);
    EXPECT_TRUE(screen.flirtBook->GetGameObject().IsActiveSelf());
    // The flag is stored at the first tap, not when the book is closed, so the hand stays away
    // after a restart at any later point.
    EXPECT_EQ(game.StoredInt("FIRST_FLIRT"), 1);
    EXPECT_FALSE(screen.tutorial->IsShown());

    screen.flirtBook->CloseBook();
    // Another map change must not bring the hint back, and the second of game time gives it the
    // chance to.
    game.GetSystem().map->NextMap();
    game.StepSeconds(1.0);
    game.Tap(*screen.bBook);  // the hint's listener is gone: a second tap only opens the book
    EXPECT_TRUE(screen.flirtBook->GetGameObject().IsActiveSelf());
    // The screen reference taken above belongs to the game before the restart, so the checks below
    // fetch the screen again.
    game.Restart();
    game.StepFrames(2);
    EXPECT_TRUE(Seen(game).book);
    EXPECT_FALSE(Screen(game).tutorial->IsShown());
}

TEST(MenuGame, AfterARebirthTheScreenReturnsToItsFirstMapLayout) {
    GameHarness game(Seeded(5, 1));
    game.StepFrames(2);
    ASSERT_EQ(Seen(game), (Reveal{true, true, true, false}));
    // what the rebirth does to the screen: the map index back to 0, the map-0 wiring, then the rebuild
    game.Data().SetInt("MAP", 0);
    // The handlers are set up while the stored map is already 0, because the wiring for map 0 is
    // what brings the book back on the next map change. The rebuild comes last.
    Screen(game).SetupEvents();
    Screen(game).Refresh();
    game.GetSystem().Reset();
    game.StepFrames(2);
    EXPECT_EQ(Seen(game), (Reveal{false, false, false, false}));

    game.Data().SetInt("RESOURCE_HEARTS_TO_COLLECT", 2);
    game.Events().TriggerEvent("onBagReady");
    EXPECT_EQ(Seen(game), (Reveal{false, false, false, true}));
    game.Data().SetInt("RESOURCE_HEARTS_TO_COLLECT", 0);
    game.Events().TriggerEvent("onCollectBag");
    // So a collected bag shows the buildings button even on map 0, where a new game has not
    // revealed it yet.
    EXPECT_EQ(Seen(game), (Reveal{false, false, true, false}));  // the bag events switch on every map

    game.GetSystem().map->NextMap();  // map 1 again: the map-0 handler is back
    game.StepSeconds(5.6);
    EXPECT_TRUE(Seen(game).book);
}

// A handler added twice would run its reaction twice for one event. The game starts on map 0 with
// a rebirth done, and each round repeats the three calls of a rebirth, so one leftover handler in
// any round changes the counts.
TEST(MenuGame, RebuildsAndRebirthsNeverPileUpHandlers) {
    GameHarness game(Seeded(0, 1));
    game.StepFrames(2);
    EventManager& events = game.Events();
    auto counts = [&events] {
        // The lookup throws when an event has no entry, so a missing registration fails the test
        // instead of counting as zero.
        return std::vector<size_t>{events.eventDictionary.at("onMapChange").Count(),
                                   events.eventDictionary.at("onBagReady").Count(),
                                   events.eventDictionary.at("onCollectBag").Count()};
    };
    const std::vector<size_t> before = counts();
    for (int i = 0; i < 5; ++i) {
        Screen(game).SetupEvents();
        Screen(game).Refresh();
        game.GetSystem().Reset();
        game.StepFrames(1);
    }
    EXPECT_EQ(counts(), before);
}

TEST(MenuGame, RebirthLabelShowsTheCountOnlyAfterARebirth) {
    struct Case {
        int rebirths;
        bool shown;
        const char* text;
    };
    for (const Case c : {Case{0, false, ""}, Case{3, true, "REBIRTH 3"}}) {
        SCOPED_TRACE(c.rebirths);
        GameHarness game(Seeded(0, c.rebirths));
        game.StepFrames(1);
        const engine::Text& label = *Screen(game).tRebirth;
        EXPECT_EQ(label.GetGameObject().IsActiveSelf(), c.shown);
        // The text of a hidden label is not checked, as the player does not see it.
        if (c.shown) {
            EXPECT_EQ(label.text, c.text);
        }
    }
}

TEST(MenuGame, TheRebirthLabelFollowsALanguageChosenInTheMenu) {
    GameHarness game(Seeded(1, 3));
    game.StepFrames(2);
    MenuLanguage& menu = *game.GetSystem().menuLanguage;
    game.Tap(*menu.bOpen);
    // Positions in the menu's list of language buttons. The menu is opened once and the buttons
    // are tapped in turn, so each tap also starts from the language set by the one before.
    for (const int32_t index : {7, 12, 8, 0}) {  // ru, ar, ja, back to en
        SCOPED_TRACE(index);
        game.Tap(*menu.bLang[static_cast<size_t>(index)]);
        // The expected word comes from the translation in force at that moment, which keeps the
        // test free of translated strings. The literal check after the loop then fixes the English
        // result, so both sides cannot be wrong in the same way unnoticed.
        EXPECT_EQ(Screen(game).tRebirth->text,
                  BrisqBehaviour::utilities()->translation->GetTranslation("REBIRTH") + " 3");
    }
    EXPECT_EQ(Screen(game).tRebirth->text, "REBIRTH 3");
}

TEST(MenuGame, EnteringHomeRebuildsTheMapAndIsBackToPlayingInTheSameCall) {
    GameHarness game;
    game.StepFrames(2);
    System& system = game.GetSystem();
    // Kept as an address for the comparison below and not dereferenced: the state change replaces
    // the map it points to.
    const Map* before = system.map.Get();
    int mapChanges = 0;
    game.Subscribe("onMapChange", [&mapChanges] { ++mapChanges; });
    // The setter does the whole round trip before it returns: the map is rebuilt, one map change
    // is raised, and the state is Playing again. No frame runs before the checks, so work put off
    // to a later frame would fail them.
    system.state(System::States::Home);
    EXPECT_EQ(system.state(), System::States::Playing);
    EXPECT_EQ(mapChanges, 1);
    EXPECT_NE(system.map.Get(), before);
    EXPECT_FALSE(system.menuHome->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Screen(game).GetGameObject().IsActiveSelf());
}

TEST(MenuGame, BuildingsButtonOpensTheBuildingsMenu) {
    // Map 2 is the first on which the buildings button can be tapped straight after the start.
    GameHarness game(Seeded(2));
    game.StepFrames(2);
    game.Tap(*Screen(game).bBuilding);
    EXPECT_TRUE(Screen(game).building->GetGameObject().IsActiveSelf());
}

}  // namespace
