/*
 * Checks how money is earned, stored, shown and predicted per lap. Income starts from a heart's
 * level price, is raised by girls, rebirths and the gold rush, and ends as whole numbers in the
 * store, so the expected values depend on where each division cuts off its remainder. The store is
 * the authority: amounts are written to it and read back from it, and events tell the texts and
 * other listeners about a change. MoneyScreen adds the texts for tests that look at the display;
 * the others use the bare fixture.
 */
#include <gtest/gtest.h>

#include "engine/BigInteger.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "road/CheckpointColors.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "tests/road/RoadFixture.hpp"

namespace {

// Reads amounts that can be too large for an integer literal. The parse result is dereferenced
// directly, so the text must be a valid number.
BigInteger Big(const char* text) {
    return *BigInteger::Parse(text);
}

// The money part with its three texts, as the game screen carries it.
struct MoneyScreen {
    // Holds a reference to the fixture's money part, so the RoadFixture must outlive this object.
    // Build it before the change under test, because the texts are attached here.
    explicit MoneyScreen(RoadFixture& road) : money(road.Money()) {
        engine::GameObject& object = money.GetGameObject();
        money.tCount = object.CreateChild("Count", true)->AddComponent<engine::Text>();
        money.text = object.CreateChild("Change", true)->AddComponent<engine::Text>();
        money.tLap = object.CreateChild("Lap", true)->AddComponent<engine::Text>();
    }
    MoneyManager& money;
};

// A spot stores only which girl stands there; her level is kept under her own key. Two spots given
// the same girl would therefore share one level, and the later call would win.
void PlaceSpot(DataManager& data, int32_t spot, int32_t girl, int32_t girlLevel) {
    data.SetInt("CHECKPOINT_" + std::to_string(spot), girl);
    data.SetInt("GIRL_" + std::to_string(girl) + "_LEVEL", girlLevel);
}

TEST(MoneyManager, CrossingPaysTheHeartPriceRaisedByTheGirlAndTheGoldRushTruncatingLast) {
    struct Case {
        int32_t heartLevel;
        int32_t girlLevel;
        int32_t rebirth;
        bool goldRush;
        const char* earned;
    };
    for (const Case c :
         {Case{0, 0, 0, false, "4"}, Case{0, 0, 0, true, "5"}, Case{0, 1, 0, false, "4"}, Case{0, 1, 0, true, "5"},
          Case{1, 3, 2, false, "54"}, Case{1, 3, 2, true, "67"}, Case{34, 7, 3, false, "11097561234743666252185"},
          Case{34, 7, 3, true, "13871951543429582815231"}}) {
        SCOPED_TRACE(testing::Message() << c.heartLevel << " " << c.girlLevel << " " << c.rebirth << " " << c.goldRush);
        RoadFixture road;
        DataManager& data = road.game.Data();
        // Spot 2 with girl 5 uses different numbers on purpose: the level is found only by going
        // from spot to girl to level.
        PlaceSpot(data, 2, 5, c.girlLevel);
        data.SetInt("REBIRTH", c.rebirth);
        if (c.goldRush) {
            road.game.Events().TriggerEvent("onGoldRushStart");
        }
        road.Money().EarnMoneyWithHeart(c.heartLevel, 2);
        // The gold rush multiplies the already truncated income: 54 x 125 / 100 = 67.5, paid as
        // 67. The starting money is subtracted because the first payment is added on top of it.
        EXPECT_EQ(road.Money().money() - MoneyManager::INITIAL_MONEY, Big(c.earned));
        EXPECT_EQ(road.game.StoredString("MONEY"), (Big(c.earned) + MoneyManager::INITIAL_MONEY).ToString());
    }
}

TEST(MoneyManager, FloatingAmountIsTheIncomeBeforeTheGoldRush) {
    RoadFixture road;
    PlaceSpot(road.game.Data(), 0, 0, 3);
    road.game.Data().SetInt("REBIRTH", 2);
    road.game.Events().TriggerEvent("onGoldRushStart");
    // The same girl level, rebirth count and heart level pay 67 in the table above during a gold
    // rush, yet the floating amount stays at 54.
    EXPECT_EQ(road.Money().GetPriceByDriverAndGirl(1, 0), BigInteger(54));
}

TEST(MoneyManager, PriceTableIsFourToTheLevelPlusOne) {
    RoadFixture road;
    MoneyManager& money = road.Money();
    EXPECT_EQ(money.GetPriceByLevel(0), BigInteger(4));
    EXPECT_EQ(money.GetPriceByLevel(1), BigInteger(16));
    // Level 34 is 4 to the 35th, or 2 to the 70th, which no 64-bit integer holds; prices must stay
    // BigInteger throughout. Level 35 is the last entry of the table.
    EXPECT_EQ(money.GetPriceByLevel(34), Big("1180591620717411303424"));
    EXPECT_EQ(money.GetPriceByLevel(35), Big("4722366482869645213696"));
    EXPECT_EQ(money.GetPriceByLevel(36), BigInteger(0));  // outside the table: logged, worth nothing
    // The second argument is a percentage, not a girl or a spot: 64 x 150 / 100 = 96.
    EXPECT_EQ(money.GetPriceByDriverAndGirls(2, 150), BigInteger(96));
}

TEST(MoneyManager, MoneyTextsShowTheSignedChangeAndEveryChangeRaisesOnMoneyChange) {
    RoadFixture road;
    MoneyScreen screen(road);
    MoneyManager& money = screen.money;
    int raised = 0;
    road.game.Subscribe("onMoneyChange", [&raised] { ++raised; });
    // A refresh shows the starting money and raises the event, but writes nothing to the store. It
    // is the first of the four events counted at the end.
    money.Refresh();
    EXPECT_EQ(money.tCount->text, "$4");
    EXPECT_FALSE(road.game.HasStored("MONEY"));

    money.EarnMoney(BigInteger(1996));
    EXPECT_EQ(money.tCount->text, "$2k");
    // Short amounts are cut, not rounded: 1996 shows as 1.9k, although the new total of 4 + 1996
    // is exactly 2k.
    EXPECT_EQ(money.text->text, "+1.9k");
    EXPECT_EQ(money.text->color, MoneyManager::COLOR_CLEAR);

    // Setting the amount it already has is still a change of 0: it raises the event, and since
    // only a gain gets a plus sign, the text reads -0.
    money.money(BigInteger(2000));
    EXPECT_EQ(money.text->text, "-0");
    money.money(BigInteger(500));
    EXPECT_EQ(money.text->text, "-1.5k");
    EXPECT_EQ(money.tCount->text, "$500");
    EXPECT_EQ(road.game.StoredString("MONEY"), "500");
    EXPECT_EQ(raised, 4);
}

TEST(MoneyManager, ChangeTextFadesOutAfterASecondAndANewChangeShowsAtOnce) {
    RoadFixture road;
    MoneyScreen screen(road);
    MoneyManager& money = screen.money;
    money.EarnMoney(BigInteger(10));
    // At 0.9 seconds the text is still opaque, and at 2.2 seconds in total the fade has finished.
    // The checks sit on both sides of the fade, not at its exact edges.
    road.game.StepSeconds(0.9);
    EXPECT_EQ(money.text->color.a, 1.0f);
    road.game.StepSeconds(1.3);
    EXPECT_EQ(money.text->color.a, 0.0f);
    money.EarnMoney(BigInteger(10));
    // By 1.5 seconds the fade is under way, so the next payment must also stop the old fade;
    // otherwise it would go on dimming the new text.
    road.game.StepSeconds(1.5);
    money.EarnMoney(BigInteger(10));  // mid-fade: shown fully again
    EXPECT_EQ(money.text->color, MoneyManager::COLOR_CLEAR);
}

TEST(MoneyManager, UnreadableStoredMoneyReadsAsTheStartingMoney) {
    RoadFixture road;
    // Text that is only partly a number counts as unreadable as a whole: 12a does not give 12, and
    // 0x10 is not taken as hexadecimal.
    for (const char* stored : {"", "12a", "1 000", "0x10"}) {
        SCOPED_TRACE(stored);
        road.game.Data().SetString("MONEY", stored);
        EXPECT_EQ(road.Money().money(), BigInteger(MoneyManager::INITIAL_MONEY));
    }
}

TEST(MoneyManager, MoneyWrittenElsewhereIsReadBackBeforeTheNextChange) {
    RoadFixture road;
    MoneyManager& money = road.Money();
    money.EarnMoney(BigInteger(6));
    // The first payment left 4 + 6 = 10. Adding 5 to a remembered 10 would give 15 and wipe out
    // the value written here, so the amount must be read from the store before each change.
    road.game.Data().SetString("MONEY", "1000000000010");  // a cheat writes the store itself
    money.EarnMoney(BigInteger(5));
    EXPECT_EQ(road.game.StoredString("MONEY"), "1000000000015");
    road.game.Data().RemoveKey("MONEY");
    EXPECT_EQ(money.money(), BigInteger(MoneyManager::INITIAL_MONEY));
}

TEST(MoneyManager, LapIncomeTruncatesEachHeartOnTheSumOfTheGirlBonuses) {
    RoadFixture road;
    MoneyScreen screen(road);
    DataManager& data = road.game.Data();
    data.SetString("SAVED_DRIVERS", "1");
    data.SetInt("CHECKPOINT_COUNT", 2);
    PlaceSpot(data, 0, 0, 1);
    PlaceSpot(data, 1, 1, 1);
    road.BuildTrain();
    MoneyManager& money = screen.money;
    // The lap adds the two girl percentages, 110 + 110, before dividing once: 35.2 becomes 35. Two
    // separate crossings give 17 + 17 = 34, so the two results may differ by a little and must not
    // be compared for equality.
    EXPECT_EQ(money.GetLapCountWithGirlBoost(), BigInteger(35));  // 16 x 220 / 100
    EXPECT_EQ(money.tLap->text, "+35/LAP");
    EXPECT_EQ(money.tLap->color, MoneyManager::COLOR_BASE);
    money.EarnMoneyWithHeart(1, 0);
    money.EarnMoneyWithHeart(1, 1);
    EXPECT_EQ(money.money(), BigInteger(4 + 17 + 17));  // the crossings truncate per spot

    road.game.Events().TriggerEvent("onGoldRushStart");
    EXPECT_EQ(money.tLap->text, "+43/LAP");  // 35 x 125 / 100 on the whole sum
    EXPECT_EQ(money.tLap->color, CheckpointColors::COLOR_GOLD);
    road.game.Events().TriggerEvent("onGoldRushStop");
    EXPECT_EQ(money.tLap->text, "+35/LAP");
}

TEST(MoneyManager, ProgressionValueCountsEveryStoredSpotAndStartsFromFour) {
    struct Case {
        const char* hearts;
        int32_t spots;
        int32_t multiplier;
        const char* value;
    };
    // The value is hearts' prices x spots x multiplier / 100, with the base held at 4 or more. For
    // 1,0 on 6 spots it is (16 + 4) x 6 = 120, then 120 x 115 / 100 = 138. With no spots the base
    // is 4, and 4 x 140 / 100 = 5.6 gives 5.
    for (const Case c : {Case{"3,0,0", 0, 140, "5"}, Case{"0", 1, 100, "4"}, Case{"0", 1, 250, "10"},
                         Case{"1,0", 6, 115, "138"}, Case{"", 5, 100, "4"}}) {
        SCOPED_TRACE(c.hearts);
        RoadFixture road;
        road.game.Data().SetString("SAVED_DRIVERS", c.hearts);
        road.game.Data().SetInt("CHECKPOINT_COUNT", c.spots);
        road.game.Data().SetInt("GIRL_0_LEVEL", 9);  // girls play no part in it
        road.BuildTrain();
        EXPECT_EQ(road.Money().GetProgressionValueNoBoost(c.multiplier), Big(c.value));
        // The lap income has no such minimum: without a spot a lap earns nothing.
        if (c.spots == 0) {
            EXPECT_EQ(road.Money().GetLapCountWithGirlBoost(), BigInteger(0));
        }
    }
}

TEST(MoneyManager, LapTextPulsesOnlyWhenTheLapValueChanges) {
    RoadFixture road;
    MoneyScreen screen(road);
    DataManager& data = road.game.Data();
    data.SetString("SAVED_DRIVERS", "2");
    data.SetInt("CHECKPOINT_COUNT", 1);
    road.BuildTrain();
    // One level 2 heart passing one spot earns 64. This stored value is what a later build is
    // compared with, so it decides whether the text pulses.
    EXPECT_EQ(road.game.StoredString("LAP_VALUE"), "64");
    road.game.StepSeconds(0.25);
    EXPECT_GT(screen.money.tLap->GetTransform().GetLocalScale().x, 1.0f);
    road.game.StepSeconds(1.0);
    EXPECT_EQ(screen.money.tLap->GetTransform().GetLocalScale().x, 1.0f);

    road.BuildTrain();  // the same road again, as after a restart: no pulse
    road.game.StepSeconds(0.25);
    EXPECT_EQ(screen.money.tLap->GetTransform().GetLocalScale().x, 1.0f);
}

TEST(MoneyManager, EachMapBuildAddsOneIncomeHandlerPerHeartLevel) {
    RoadFixture road;
    auto object = engine::GameObject::Create("Spots");
    CheckpointManager* checkpoints = object->AddComponent<CheckpointManager>();
    // The raw pointer was taken before the move and stays usable, because the engine now owns the
    // same object.
    road.game.Engine().AddRoot(std::move(object));
    road.game.GetSystem().map->checkpointManager = checkpoints;
    road.Money().InitCheckpoints();
    for (int32_t level = 0; level < DriverManager::MAX_LEVEL; ++level) {
        EXPECT_EQ(checkpoints->onCheckpoint[static_cast<size_t>(level)].Count(), 1u);
    }
    PlaceSpot(road.game.Data(), 1, 4, 2);
    // The index is the heart level and the argument is the spot. Each handler must keep its own
    // level: level 3 at a girl of level 2 earns 256 x 120 / 100 = 307, for a total of 311.
    checkpoints->onCheckpoint[3].Invoke(1);
    EXPECT_EQ(road.Money().money(), BigInteger(4 + 256 * 120 / 100));
}

}  // namespace
