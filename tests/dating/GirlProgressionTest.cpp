/*
 * Checks how girls gain levels in the flirt book: the price of each level, what a level-up stores
 * and reports, the caps before and after a rebirth, the price label, the free level on a new map
 * and the fresh start after a rebirth. Each BookGame starts from a seeded store, so a case sets
 * its state through keys such as the level or rebirth count and then calls the book. Results are
 * read from the book, the store and the recorded analytics events, whose parameters are strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "dating/FlirtBook.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/Map.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"
#include "tests/dating/BookGame.hpp"

namespace {

using State = FlirtBook::PriceDisplayState;

// Builds the store key of one girl, so Key(7, "LEVEL") gives GIRL_7_LEVEL.
std::string Key(int girl, const char* what) { return "GIRL_" + std::to_string(girl) + "_" + what; }

TEST(GirlProgression, PriceOfEveryLevelIsComputedOnceThenReadFromTheStore) {
    // Indexed by the current level. The price starts at 250 and grows by 6 up to level 4, by 9 to
    // level 5 and by 12 from then on: 324000 * 9 = 2916000, then * 12 = 34992000.
    const char* PRICES[] = {"250",        "1500",        "9000",         "54000",         "324000",          "2916000",
                            "34992000",   "419904000",   "5038848000",   "60466176000",   "725594112000",    "8707129344000"};
    for (int level = 0; level <= 11; ++level) {
        SCOPED_TRACE(level);
        BookGame g({{Key(BookGame::GIRL_A, "LEVEL"), std::to_string(level)}});
        const std::string key = Key(BookGame::GIRL_A, "PRICE");
        // Removes any price stored while the game started, so the next read has to work it out.
        g.game.Data().RemoveKey(key);
        EXPECT_EQ(g.Book().GetSavedGirlPrice(BookGame::GIRL_A).ToString(), PRICES[level]);
        EXPECT_EQ(g.game.StoredString(key), PRICES[level]);  // a missing price is stored at its first read
        g.game.Data().SetBigInteger(key, BigInteger(7));
        EXPECT_EQ(g.Book().GetSavedGirlPrice(BookGame::GIRL_A).ToString(), "7");  // what was saved is what is charged
    }
}

TEST(GirlProgression, LevelUpClampsFlagsSelfiesAndReportsTheUnclampedLevel) {
    // The flag is set when a jump lands exactly on a selfie level: 1 + 2 = 3 sets it, 2 + 2 = 4
    // passes over 3 and does not. From 10, two levels make 12, so 11 is stored, 12 is reported and
    // no flag is set. An ad reports RV, a single plain level MONEY, and the multiple or two-level
    // cases FREE.
    struct Case {
        int from;
        int levels;
        bool multiple;
        bool ad;
        int stored;
        bool flag;
        const char* cost;
        const char* level;
    };
    for (const Case c : {Case{1, 2, false, false, 3, true, "FREE", "3"},  // the free first upgrade onto a selfie
                         Case{2, 2, false, false, 4, false, "FREE", "4"},  // a jump over selfie 1 sets no flag
                         Case{4, 1, false, false, 5, true, "MONEY", "5"},
                         Case{5, 1, false, true, 6, false, "RV", "6"},
                         Case{6, 1, true, false, 7, true, "FREE", "7"},
                         Case{10, 2, false, false, 11, false, "FREE", "12"},  // clamped at 11, reported as 12
                         Case{11, 1, false, false, 11, false, "MONEY", "12"}}) {
        SCOPED_TRACE(c.from);
        BookGame g({{Key(BookGame::GIRL_B, "LEVEL"), std::to_string(c.from)}, {"RV_COUNT", "4"}});
        int raised = 0;
        // Counts the event to make sure a jump of two levels raises it once, not once per level.
        g.game.Subscribe("onLevelUpGirl", [&raised] { ++raised; });
        g.Book().LevelUpGirl(BookGame::GIRL_B, c.levels, c.multiple, c.ad);
        EXPECT_EQ(g.Level(BookGame::GIRL_B), c.stored);
        EXPECT_EQ(g.game.StoredInt("NEW_SELFIE_7"), c.flag ? 1 : 0);
        EXPECT_EQ(g.game.StoredString(Key(BookGame::GIRL_B, "PRICE")),
                  g.Book().GetGirlPrice(BookGame::GIRL_B).ToString());  // priced at the new level
        EXPECT_EQ(raised, 1);
        // The counter goes from 4 to 5 on every level-up here, whether paid, free or by ad.
        EXPECT_EQ(g.game.StoredInt("RV_COUNT"), 5);
        const auto sent = BookGame::LastEvent("UPGRADE");
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->at("Type"), "GIRL");
        EXPECT_EQ(sent->at("Cost"), c.cost);
        EXPECT_EQ(sent->at("HasNewSelfie"), c.flag ? "NEW_SELFIE" : "NO_NEW_SELFIE");
        EXPECT_EQ(sent->at("RVCount"), "5");
        EXPECT_EQ(sent->at("Level"), c.level);
        EXPECT_EQ(sent->at("MapIndex"), "1");
        EXPECT_TRUE(sent->contains("Playtime"));
    }
}

TEST(GirlProgression, CapsHoldAtNineBeforeAnyRebirthAndElevenAfter) {
    // Levels 9 and 10 are closed without a rebirth and open with one; 11 is the end even then.
    struct Case {
        int level;
        int rebirth;
        bool buyable;
    };
    for (const Case c : {Case{8, 0, true}, Case{9, 0, false}, Case{10, 0, false}, Case{9, 1, true}, Case{10, 1, true},
                         Case{11, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " rebirth " << c.rebirth);
        BookGame g({{Key(BookGame::GIRL_A, "LEVEL"), std::to_string(c.level)}, {"REBIRTH", std::to_string(c.rebirth)}});
        EXPECT_EQ(g.Book().GirlNotMaxLevel(BookGame::GIRL_A), c.buyable);
    }
}

// Every level in both samples, before and after a rebirth and the first opening, for the contacted girl and
// another: what the price label shows.
TEST(GirlProgression, PriceDisplayStateOverEveryLevel) {
    for (const bool chat : {false, true}) {
        for (const int rebirth : {0, 1}) {
            for (const bool firstDone : {false, true}) {
                // One game serves all levels and both girls, since the level is passed as an
                // argument and need not be stored: eight games cover 192 combinations.
                BookGame g({{"VX_PLAYER_SAMPLE1", chat ? BookGame::CHAT : BookGame::CONTROL},
                            {"REBIRTH", std::to_string(rebirth)},
                            {"FIRST_OPENING", firstDone ? "1" : "0"},
                            {"INDEX_GIRL_CONTACTED", std::to_string(BookGame::GIRL_A)}});
                for (const int girl : {BookGame::GIRL_A, BookGame::GIRL_B}) {
                    for (int level = 0; level <= 11; ++level) {
                        SCOPED_TRACE(testing::Message() << "chat " << chat << " rebirth " << rebirth << " first done "
                                                        << firstDone << " girl " << girl << " level " << level);
                        // The order of these tests is the order of precedence. Free comes first
                        // and wins even at level 11, and level 11 is MaxLevel even without a
                        // rebirth. In the chat sample only the contacted girl is free, so before
                        // the first opening the other girl at level 2 shows MilestoneChat.
                        State expected = State::LevelUp;
                        if (!firstDone && (!chat || girl == BookGame::GIRL_A)) {
                            expected = State::Free;
                        } else if (level == 11) {
                            expected = State::MaxLevel;
                        } else if (level >= 9 && rebirth == 0) {
                            expected = State::RebirthRequired;
                        } else if (chat && (level == 2 || level == 4 || level == 6)) {
                            expected = State::MilestoneChat;
                        }
                        EXPECT_EQ(g.Book().GetPriceDisplayState(girl, level), expected);
                    }
                }
            }
        }
    }
}

TEST(GirlProgression, ChatLevelOfTheSelectedGirlsDate) {
    // The chat level is half the girl's level rounded down, but at least 1: 5 gives 2, 8 gives 4
    // and 0 gives 1.
    struct Case {
        int level;
        int chat;
    };
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{5, 2}, Case{6, 3}, Case{8, 4}}) {
        SCOPED_TRACE(c.level);
        BookGame g({{Key(BookGame::GIRL_A, "LEVEL"), std::to_string(c.level)}, {"FIRST_OPENING", "1"}});
        g.OpenBook();
        // GetLevelIndex() takes no girl and answers for the selected one, so the selection must be
        // the seeded girl.
        ASSERT_EQ(g.SelectedGirl(), BookGame::GIRL_A);
        EXPECT_EQ(g.Book().GetLevelIndex(), c.chat);
    }
}

TEST(GirlProgression, EachNewMapGivesOneFreeLevelToThePlacedGirlsBelowTheCap) {
    BookGame g({{"MAP", "2"},
                {"GIRL_UPGRADE", "2"},
                {Key(BookGame::GIRL_A, "LEVEL"), "3"},
                {Key(BookGame::GIRL_B, "LEVEL"), "9"},  // at the pre-rebirth top
                {Key(BookGame::GIRL_C, "LEVEL"), "0"},
                {"RV_COUNT", "10"}});
    // Events of earlier tests may still be recorded, so only the difference is compared.
    const int upgradesBefore = BookGame::CountEvents("UPGRADE");
    g.game.GetSystem().map->NextMap();
    g.game.StepFrames(2);
    EXPECT_EQ(g.game.StoredInt("MAP"), 3);
    // GIRL_UPGRADE follows the map number and remembers that the gift for map 3 has been given.
    EXPECT_EQ(g.game.StoredInt("GIRL_UPGRADE"), 3);
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 4);
    EXPECT_EQ(g.Level(BookGame::GIRL_B), 9);
    EXPECT_EQ(g.Level(BookGame::GIRL_C), 1);
    // Two girls were raised, A from 3 to 4 and C from 0 to 1, and each adds one to the counter; B
    // at 9 adds nothing.
    EXPECT_EQ(g.game.StoredInt("RV_COUNT"), 12);
    EXPECT_EQ(BookGame::CountEvents("UPGRADE") - upgradesBefore, 2);
    EXPECT_EQ(BookGame::LastEvent("UPGRADE")->at("Cost"), "FREE");

    // GIRL_UPGRADE already equals the map, so a repeated event must not give a second free level.
    g.game.Events().TriggerEvent("onMapChange");  // again on the same map
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 4);
    EXPECT_EQ(BookGame::CountEvents("UPGRADE") - upgradesBefore, 2);
}

TEST(GirlProgression, RebirthStartsPricesAgainAndKeepsTheFirstOpening) {
    BookGame g({{"MAP", "9"}, {Key(BookGame::GIRL_A, "LEVEL"), "9"}, {"FIRST_OPENING", "1"}});
    // This read also leaves a price in the store, so the 250 expected later shows that the rebirth
    // really replaced the saved price for level 9 with that of level 0.
    EXPECT_EQ(g.Book().GetSavedGirlPrice(BookGame::GIRL_A).ToString(), "60466176000");
    g.Screen().menuRebirth->Reborn();
    g.game.StepFrames(3);
    EXPECT_EQ(g.game.StoredInt("REBIRTH"), 1);
    EXPECT_EQ(g.Book().GetSavedGirlPrice(BookGame::GIRL_A).ToString(), "250");
    EXPECT_EQ(g.game.StoredInt("FIRST_OPENING"), 1);
}

}  // namespace
