/*
 * Builds a fresh game for each pairing of a stored key with the lowest or highest 32-bit integer,
 * then plays through the code that reads it. The checks are mostly ranges, because an extreme may
 * be clamped, replaced or kept as it is.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/road/SpotGame.hpp"

namespace {

constexpr int32_t LOWEST = std::numeric_limits<int32_t>::min();
constexpr int32_t HIGHEST = std::numeric_limits<int32_t>::max();

// Each stored integer at either end of its 32 bits, then the play that reads it: build, crossings, a merge, the
// kit's first-run time. Under the sanitizers an overflow anywhere on the way stops the test program.
TEST(StoredExtremes, EveryReaderKeepsAStoredIntegerAtEitherEndInsideItsRange) {
    const char* keys[] = {"GIRL_0_LEVEL", "DRIVER_LEVEL", "MAX_MERGE",  "TIMESTAMP1", "CHECKPOINT_COUNT",
                          "REBIRTH",      "BOOST_LEVEL",  "CHECKPOINT_0", "MAP"};
    for (const char* key : keys) {
        for (const int32_t extreme : {LOWEST, HIGHEST}) {
            SCOPED_TRACE(testing::Message() << key << " = " << extreme);
            // The base save has one spot and four hearts, three of them of level 3. The assignment
            // below replaces an entry when the key is CHECKPOINT_COUNT or CHECKPOINT_0, and adds
            // one otherwise.
            SpotGame::Keys stored = {{"CHECKPOINT_COUNT", 1}, {"CHECKPOINT_0", 0}, {"SAVED_DRIVERS", "3,3,3,0"}};
            stored[key] = extreme;
            SpotGame spots(stored, 1);
            spots.Money().EarnMoneyWithHeart(0, 0);
            // A level-34 heart pays on the scale of 4^35 = 2^70, more than 64 bits hold.
            spots.Money().EarnMoneyWithHeart(34, 0);
            EXPECT_GE(spots.Money().money(), MoneyManager::INITIAL_MONEY);
            if (DriverManager* train = spots.CurrentMap().driverManager.Get()) {
                train->MergeAction();
                const int32_t bought = spots.game.Data().GetInt("DRIVER_LEVEL", 0);
                // The merge may leave the stored extreme alone, but any other value must be a real
                // heart level.
                EXPECT_TRUE(bought == extreme || DriverManager::IsHeartLevel(bought)) << bought;
            }
            // An extreme count may leave no spots, and Spot(0) needs one.
            if (spots.CurrentMap().checkpointManager && !spots.CurrentMap().checkpointManager->checkpoints.empty()) {
                const Checkpoint& spot = spots.Spot(0);
                EXPECT_GE(spot.GetGirlLevel(), 0);
                EXPECT_LE(spot.GetGirlLevel(), 11);
            }
            ASSERT_TRUE(VXManager::instance && VXManager::instance->dataManager);
            EXPECT_GE(VXManager::instance->dataManager->GetDiffTimestamp(), 0);
            spots.game.StepFrames(30);
        }
    }
}

}  // namespace
