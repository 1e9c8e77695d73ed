/*
 * Checks the train of hearts: how it is loaded from and saved to the store, how bought hearts
 * join, how three merge into one, and how the rest close up. RoadFixture supplies the game, the
 * road and the money. WithTrain writes the map and the saved train before it builds, because the
 * build reads both, and Settle then steps the game until no heart is catching up. Positions are
 * shares of a closed loop, so distances between hearts are measured with wrap-around.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/DriverManager.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "tests/road/RoadFixture.hpp"

namespace {

using Levels = std::vector<int32_t>;

double Wrap(double percent) {
    // The inner remainder lies between -1 and 1, so adding 1 makes it positive and the outer one
    // brings it back below 1. For example, -0.25 becomes 0.75 and 1.25 becomes 0.25.
    return std::fmod(std::fmod(percent, 1.0) + 1.0, 1.0);
}

// How far a heart sits behind the heart ahead of it, as a share of the road.
double GapBehind(double ahead, double behind) {
    // Holds across the start of the loop as well: a heart at 0.01 followed by one at 0.99 gives a
    // gap of 0.02, not -0.98.
    return Wrap(ahead - behind);
}

// The last map by default: it allows the longest trains, so the train's own rules are not cut short.
RoadFixture& WithTrain(RoadFixture& road, const char* saved, int32_t map = 9) {
    road.game.Data().SetInt("MAP", map);
    road.game.Data().SetString("SAVED_DRIVERS", saved);
    road.BuildTrain();
    return road;
}

// Steps until no heart is catching up (or gives up after a minute of play).
void Settle(RoadFixture& road) {
    // 3600 frames at 60 a second are the minute. The check comes before the step, so a train
    // already in place returns without any time passing.
    for (int frame = 0; frame < 3600; ++frame) {
        bool moving = false;
        for (const engine::Ref<Driver>& driver : road.Train().GetDrivers()) {
            moving = moving || driver->GetIsMoving();
        }
        if (!moving) {
            return;
        }
        road.game.StepFrames(1);
    }
    // FAIL records the failure and leaves this helper, but the calling test goes on with its own
    // checks.
    FAIL() << "the train never settled";
}

TEST(DriverManager, LoadedHeartsSitOneAndAQuarterModelSizesApartHeadFirst) {
    RoadFixture road;
    WithTrain(road, "3,2,2,0");
    EXPECT_EQ(road.Levels(), (Levels{3, 2, 2, 0}));
    const std::vector<double> percents = road.Percents();
    // The spacing is 0.625 units of road, divided by the length because positions are shares of
    // the loop.
    const double gap = 1.25 * 0.5 / road.RoadLength();
    EXPECT_NEAR(percents[0], 1.0 - gap, 1e-9);  // the head is spaced behind percent 0
    for (size_t i = 1; i < percents.size(); ++i) {
        EXPECT_NEAR(GapBehind(percents[i - 1], percents[i]), gap, 1e-6);
        EXPECT_FALSE(road.Train().GetDrivers()[i]->GetIsMoving());  // already in place: nothing to catch up
    }
    // A heart listens to the trigger group numbered like its level; here the third heart has level
    // 2.
    EXPECT_EQ(road.Train().GetDrivers()[2]->splineFollower.GetTriggerGroup(), 2);
}

TEST(DriverManager, SavedDriversSkipsUnreadablePiecesAndLogsThemOnce) {
    struct Case {
        const char* saved;
        Levels levels;
        bool logged;
    };
    // Readable levels run from 0 to 34, so 35 and -1 are dropped like plain junk. Spaces around a
    // number and a leading plus are accepted, an empty piece between commas is not, and a number
    // too large for the type is skipped instead of wrapping round. An empty key is a train without
    // hearts and no error.
    for (const Case& c : {Case{"2,x,0", {2, 0}, true}, Case{"35,-1,4,abc, 7 ,+1", {4, 7, 1}, true}, Case{"", {}, false},
                          Case{"0,,34", {0, 34}, true}, Case{"34,34,34", {34, 34, 34}, false},
                          Case{"99999999999999999999,1", {1}, true}}) {
        SCOPED_TRACE(c.saved);
        RoadFixture road;
        // Started after the fixture is built, so just the lines written while loading the train
        // are counted.
        engine::Log::StartCapture();
        WithTrain(road, c.saved);
        const std::vector<std::string> lines = engine::Log::StopCapture();
        EXPECT_EQ(road.Levels(), c.levels);
        const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("SAVED_DRIVERS") != std::string::npos;
        });
        // The second case has three bad pieces and must still give one line, not three.
        EXPECT_EQ(mentions, c.logged ? 1 : 0);
        EXPECT_EQ(road.game.StoredString("SAVED_DRIVERS"), c.saved);  // a load does not rewrite the key
    }
}

std::string Train(int count, const char* piece) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The comma goes before each piece except the first, so three pieces of "1" give "1,1,1"
        // with no empty piece at either end.
        text += (i == 0 ? "" : ",") + std::string(piece);
    }
    return text;
}

TEST(DriverManager, SavedTrainIsCappedAtTheMapsHeartLimitAndLoggedOnceInShort) {
    struct Case {
        const char* name;
        int32_t map;
        std::string saved;
        size_t loaded;
        bool logged;
    };
    // The limits seen here are 6 hearts on the first map and 50 on the last. In the last case the
    // junk alone takes about 1200 characters, so the three good hearts behind it are never reached
    // and the train stays empty.
    const Case cases[] = {
        {"the first map's six", 0, Train(6, "3"), 6, false},
        {"ten thousand on the first map", 0, Train(10000, "0"), 6, true},
        {"ten thousand on the last map", 9, Train(10000, "1"), 50, true},
        {"a megabyte of one heart", 3, "2" + std::string(1 << 20, '0'), 0, true},
        {"a megabyte of junk", 3, Train(1 << 18, "x"), 0, true},
        {"junk then hearts", 0, Train(600, "x") + "," + Train(3, "1"), 0, true},  // past the length limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoadFixture road;
        engine::Log::StartCapture();
        WithTrain(road, c.saved.c_str(), c.map);
        const std::vector<std::string> lines = engine::Log::StopCapture();
        EXPECT_EQ(road.Levels().size(), c.loaded);
        const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("SAVED_DRIVERS") != std::string::npos;
        });
        EXPECT_EQ(mentions, c.logged ? 1 : 0);
        for (const std::string& line : lines) {
            // A megabyte of saved text must not be copied whole into the log.
            EXPECT_LT(line.size(), 800u);
        }
    }
}

TEST(DriverManager, SavedTrainRoundTripsThroughTheStoreAndANewMapCopy) {
    RoadFixture road;
    int changes = 0;
    // Subscribed before the train is built, so an event raised by loading would be counted too.
    road.game.Subscribe("onDriverChange", [&changes] { ++changes; });
    WithTrain(road, "5,1");
    EXPECT_EQ(changes, 0);  // loading raises nothing
    // Sets the level at which hearts are bought, which is why both additions appear as 1.
    road.game.Data().SetInt("DRIVER_LEVEL", 1);
    road.Train().AddAction();
    road.Train().AddAction();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(road.game.StoredString("SAVED_DRIVERS"), "5,1,1,1");
    // The restart reads the store anew, so a change held just in memory would be lost here.
    road.game.Restart();
    EXPECT_EQ(road.game.StoredString("SAVED_DRIVERS"), "5,1,1,1");  // flushed at once
}

TEST(DriverManager, FirstBoughtHeartStartsNearTheEndOfTheLoopAndNeedsNoCatchUp) {
    RoadFixture road;
    road.Train().AddAction();
    ASSERT_EQ(road.Train().GetDriverCount(), 1);
    // The first heart is placed as if a tail stood at percent 1: back by the fixed 0.025 and by
    // one normal gap.
    const double expected = 1.0 - 0.025 - 1.25 * 0.5 / road.RoadLength();
    EXPECT_NEAR(road.Percents()[0], expected, 1e-6);
    EXPECT_FALSE(road.Train().GetDrivers()[0]->GetIsMoving());
}

TEST(DriverManager, BoughtHeartStartsBehindTheTailAndCatchesUpToItsPlace) {
    RoadFixture road;
    WithTrain(road, "0,0");
    const double tail = road.Percents()[1];
    road.Train().AddAction();
    Driver& bought = *road.Train().GetDrivers()[2];
    const double gap = 1.25 * 0.5 / road.RoadLength();
    // The extra 0.025 is the distance the new heart still has to make up, so it starts out moving.
    EXPECT_NEAR(GapBehind(tail, bought.GetPercent()), 0.025 + gap, 1e-6);
    EXPECT_TRUE(bought.GetIsMoving());
    road.game.StepFrames(1);
    // These are the ends of the catch-up factor, 1.5 with no distance left and 11.5 at half a
    // loop.
    EXPECT_GE(bought.GetRushBoost(), 1.5f);
    EXPECT_LE(bought.GetRushBoost(), 11.5f);
    EXPECT_FLOAT_EQ(bought.GetSpeed(), Driver::BASE_SPEED * bought.GetRushBoost());
    Settle(road);
    const std::vector<double> percents = road.Percents();
    EXPECT_NEAR(GapBehind(percents[1], percents[2]), gap, 1e-6);
    EXPECT_EQ(bought.GetRushBoost(), 1.0f);
    EXPECT_FLOAT_EQ(bought.GetSpeed(), Driver::BASE_SPEED);
}

TEST(DriverManager, CatchUpFactorGrowsWithTheDistanceToThePlace) {
    struct Case {
        float distance;
        float factor;
    };
    // The factor is 1.5 plus 20 times the distance, so 0.005 gives 1.6 and 0.25 gives 6.5.
    for (const Case c : {Case{0.0f, 1.5f}, Case{0.005f, 1.6f}, Case{0.25f, 6.5f}, Case{0.5f, 11.5f}}) {
        EXPECT_FLOAT_EQ(DriverManager::CatchUpBoost(c.distance), c.factor) << c.distance;
    }
}

TEST(DriverManager, MergeTakesTheFirstThreeHeartsOfTheLowestLevelThatHasThree) {
    struct Case {
        const char* saved;
        Levels merged;
        size_t mergedAt;    // position of the new heart
        size_t firstTaken;  // position, before the merge, of the first heart taken
    };
    // The lowest level wins even when a higher one has more hearts. In the last case there are
    // four 4s, but the 3s at positions 2, 4 and 5 are taken and the new 4 stands at position 2. In
    // the second case the fourth 0 is left over at the tail.
    for (const Case& c : {Case{"0,0,1,1,1", {0, 0, 2}, 2, 2}, Case{"0,1,0,0,2,0", {1, 1, 2, 0}, 0, 0},
                          Case{"4,4,3,4,3,3,4", {4, 4, 4, 4, 4}, 2, 2}}) {
        SCOPED_TRACE(c.saved);
        RoadFixture road;
        WithTrain(road, c.saved);
        // Read before the merge, because the heart at this position is gone afterwards. The new
        // heart has to take over exactly this place.
        const double place = road.Percents()[c.firstTaken];
        road.Train().MergeAction();
        EXPECT_EQ(road.Levels(), c.merged);
        EXPECT_DOUBLE_EQ(road.Percents()[c.mergedAt], place);
        EXPECT_EQ(road.game.StoredString("SAVED_DRIVERS"), DriverManager::JoinLevels(c.merged));
    }
}

TEST(DriverManager, ThreeTopLevelHeartsNeverMerge) {
    RoadFixture road;
    WithTrain(road, "34,34,34,1,1");
    // -1 means there is nothing to merge. Level 34 is the top, and the two hearts of level 1 are
    // one short.
    EXPECT_EQ(road.Train().CanMerge(), -1);
    road.Train().MergeAction();
    EXPECT_EQ(road.Levels(), (Levels{34, 34, 34, 1, 1}));
}

TEST(DriverManager, HeartsBehindAMergeMoveUpUntilTheyAreInPlace) {
    RoadFixture road;
    WithTrain(road, "1,0,0,0,2,2");
    road.Train().MergeAction();
    ASSERT_EQ(road.Levels(), (Levels{1, 1, 2, 2}));
    road.game.StepFrames(1);
    // Hearts 0 and 1 are already in place. The two behind them now have the room of two vanished
    // hearts to close.
    for (size_t i = 2; i < 4; ++i) {
        const Driver& behind = *road.Train().GetDrivers()[i];
        EXPECT_TRUE(behind.GetIsMoving());
        EXPECT_GE(behind.GetRushBoost(), 1.5f);
        EXPECT_LE(behind.GetRushBoost(), 11.5f);
    }
    Settle(road);
    const std::vector<double> percents = road.Percents();
    const double gap = 1.25 * 0.5 / road.RoadLength();
    for (size_t i = 1; i < percents.size(); ++i) {
        EXPECT_NEAR(GapBehind(percents[i - 1], percents[i]), gap, 1e-6) << i;
    }
}

TEST(DriverManager, BoughtLevelRisesOneStepWhenTheHeadIsFarEnoughAndNoHeartIsLeftBehind) {
    struct Case {
        int32_t driverLevel;
        const char* saved;  // merged once into the train that is judged
        int32_t after;
    };
    // Each train is judged after its three lowest hearts have merged. At level 0 a head of 3 is
    // enough and a head of 2 is not; at level 2 a head of 6 is enough and a head of 5 is not. The
    // second case becomes 5,1,2,1, where hearts of level 1 are still on the road, so the bought
    // level stays at 1.
    for (const Case& c : {Case{0, "3,1,1,0,0,0", 1}, Case{1, "5,1,2,0,0,0", 1}, Case{1, "5,2,2,1,1,1", 2},
                          Case{0, "2,1,1,0,0,0", 0}, Case{2, "6,3,5,3,3,2,2,2", 3}, Case{2, "5,3,3,2,2,2", 2}}) {
        SCOPED_TRACE(c.saved);
        RoadFixture road;
        road.game.Data().SetInt("DRIVER_LEVEL", c.driverLevel);
        WithTrain(road, c.saved);
        road.Train().MergeAction();
        EXPECT_EQ(road.game.Data().GetInt("DRIVER_LEVEL"), c.after);
    }
}

TEST(DriverManager, NewHeartCountRisesOnlyWhenTheHeadReachesANewLevel) {
    RoadFixture road;
    WithTrain(road, "0,0,0,0,0,0");
    road.Train().MergeAction();  // head becomes level 1
    EXPECT_EQ(road.Levels(), (Levels{1, 0, 0, 0}));
    EXPECT_EQ(road.game.Data().GetInt("MAX_MERGE"), 1);
    // This merge also makes a level 1 heart, but the head has had that level since the first
    // merge, so the count does not move.
    road.Train().MergeAction();  // another level-1 heart behind the head
    EXPECT_EQ(road.Levels(), (Levels{1, 1}));
    EXPECT_EQ(road.game.Data().GetInt("MAX_MERGE"), 1);
}

TEST(DriverManager, BoostingRunsEveryHeartFasterAndPutsTheFireOnTheTail) {
    RoadFixture road;
    EXPECT_FALSE(road.Train().SetDriversSpeed(true));  // no heart: the boost stays off
    road.game.Data().SetInt("BOOST_LEVEL", 4);
    WithTrain(road, "1,0");
    road.game.StepFrames(1);  // the manager listens from its first frame
    // Returns whether the call took effect; with an empty train above it returned false.
    ASSERT_TRUE(road.Train().SetDriversSpeed(true));
    for (const engine::Ref<Driver>& driver : road.Train().GetDrivers()) {
        // Boost level 4 stands for a factor of 2.35 on the base speed, which makes 5.875 units a
        // second.
        EXPECT_FLOAT_EQ(driver->GetSpeed(), 2.5f * 2.35f);
    }
    road.Train().AddAction();  // bought while boosting: boosted at once
    // A reference to the manager's own list, so it shows the bought heart and stays current for
    // the checks below.
    const auto& drivers = road.Train().GetDrivers();
    // The new heart is also catching up, which multiplies its speed again. Dividing by that factor
    // leaves the boost alone to compare.
    EXPECT_FLOAT_EQ(drivers[2]->GetSpeed() / drivers[2]->GetRushBoost(), 2.5f * 2.35f);
    EXPECT_FALSE(drivers[1]->generator->fireParticles->IsPlaying());
    EXPECT_TRUE(drivers[2]->generator->fireParticles->IsPlaying());  // moved on "onDriverChange"
    EXPECT_TRUE(drivers[0]->generator->windParticles->IsPlaying());

    ASSERT_TRUE(road.Train().SetDriversSpeed(false));
    // The bought heart may still be catching up when the boost ends, so the plain speed can be
    // checked only once the train has settled.
    Settle(road);
    for (const engine::Ref<Driver>& driver : drivers) {
        EXPECT_FLOAT_EQ(driver->GetSpeed(), Driver::BASE_SPEED);
        EXPECT_FALSE(driver->generator->fireParticles->IsPlaying());
    }
}

TEST(DriverManager, StoredBoostLevelOutsideTheTableRunsAtTheNearestEntry) {
    RoadFixture road;
    WithTrain(road, "0");
    // -3 falls back to the first factor and 500 to the last, while 10 is inside the table and has
    // its own. No frame is stepped after the write, so the speed must follow the stored level
    // directly.
    for (const auto& [stored, factor] : {std::pair{-3, 2.0f}, std::pair{10, 2.8f}, std::pair{500, 3.0f}}) {
        road.game.Data().SetInt("BOOST_LEVEL", stored);
        EXPECT_FLOAT_EQ(road.Train().GetDrivers()[0]->GetRunSpeed(), factor) << stored;
    }
}

TEST(DriverManager, HeartsFireOnlyTheTriggersOfTheirOwnLevelAndEarnTheirIncome) {
    RoadFixture road;
    WithTrain(road, "3,0");
    int32_t crossedLevel3 = 0;
    int32_t crossedLevel1 = 0;
    // All three triggers sit at the same spot, including one of level 1, for which the train has
    // no heart. It would count if a heart fired a group other than its own.
    for (const int32_t level : {0, 1, 3}) {
        engine::spline::SplineTrigger trigger;
        trigger.percent = 0.25;
        trigger.onCross.Add(engine::MakeHandler<engine::spline::SplineFollower&, const engine::spline::SplineCrossing&>(
            [&road, &crossedLevel3, &crossedLevel1, level](engine::spline::SplineFollower&,
                                                           const engine::spline::SplineCrossing&) {
                crossedLevel3 += level == 3 ? 1 : 0;
                crossedLevel1 += level == 1 ? 1 : 0;
                road.Money().EarnMoneyWithHeart(level, 0);
            }));
        road.Road().triggerGroups.AddTrigger(level, std::move(trigger));
    }
    // one lap takes the length over 2.5 units a second
    road.game.StepSeconds(road.RoadLength() / Driver::BASE_SPEED * 1.05);
    EXPECT_EQ(crossedLevel3, 1);
    EXPECT_EQ(crossedLevel1, 0);
    // The level 3 heart earns 256 and the level 0 heart 4. The remaining 4 does not come from a
    // crossing.
    EXPECT_EQ(road.Money().money(), BigInteger(4 + 256 + 4));
}

TEST(DriverManager, ClearParksEveryHeartForTheNextMap) {
    RoadFixture road;
    WithTrain(road, "2,1,0");
    // A copy and not a reference, because Clear empties the manager's list while the test still
    // needs the hearts.
    std::vector<engine::Ref<Driver>> parked = road.Train().GetDrivers();
    road.Train().Clear();
    EXPECT_EQ(road.Train().GetDriverCount(), 0);
    for (const engine::Ref<Driver>& driver : parked) {
        EXPECT_FALSE(driver->GetGameObject().IsActiveSelf());
    }
    road.BuildTrain();  // the next map copy reuses the parked hearts
    EXPECT_EQ(road.Levels(), (Levels{2, 1, 0}));
    // Comparing addresses shows that the parked object itself returned, at the head as before, and
    // not a new heart of the same level.
    EXPECT_EQ(road.Train().GetDrivers()[0].Get(), parked[0].Get());
}

}  // namespace
