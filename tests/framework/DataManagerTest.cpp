/*
 * Checks the typed layer over the preference store: how stored values are read back, when they are
 * flushed, and how the map index moves. Each test starts a game of its own and works through its
 * data manager. Within a test the values build on one another, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "framework/DataManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

TEST(DataManager, TypedRules) {
    GameHarness game;
    DataManager& data = game.Data();
    data.SetInt("FLAG", 2);
    // The key exists, so the default of true is not used, and a stored 2 reads as false.
    EXPECT_FALSE(data.GetBool("FLAG", true));  // only 1 reads as true
    EXPECT_TRUE(data.GetBool("ABSENT", true));
    data.SetString("MONEY", "12a");
    // Text that is no number yields the default, and the original is kept under the key with
    // _UNREADABLE added.
    EXPECT_EQ(data.GetBigInteger("MONEY", BigInteger(4)), BigInteger(4));
    EXPECT_EQ(data.GetString("MONEY_UNREADABLE"), "12a");  // kept, never silently replaced
    data.SetString("MONEY", "-5");
    EXPECT_EQ(data.GetBigInteger("MONEY", BigInteger(4)), BigInteger(-5));
    // An absent key starts from the default given last: 0 + 1 = 1, then 1 - 3 = -2. The count may
    // go below zero.
    EXPECT_EQ(data.AddInt("COUNT", 1, 0), 1);
    EXPECT_EQ(data.SubInt("COUNT", 3, 0), -2);
    data.DeleteAll(false);
    // With false passed, the stored keys survive the call.
    EXPECT_TRUE(data.HasKey("COUNT"));
}

TEST(DataManager, BigIntegerWritesAreFlushedAtOnce) {
    GameHarness game;
    game.Data().SetInt("UNFLUSHED", 3);
    game.Data().SetBigInteger("MONEY", BigInteger::Parse("123456789012345678901234567890").value());
    // The flush covers the whole store, so the integer set just before is written out too.
    EXPECT_FALSE(engine::PreferenceStore::Current()->HasUnflushedChanges());
    game.Data().SetInt("LATER", 3);
    EXPECT_TRUE(engine::PreferenceStore::Current()->HasUnflushedChanges());
}

TEST(DataManager, MapProgressionTable) {
    struct Case {
        int32_t rebirth;
        int32_t index;
        int32_t count;
        bool last;
    };
    GameHarness game;
    DataManager& data = game.Data();
    // There are 7 maps at rebirth 0 and 10 at rebirth 1. The last index is one less than the
    // count, so index 6 is last in the first case but not in the second.
    for (const Case c : {Case{0, 6, 7, true}, Case{0, 5, 7, false}, Case{1, 9, 10, true}, Case{1, 6, 10, false}}) {
        SCOPED_TRACE(c.index);
        data.SetInt("REBIRTH", c.rebirth);
        data.SetInt("MAP", c.index);
        EXPECT_EQ(data.GetMapCount(), c.count);
        EXPECT_EQ(data.IsLastMap(), c.last);
    }
    data.SetInt("MAP", 9);
    EXPECT_EQ(data.NextMap(), 10);
    EXPECT_EQ(data.GetMapIndex(), 10);
    // The return value is the index asked for, 11, while the stored index stays at 10. Rebirth is
    // still 1 from the loop above.
    EXPECT_EQ(data.NextMap(), 11);
    EXPECT_EQ(data.GetMapIndex(), 10);
    data.SetInt("MAP", 0);
    EXPECT_EQ(data.PrevMap(), 0);
    // Adding one to the largest 32-bit value would overflow; the index must still end at its upper
    // limit of 10.
    data.SetInt("MAP", INT32_MAX);  // a damaged store
    data.NextMap();
    EXPECT_EQ(data.GetMapIndex(), 10);
}

}  // namespace
