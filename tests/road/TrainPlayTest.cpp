/*
 * Runs trains over a real map and compares the money, the stored keys and the hearts' positions
 * with values worked out here. The first test replays the recorded crossings through its own
 * income formula; the second adds a heart to a moving train and checks the lap value and the
 * spacing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BigInteger.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "tests/road/SpotGame.hpp"

namespace {

// What one crossing pays: 4^(level+1), times the spot's girl bonus, then the rush's quarter, truncating last.
BigInteger CrossingIncome(int32_t level, int32_t girlLevel, int32_t rebirth, bool goldRush) {
    // For level 0, girl level 3, rebirth 1 and a rush: 4 * 220 = 880, / 100 = 8, * 125 = 1000, /
    // 100 = 10. Each division drops its remainder, so merging the two steps would give 11.
    BigInteger income = BigInteger::Pow(BigInteger(4), static_cast<uint32_t>(level + 1));
    income *= girlLevel * (rebirth >= 1 ? 4 * rebirth : 1) * 10 + 100;
    income /= 100;
    if (goldRush) {
        income *= 125;
        income /= 100;
    }
    return income;
}

TEST(TrainPlay, TwoLapsOfTheFirstMapPayEveryCrossingAndStoreTheMoneyEachTime) {
    SpotGame spots(
        {{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "12,5,0"}, {"REBIRTH", 1}, {"MONEY", "1000000000000000000000"}});
    // Giving girl n the level n % 4 lets the check below derive a spot's bonus from the girl
    // number stored for it.
    for (int32_t girl = 0; girl < 30; ++girl) {
        spots.game.Data().SetInt("GIRL_" + std::to_string(girl) + "_LEVEL", girl % 4);
    }
    spots.game.Events().TriggerEvent("onGoldRushStart");
    spots.RecordCrossings();
    int moneyChanges = 0;
    spots.game.Subscribe("onMoneyChange", [&moneyChanges] { ++moneyChanges; });

    // Time for one lap at the base speed, so two laps give each heart two crossings of each spot.
    const double lapSeconds = spots.CurrentMap().road->path.Length() / Driver::BASE_SPEED;
    spots.game.StepSeconds(2.0 * lapSeconds);

    ASSERT_EQ(spots.Crossings().size(), 18u);  // three hearts, three spots, two laps
    BigInteger expected = *BigInteger::Parse("1000000000000000000000");
    for (const auto& [level, spot] : spots.Crossings()) {
        const int32_t girl = spots.game.Data().GetInt("CHECKPOINT_" + std::to_string(spot));
        expected += CrossingIncome(level, girl % 4, 1, true);
    }
    EXPECT_EQ(spots.Money().money(), expected);
    EXPECT_EQ(moneyChanges, 18);
    spots.game.Restart();  // every crossing flushed the money
    EXPECT_EQ(spots.game.StoredString("MONEY"), expected.ToString());
}

TEST(TrainPlay, AHeartBoughtOnTheRunningMapJoinsTheTailAndTheLapTextCountsIt) {
    SpotGame spots({{"CHECKPOINT_COUNT", 2}, {"SAVED_DRIVERS", "2,1"}, {"DRIVER_LEVEL", 1}});
    spots.game.StepSeconds(3.0);
    DriverManager& train = *spots.CurrentMap().driverManager;
    const BigInteger lapBefore = spots.Money().GetLapCountWithGirlBoost();
    train.AddAction();
    EXPECT_EQ(train.GetDriverLevel(), (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(spots.game.StoredString("SAVED_DRIVERS"), "2,1,1");
    // A level-1 heart pays 4^2 = 16 per crossing, and two spots make that 32 more per lap.
    EXPECT_EQ(spots.Money().GetLapCountWithGirlBoost() - lapBefore, BigInteger(16 * 2));  // girls of level 0
    EXPECT_EQ(spots.game.StoredString("LAP_VALUE"), (lapBefore + 32).ToString());

    spots.game.StepSeconds(20.0);
    const auto& drivers = train.GetDrivers();
    const double gap = 1.25 * drivers[1]->GetModelSize() / spots.CurrentMap().road->path.Length();
    // Adding 1 before fmod keeps the distance positive when the leader has already passed the
    // start: 0.02 - 0.97 + 1 = 0.05.
    const double behind = std::fmod(drivers[1]->GetPercent() - drivers[2]->GetPercent() + 1.0, 1.0);
    EXPECT_FALSE(drivers[2]->GetIsMoving());
    EXPECT_NEAR(behind, gap, 1e-6);
}

}  // namespace
