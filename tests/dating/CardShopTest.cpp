/*
 * Checks the card shop: how prices rise, what a purchase changes and when one is refused. The
 * number stored under a colour's CARD_PRICE_ key is its step; the step gives a multiplier, and the
 * multiplier together with the road's lap value gives the price. ShopGame starts a seeded road
 * with the shop open, and its PriceAt works out the price apart from the shop for comparison. The
 * last test follows a purchase and a spend to the change event and the total counter.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "dating/CardManager.hpp"
#include "dating/MenuShop.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/Utilities.hpp"
#include "road/MoneyManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr int32_t BLUE = 0;
constexpr int32_t GOLD = 2;

GameHarness::Options Seeded(const std::string& money, const std::string& drivers, int checkpoints) {
    GameHarness::Options options;
    options.seedStore = [=](engine::PreferenceStore& store) {
        // Money is seeded as a string: an amount such as 1000000000000 does not fit an int32.
        store.SetString("MONEY", money);
        store.SetString("SAVED_DRIVERS", drivers);
        store.SetInt("CHECKPOINT_COUNT", checkpoints);
    };
    return options;
}

struct ShopGame {
    explicit ShopGame(GameHarness::Options options) : game(std::move(options)) {
        game.StepFrames(2);
        Shop().Open();
        game.StepFrames(1);
    }
    MenuGame& Screen() { return *game.GetSystem().menuGame; }
    MenuShop& Shop() { return *Screen().shop; }
    MoneyManager& Money() { return *Screen().moneyManager; }
    // What a card of multiplier m costs on this road: 50 x floor(max(4, lap) x m / 100).
    BigInteger PriceAt(int32_t multiplier) {
        BigInteger lap = Money().GetLapCountNoBoost();
        if (lap < 4) {
            lap = 4;
        }
        // The division comes before the factor 50 and drops the fraction: lap 130 with multiplier
        // 2 is 260 / 100 = 2, so 100. Multiplying by 50 first would give 130.
        return (lap * multiplier / 100) * 50;
    }

    GameHarness game;
};

TEST(MenuShop, MultipliersFollowTheSinglePrecisionTable) {
    const std::array<std::array<int32_t, 12>, 3> table = {{
        {1, 2, 2, 3, 4, 5, 6, 8, 10, 13, 16, 20},
        {2, 2, 3, 4, 5, 6, 7, 9, 12, 15, 19, 24},
        {2, 3, 4, 5, 6, 8, 10, 12, 15, 19, 24, 30},
    }};
    for (int32_t colour = 0; colour < 3; ++colour) {
        for (int32_t step = 1; step <= 12; ++step) {
            SCOPED_TRACE("colour " + std::to_string(colour) + " step " + std::to_string(step));
            EXPECT_EQ(MenuShop::CardMultiplier(colour, step), table[colour][step - 1]);
        }
    }
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    struct Edge { int32_t colour; int32_t step; bool capped; };
    // The pairs hold the last step below the int32 limit and the first one held at it: 94 and 95
    // for blue and purple, 92 and 93 for gold. The check against 0 catches a value that wrapped to
    // negative.
    for (const Edge e : {Edge{0, 94, false}, Edge{0, 95, true}, Edge{1, 94, false}, Edge{1, 95, true},
                         Edge{2, 92, false}, Edge{2, 93, true}, Edge{2, 1000, true}}) {
        SCOPED_TRACE("colour " + std::to_string(e.colour) + " step " + std::to_string(e.step));
        EXPECT_EQ(MenuShop::CardMultiplier(e.colour, e.step) == MAX, e.capped);
        EXPECT_GT(MenuShop::CardMultiplier(e.colour, e.step), 0);
    }
}

TEST(MenuShop, APurchasePaysAddsOneCardAndRepricesInTheSameFrame) {
    ShopGame g(Seeded("1000000000000", "4,4,4", 5));
    // A lap of 101 gives 101 x 1 / 100 = 1 and so a first price of 50; at a price of 0 the balance
    // check below would prove nothing.
    ASSERT_GT(g.Money().GetLapCountNoBoost(), 100) << "the road must earn enough for prices above 0";
    const BigInteger first = g.PriceAt(1);
    EXPECT_EQ(g.Shop().GetCardPrice(BLUE), first);
    EXPECT_EQ(g.Shop().tPrices[BLUE]->text, Utilities::ConvertUnit(first));

    g.game.Tap(*g.Shop().bBuys[BLUE]);
    EXPECT_EQ(g.Money().money(), *BigInteger::Parse("1000000000000") - first);
    EXPECT_EQ(g.game.StoredInt("CARD_BLUE"), 1);
    // With no step stored the price was that of step 1; the purchase writes step 2, whose blue
    // multiplier is 2.
    EXPECT_EQ(g.game.StoredInt("CARD_PRICE_0"), 2);
    EXPECT_EQ(g.Shop().tPrices[BLUE]->text, Utilities::ConvertUnit(g.PriceAt(2)));
    EXPECT_EQ(g.Shop().tCounts[BLUE]->text, "1");

    g.game.Tap(*g.Shop().bBuys[BLUE]);  // step 3 has the multiplier of step 2 again
    EXPECT_EQ(g.game.StoredInt("CARD_PRICE_0"), 3);
    EXPECT_EQ(g.Shop().GetCardPrice(BLUE), g.PriceAt(2));
    EXPECT_EQ(g.game.StoredInt("CARD_PURPLE"), 0);
    EXPECT_EQ(g.game.StoredInt("CARD_GOLD"), 0);
}

TEST(MenuShop, WithoutEnoughMoneyNothingChangesAndTheColourIsShaded) {
    ShopGame g(Seeded("0", "4,4,4", 5));
    ASSERT_GT(g.Shop().GetCardPrice(GOLD), BigInteger{});
    g.game.Tap(*g.Shop().bBuys[GOLD]);
    EXPECT_EQ(g.game.StoredInt("CARD_GOLD"), 0);
    // A refused purchase leaves the step unwritten, so the next price does not rise.
    EXPECT_FALSE(g.game.HasStored("CARD_PRICE_2"));
    EXPECT_TRUE(g.Shop().shadowLocks[GOLD]->IsActiveSelf());
    EXPECT_FALSE(g.Shop().pastille->IsActiveSelf());
}

TEST(MenuShop, AShortRoadSellsForNothingUntilTheMultiplierReaches25) {
    ShopGame g(Seeded("0", "0", 0));
    ASSERT_LE(g.Money().GetLapCountNoBoost(), 4);
    // The lap counts as 4, and 4 x 1 / 100 is 0. Even multiplier 24 gives 96 / 100 = 0, so a
    // player without money can buy.
    EXPECT_EQ(g.Shop().GetCardPrice(BLUE), BigInteger{});
    EXPECT_TRUE(g.Shop().pastille->IsActiveSelf());
    g.game.Tap(*g.Shop().bBuys[BLUE]);
    EXPECT_EQ(g.game.StoredInt("CARD_BLUE"), 1);
    EXPECT_EQ(g.game.StoredInt("CARD_PRICE_0"), 2);
    EXPECT_EQ(g.Money().money(), BigInteger{});
    g.game.Data().SetInt("CARD_PRICE_0", 13);  // multiplier 25: 4 x 25 / 100 = 1
    // The step was written straight to the data, past the shop, so its prices have to be worked
    // out again.
    g.Shop().RefreshPrices();
    EXPECT_EQ(g.Shop().GetCardPrice(BLUE), BigInteger{50});
    EXPECT_EQ(g.Shop().tPrices[BLUE]->text, Utilities::ConvertUnit(BigInteger{50}));
}

TEST(CardManager, TheTotalCounterFollowsAPurchaseAfterOneAndAHalfSeconds) {
    ShopGame g(Seeded("1000000000000", "4,4,4", 5));
    CardManager& cards = *g.Screen().cardManager;
    EXPECT_FALSE(cards.GetGameObject().IsActiveSelf());  // the counter hides itself
    EXPECT_EQ(cards.tCards->text, "0");
    int raised = 0;
    g.game.Subscribe("onCardChange", [&raised] { ++raised; });
    g.game.Tap(*g.Shop().bBuys[GOLD]);
    EXPECT_EQ(raised, 1);
    g.game.StepSeconds(1.4);
    EXPECT_EQ(cards.tCards->text, "0");
    g.game.StepSeconds(0.2);
    EXPECT_EQ(cards.tCards->text, "1");
    cards.SpendCard(GOLD);  // spending shows the total at once
    EXPECT_EQ(cards.tCards->text, "0");
    // No frame is stepped between the spend and this check, so the event is raised within
    // SpendCard itself.
    EXPECT_EQ(raised, 2);
}

}  // namespace
