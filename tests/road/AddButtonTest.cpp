/*
 * Plays the add button of the road screen from seeded save keys and checks what a tap costs, adds
 * and stores, and what the button shows afterwards. ButtonGame takes the keys at construction, so
 * a short map of strings sets the road, the money and the free hearts of a case. A paid tap runs
 * from the payment to the new heart, then to the rose, and ends with the next price in the store.
 * The last test follows the boost button as well, because a change of the money refreshes the
 * labels of both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/AddButton.hpp"
#include "road/BoostButton.hpp"
#include "road/Checkpoint.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RosesManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuLanguage.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

// Reads the map's own count through the System at each call, so an event handler sees the number
// as it stands at that moment.
int32_t Hearts(ButtonGame& g) { return g.game.GetSystem().map->driverManager->GetDriverCount(); }

// The order of the arithmetic shows in the whole numbers: 8 x 140 / 100 gives 11, while dividing
// 140 by 100 first would give 8 x 1 = 8.
TEST(AddButton, NextPriceIsThePerMapShareOfTheProgressionValueDividedLast) {
    struct Case {
        const char* map;
        // Comma-separated levels, one for each heart. A heart of level n weighs 4 to the power n +
        // 1 in the price: 4 for level 0, 16 for level 1, 256 for level 3.
        const char* savedDrivers;
        // With 0 spots the product is 0 and the floor of 4 takes over, so 4 x 140 / 100 = 5.6 is
        // cut to 5.
        const char* spots;
        // The short form cuts digits and does not round: 2580 reads $2.5k, not $2.6k.
        const char* priceShown;  // after the tap
        const char* stored;
    };
    // the new heart counts in its own successor's price
    for (const Case c : {Case{"0", "", "0", "$5", "5"},                   // max(4, 0) x 140 / 100
                         Case{"0", "0", "1", "$11", "11"},                // (4 + 4) x 1 x 140 / 100
                         Case{"1", "0,1", "4", "$110", "110"},            // (4 + 16 + 4) x 4 x 115 / 100
                         Case{"2", "3,3", "5", "$2.5k", "2580"}}) {       // (256 + 256 + 4) x 5 x 100 / 100
        SCOPED_TRACE(c.savedDrivers);
        ButtonGame g({{"MAP", c.map}, {"SAVED_DRIVERS", c.savedDrivers}, {"CHECKPOINT_COUNT", c.spots},
                      {"MONEY", "1000000"}});
        // No ADD_PRICE is seeded, so each road starts at 4 whatever hearts and spots it has. The
        // formula first applies to the price after this tap.
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$4");
        g.TapAdd();
        EXPECT_EQ(g.game.StoredString("ADD_PRICE"), c.stored);
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), c.priceShown);
        // 1000000 - 4: the tap takes the price that was shown, not the one it works out for the
        // next heart.
        EXPECT_EQ(g.StoredMoney(), "999996");
    }
}

TEST(AddButton, ATapPaysFirstThenAddsGrantsTheRoseAndPricesTheRoadAsItNowStands) {
    ButtonGame g({{"MONEY", "20"}, {"CHECKPOINT_COUNT", "1"}, {"SAVED_DRIVERS", "0"}});
    // The handlers note the state at the moment of their event, so the list proves the order of
    // the steps and not just their results.
    std::vector<std::string> seen;
    g.game.Subscribe("onMoneyChange", [&] {
        seen.push_back("money: price " + g.Add().GetPrice().ToString() + ", hearts " + std::to_string(Hearts(g)));
    });
    g.game.Subscribe("onDriverChange", [&] {
        seen.push_back("hearts " + std::to_string(Hearts(g)) + ", roses " + std::to_string(g.game.StoredInt("ROSES")));
    });
    g.game.Subscribe("onEarnRose", [&] {
        seen.push_back("rose " + std::to_string(g.game.StoredInt("ROSES")) + ", stored price " +
                       g.game.StoredString("ADD_PRICE"));
    });
    // Counted before the tap, so that CREATE events already recorded do not matter.
    const int created = ButtonGame::CountEvents("CREATE");
    g.TapAdd();
    // While the money changes, the old price and heart count still stand. The heart comes before
    // the rose, and the stored price is still empty when the rose is earned, so a listener to
    // onEarnRose cannot read the new price from the store.
    EXPECT_EQ(seen, (std::vector<std::string>{"money: price 4, hearts 1", "hearts 2, roses 0",
                                              "rose 1, stored price "}));
    EXPECT_EQ(g.StoredMoney(), "16");
    EXPECT_EQ(g.game.StoredString("ADD_PRICE"), "11");
    // An ASSERT, because the lines below read from the last event and need it to exist.
    ASSERT_EQ(ButtonGame::CountEvents("CREATE"), created + 1);
    const auto event = ButtonGame::LastEvent("CREATE");
    EXPECT_EQ(event->at("Type"), "HEART");
    // Two hearts now stand on the road but Count is 1, so it follows the hearts added, like
    // ADD_COUNT, and not the length of the train.
    EXPECT_EQ(event->at("Count"), "1");
    EXPECT_EQ(event->at("Level"), "0");
    EXPECT_EQ(event->at("MapIndex"), "0");
    EXPECT_TRUE(event->contains("Playtime"));
    EXPECT_EQ(g.game.StoredInt("ADD_COUNT"), 1);
    int flying = 0;
    for (const auto& child : g.Screen().iconParent->GetGameObject().GetChildren()) {
        flying += child->GetName() == "RoseIcon" && child->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(flying, 1);  // on its way from the button to the counter
    // The store already holds the rose while the counter still shows the old number until the
    // delay has passed.
    EXPECT_EQ(ButtonGame::TextOf(g.Roses().tRoses.Get()), "0");
    g.game.StepSeconds(RosesManager::COUNTER_DELAY_SECONDS + 0.1);
    EXPECT_EQ(ButtonGame::TextOf(g.Roses().tRoses.Get()), "1");  // once the rose has flown
}

TEST(AddButton, TheMapsHeartLimitShowsFullAndLocksTheButton) {
    struct Case {
        const char* map;
        const char* savedDrivers;
        const char* count;
    };
    // Six hearts fill map 0 and nine fill map 1. The money of 1000 rules out a lock for want of
    // money.
    for (const Case c : {Case{"0", "0,1,2,3,4,5", "6/6"}, Case{"1", "0,1,2,3,4,5,6,7,8", "9/9"}}) {
        SCOPED_TRACE(c.map);
        ButtonGame g({{"MAP", c.map}, {"SAVED_DRIVERS", c.savedDrivers}, {"MONEY", "1000"}});
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tCount.Get()), c.count);
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "FULL");
        EXPECT_TRUE(ButtonGame::Shown(g.Add().shadowLock.Get()));
        g.TapAdd();
        EXPECT_EQ(g.StoredMoney(), "1000");
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tCount.Get()), c.count);
    }
}

TEST(AddButton, TooLittleMoneyLocksUnlessFreeHeartsWait) {
    struct Case {
        int freeHearts;
        bool locked;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.freeHearts);
        // the paid mode at launch even with free hearts stored: a tap does nothing without the money
        ButtonGame g({{"MONEY", "3"}, {"FREE_HEART_COUNT", std::to_string(c.freeHearts)}});
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$4");
        // Free hearts lift the lock although 3 is less than 4, but the tap below still adds no
        // heart: in the paid mode the price must be met.
        EXPECT_EQ(ButtonGame::Shown(g.Add().shadowLock.Get()), c.locked);
        g.TapAdd();
        EXPECT_EQ(Hearts(g), 0);
        EXPECT_EQ(g.game.StoredInt("FREE_HEART_COUNT"), c.freeHearts);
    }
}

TEST(AddButton, TheFreeModeSpendsFreeHeartsAndTurnsBlueWithTheLast) {
    ButtonGame g({{"MONEY", "0"}, {"FREE_HEART_COUNT", "2"}});
    // Stored free hearts do not start the free mode by themselves, so the test has to switch to
    // it.
    g.Add().SwitchButton(true);  // as a giver of free hearts does
    g.Add().FullRefresh();
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "2 FREE");
    EXPECT_EQ(g.Add().center->color, AddButton::COLOR_YELLOW);
    EXPECT_EQ(g.Add().buttonImage->sprite.GetName(), "Button_Yellow");
    g.TapAdd();
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "1 FREE");
    g.TapAdd();
    EXPECT_EQ(Hearts(g), 2);
    EXPECT_EQ(g.game.StoredInt("FREE_HEART_COUNT"), 0);
    EXPECT_FALSE(g.Add().IsFree());
    EXPECT_EQ(g.Add().center->color, AddButton::COLOR_BLUE);
    // No spots are seeded, so the floor of 4 applies here too: 4 x 140 / 100 gives 5.
    EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), "$5");  // a free heart raises the price as a bought one
    EXPECT_EQ(g.StoredMoney(), "0");
    EXPECT_EQ(g.game.StoredInt("ROSES"), 2);
    EXPECT_EQ(ButtonGame::LastEvent("CREATE")->at("Count"), "2");
}

TEST(AddButton, TheHeartIconTakesTheColourOfTheBoughtLevel) {
    ButtonGame g({{"DRIVER_LEVEL", "3"}, {"MONEY", "4"}});
    // The stored level is the index into the colours as it stands, with no shift by one.
    EXPECT_EQ(g.Add().heartIcon->color, Checkpoint::COLORS[3]);
}

TEST(AddButton, InterstitialsAreAskedForOnTheMapsAfterTheFirstOnly) {
    for (const char* map : {"0", "1"}) {
        SCOPED_TRACE(map);
        ButtonGame g({{"MAP", map}, {"MONEY", "1000"}}, /*ads=*/true);
        g.game.StepSeconds(21.0);  // the interstitial loads and its countdown runs out
        Vexkit::AdsManager& ads = *BrisqBehaviour::vXManager()->adsManager;
        // Without a loaded ad the overlay would stay hidden on both maps and the check on map 0
        // would prove nothing.
        ASSERT_TRUE(ads.IsInterstitialAdReady());
        g.TapAdd();  // the run's first request only arms the kit
        EXPECT_EQ(Hearts(g), 1);
        EXPECT_FALSE(ads.GetNetwork()->GetOverlay().visible);
        g.TapAdd();
        EXPECT_EQ(Hearts(g), 2);
        EXPECT_EQ(ads.GetNetwork()->GetOverlay().visible, std::string(map) == "1");
    }
}

}  // namespace

namespace {

// The add button's "FULL" and the boost button's level label, as a money change shows them: in the language the
// texts are in at that moment, whether it was chosen in the menu or the table was read again by other code, and
// with the boost level as stored.
TEST(AddButton, MoneyChangesShowTheFullAndBoostLabelsInTheLanguageOfTheMoment) {
    // Six hearts are the limit of map 0, so the price label shows the word for full from the
    // start.
    ButtonGame g({{"MAP", "0"}, {"SAVED_DRIVERS", "0,1,2,3,4,5"}, {"MONEY", "1000"}});
    MoneyManager& money = *g.Screen().moneyManager;
    const BoostButton& boost = *g.Screen().boostButton;
    TranslationUtility& translation = *BrisqBehaviour::utilities()->translation;
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* full;
        const char* level;
    };
    // The cases run in order on one game and build on each other: the stored language and boost
    // level last until a later case changes them.
    const std::vector<Case> cases = {
        {"at the start", [] {}, "FULL", "UPGRADE BOOST (Lv.1)"},
        {"French chosen", [&] { g.game.GetSystem().menuLanguage->ChooseLanguage(1); }, "COMPLET",
         "AMÉLIORER LE BOOST (Lv.1)"},
        {"German read by other code, no event",
         [&] {
             g.game.Data().SetInt("LANGUAGE_INDEX", 2);
             translation.RefreshLanguage();
         },
         "VOLL", "BOOST VERBESSERN (Lv.1)"},
        {"a level written", [&] { g.game.Data().SetInt("BOOST_LEVEL", 3); }, "VOLL", "BOOST VERBESSERN (Lv.4)"},
        {"the last level", [&] { g.game.Data().SetInt("BOOST_LEVEL", 10); }, "VOLL", "BOOST AUF MAX-LEVEL"},
        {"English chosen", [&] { g.game.GetSystem().menuLanguage->ChooseLanguage(0); }, "FULL", "BOOST MAX LEVEL"},
    };
    // Levels are stored from 0 and shown from 1, so a stored 3 reads Lv.4. Earning a single coin
    // is enough to raise the money change that redraws both labels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        money.EarnMoney(BigInteger(1));
        EXPECT_EQ(ButtonGame::TextOf(g.Add().tPrice.Get()), c.full);
        EXPECT_EQ(ButtonGame::TextOf(boost.tLevel.Get()), c.level);
    }
}

}  // namespace
