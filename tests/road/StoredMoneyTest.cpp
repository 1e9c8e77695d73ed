/*
 * Seeds the store with a money value, plays one crossing and reads the store back. A readable
 * value gains the 4 the crossing pays. An unreadable one gives way to the starting money, and its
 * text moves to a backup key that must not replace an earlier backup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "road/MoneyManager.hpp"
#include "tests/road/SpotGame.hpp"

namespace {

// What a stored money value becomes through one crossing of a level-0 heart (worth 4) at a level-0 girl.
TEST(StoredMoney, TextsReadWhereTheMeaningIsPlainAndAreKeptAsideOtherwise) {
    // An expected "8" is a starting 4 plus the crossing's 4. An empty backup text still counts as
    // a backup; only null means that none is written.
    struct Case {
        const char* name;
        SpotGame::Value stored;
        const char* afterCrossing;
        const char* backup;  // what "MONEY_UNREADABLE" holds, or null when there is none
    };
    // Both strings are declared before the table because its backup pointers point into them. They
    // hold nothing but digits, so it is their length that gets them refused.
    const std::string longDigits(300, '7');
    const std::string megabyte(1 << 20, '1');
    const Case cases[] = {
        {"plain", std::string("1000"), "1004", nullptr},
        {"space before", std::string(" 1000"), "1004", nullptr},
        {"line end after", std::string("1000\n"), "1004", nullptr},
        {"tab and carriage return", std::string("\t1000\r\n"), "1004", nullptr},
        {"an integer row", int32_t{1000}, "1004", nullptr},
        {"exponent", std::string("1e3"), "8", "1e3"},
        {"separator", std::string("1,000"), "8", "1,000"},
        {"empty", std::string(""), "8", ""},
        {"past the length limit", longDigits, "8", longDigits.c_str()},
        {"a megabyte", megabyte, "8", megabyte.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::StartCapture();
        SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"MONEY", c.stored}});
        spots.Money().EarnMoneyWithHeart(0, 0);
        const std::vector<std::string> lines = engine::Log::StopCapture();

        EXPECT_EQ(spots.game.StoredString("MONEY"), c.afterCrossing);
        EXPECT_EQ(spots.game.HasStored("MONEY_UNREADABLE"), c.backup != nullptr);
        const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            // The closing quote is part of the search, so a line naming "MONEY_UNREADABLE" is not
            // counted.
            return line.find("\"MONEY\"") != std::string::npos;
        });
        // The integer row is the odd case: its value is used and no backup is made, yet one
        // warning is expected.
        const bool plainText = c.backup == nullptr && std::holds_alternative<std::string>(c.stored);
        EXPECT_EQ(warnings, plainText ? 0 : 1);
        for (const std::string& line : lines) {
            EXPECT_LT(line.size(), 400u);  // a bad value shows a short excerpt of itself, never all of it
        }
        if (c.backup != nullptr) {
            EXPECT_EQ(spots.game.StoredString("MONEY_UNREADABLE"), c.backup);
        }
    }
}

TEST(StoredMoney, AnOlderBackupIsNeverOverwritten) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"MONEY", std::string("1e3")}, {"MONEY_UNREADABLE", std::string("x")}});
    spots.Money().EarnMoneyWithHeart(0, 0);
    EXPECT_EQ(spots.game.StoredString("MONEY_UNREADABLE"), "x");
    EXPECT_EQ(spots.game.StoredString("MONEY_UNREADABLE_2"), "1e3");
}

}  // namespace
