/*
 * Drives the girls' book through a BookGame built from seeded save values, then checks what the
 * player would see and what gets stored. The tests cover opening and closing, the card carousel,
 * the details and price texts, the emote row, paid and rewarded level-ups, the badge and the
 * gallery button. Seeds must be passed at construction, since book, money and map start from them.
 * Table-driven tests build a new BookGame per row, so levels, money and flags never carry over.
 * FIRST_OPENING is seeded to 1 where the first-opening steps would get in the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/GaleryButton.hpp"
#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "framework/DataManager.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "services/ads/AdNetwork.hpp"
#include "road/MoneyManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/dating/BookGame.hpp"

namespace {

// Builds the save key that seeds a girl's level, so girl 4 gives "GIRL_4_LEVEL". It is separate
// from BookGame's own Level, which the tests use to read the level back.
std::string Level(int girl) { return "GIRL_" + std::to_string(girl) + "_LEVEL"; }

bool BadgeShown(BookGame& g) { return g.Book().pastille->IsActiveSelf(); }

TEST(FlirtBook, OpeningAndClosingKeepOneRefreshOnMoneyWhileOpenAndNoneWhileClosed) {
    BookGame g({{"NEW_GIRL", "1"}, {"OPEN_BOOK_COUNT", "4"}, {"FIRST_OPENING", "1"}});
    // Handler counts are compared with this closed-book baseline, so the test does not depend on
    // how many other listeners the event has. An open book adds exactly one and closing takes it
    // away; a leak would show as a growing count in round two or three.
    const int closed = g.HandlersOf("onMoneyChange");
    Vexkit::AdsManager& ads = *BrisqBehaviour::vXManager()->adsManager;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        g.OpenBook();
        EXPECT_EQ(g.HandlersOf("onMoneyChange"), closed + 1);
        EXPECT_EQ(g.game.StoredInt("NEW_GIRL"), 0);
        // The seed is 4, so the three openings store 5, 6 and 7, and the OPEN event reports the
        // same number. NEW_GIRL is already cleared by the first one.
        EXPECT_EQ(g.game.StoredInt("OPEN_BOOK_COUNT"), 4 + round);
        EXPECT_EQ(BookGame::LastEvent("OPEN")->at("Count"), std::to_string(4 + round));
        EXPECT_EQ(BookGame::LastEvent("OPEN")->at("GirlCount"), "3");
        EXPECT_TRUE(ads._isFlirtBookOpen);
        g.Tap(*g.Book().bClose);
        EXPECT_FALSE(BookGame::Shown(&g.Book().GetGameObject()));
        EXPECT_EQ(g.HandlersOf("onMoneyChange"), closed);
        EXPECT_FALSE(ads._isFlirtBookOpen);
    }
    g.OpenBook();
    g.Book().Open();  // opened again by code while open: still one handler
    EXPECT_EQ(g.HandlersOf("onMoneyChange"), closed + 1);
}

TEST(FlirtBook, MapLoadsKeepOneCardRebuildOnCheckpointChange) {
    BookGame g({{"MAP", "0"}, {"CHECKPOINT_COUNT", "1"}});
    // The baseline is taken with one map loaded. If a map change added a handler without dropping
    // the old one, three changes would leave three extra.
    const int before = g.HandlersOf("onCheckpointChange");
    for (int map = 1; map <= 3; ++map) {
        g.game.GetSystem().map->NextMap();
        g.game.StepFrames(2);
    }
    EXPECT_EQ(g.HandlersOf("onCheckpointChange"), before);
    EXPECT_EQ(g.Book().GetGirls().size(), 1u);
}

TEST(FlirtBook, CardsFollowTheSpotsAndTheirGirlsLevels) {
    BookGame g({{Level(BookGame::GIRL_B), "3"}, {"FIRST_OPENING", "1"}});
    g.OpenBook();
    const auto& girls = g.Book().GetGirls();
    ASSERT_EQ(girls.size(), 3u);
    EXPECT_EQ(girls[0]->GetIndex(), BookGame::GIRL_A);
    EXPECT_EQ(girls[1]->GetIndex(), BookGame::GIRL_B);
    EXPECT_EQ(girls[2]->GetIndex(), BookGame::GIRL_C);
    // The card's colour is looked up by the girl's level: she is seeded at 3, hence entry 3 of the
    // checkpoint colours.
    EXPECT_EQ(girls[1]->coloredImages.front()->color, Checkpoint::COLORS[3]);
    EXPECT_EQ(BookGame::TextOf(girls[0]->tName), "NORA");

    g.game.GetSystem().map->checkpointManager->AddCheckpoint();  // a fourth spot
    EXPECT_EQ(g.Book().GetGirls().size(), 4u);
}

// Where the carousel comes to rest: the card closest to the screen's centre, the earlier one on a tie, and
// none is selected from 50 units away or more.
TEST(FlirtBook, SnapSelectsTheNearestCardOnlyWithinTheMagnet) {
    // The content rests at x = -250 with the first card centred, and cards are 575 apart. Halfway
    // is therefore -287.5, a tie that goes to the first card, while at -288 the second is 287 away
    // against 288 and wins. An offset of -49 is inside the 50-unit magnet and selects at once; -50
    // selects nothing until the snap has moved the content. At -5000, far past the end, the last
    // card is taken.
    struct Case {
        float offset;  // of the content from the first card's slot, in canvas units
        int selectedAtOnce;
        int selectedAtRest;
    };
    for (const Case c : {Case{-49.0f, BookGame::GIRL_A, BookGame::GIRL_A}, Case{-50.0f, -1, BookGame::GIRL_A},
                         Case{-287.5f, -1, BookGame::GIRL_A}, Case{-288.0f, -1, BookGame::GIRL_B},
                         Case{-575.0f - 40.0f, BookGame::GIRL_B, BookGame::GIRL_B}, Case{-5000.0f, -1, BookGame::GIRL_C}}) {
        SCOPED_TRACE(c.offset);
        BookGame g({{"FIRST_OPENING", "1"}});
        g.Book().Open();  // no frame has selected a card yet
        g.Book().content->anchoredPosition.x = -250.0f + c.offset;
        g.game.StepFrames(1);
        EXPECT_EQ(g.SelectedGirl(), c.selectedAtOnce);
        g.game.StepSeconds(2.0);
        EXPECT_EQ(g.SelectedGirl(), c.selectedAtRest);
    }
}

TEST(FlirtBook, DraggingTheCarouselHoldsTheSnapUntilRelease) {
    BookGame g({{"FIRST_OPENING", "1"}});
    g.OpenBook();
    const engine::Vec2 start = g.CarouselPoint();
    // Pointer positions are in screen pixels while the content moves in canvas units, so the 600
    // units are multiplied by the canvas scale. Without it the distance checked below would hold
    // only at a scale of 1.
    const engine::Vec2 moved = start + engine::Vec2{-600.0f * engine::ui::CanvasScaling::ForScreen().scale, 0.0f};
    const float startX = g.Book().content->anchoredPosition.x;
    engine::Input::InjectPointer(engine::PointerAction::Press, start);
    g.game.StepFrames(1);
    engine::Input::InjectPointer(engine::PointerAction::Move, moved);
    g.game.StepFrames(1);
    g.game.StepSeconds(1.0);  // held still: the cards stay under the finger
    EXPECT_NEAR(g.Book().content->anchoredPosition.x, startX - 600.0f, 1.0f);
    EXPECT_EQ(g.SelectedGirl(), BookGame::GIRL_B);  // 25 units from the centre: selected while held
    engine::Input::InjectPointer(engine::PointerAction::Release, moved);
    g.game.StepSeconds(2.0);
    // Released 25 units past the second card, the content slides back to that card's slot at -825.
    EXPECT_NEAR(g.Book().content->anchoredPosition.x, -250.0f - 575.0f, 0.5f);
    EXPECT_FALSE(g.Book().scrollView->IsDragging());
}

TEST(FlirtBook, DetailsShowLevelBonusAndTheNextEmote) {
    // The level text is one above the stored level. The bonus text is empty at level 0 and 30% at
    // level 3; two rebirths make that 240%, eight times as much, and one rebirth makes level 11's
    // 110% into 440%. Level 11 is the last of the twelve emotes, so there is no next one and its
    // block is hidden.
    struct Case {
        int level;
        int rebirth;
        const char* revenues;
        bool emoteBloc;
    };
    for (const Case c : {Case{0, 0, "", true}, Case{3, 0, "REVENUES +30%", true}, Case{3, 2, "REVENUES +240%", true},
                         Case{11, 1, "REVENUES +440%", false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " rebirth " << c.rebirth);
        BookGame g({{Level(BookGame::GIRL_A), std::to_string(c.level)},
                    {"REBIRTH", std::to_string(c.rebirth)},
                    {"FIRST_OPENING", "1"}});
        g.OpenBook();
        EXPECT_EQ(BookGame::TextOf(g.Book().tLevel), "LEVEL " + std::to_string(c.level + 1));
        EXPECT_EQ(BookGame::TextOf(g.Book().tRevenues), c.revenues);
        EXPECT_EQ(g.Book().emoteBloc->IsActiveSelf(), c.emoteBloc);
        EXPECT_EQ(BookGame::TextOf(g.Book().tDetails).empty(), false);
    }
}

TEST(FlirtBook, PriceLabelForEachState) {
    // Sample, first-opening flag, level and rebirth count together choose the label. An unfinished
    // first opening gives a free offer worded by sample. Afterwards the contacted girl in the chat
    // sample shows a date with its price, and the control sample a plain level-up. Level 9 without
    // a rebirth asks for one, the one row with the info button, and level 11 after a rebirth is
    // the maximum.
    struct Case {
        const char* sample;
        bool firstDone;
        int level;
        int rebirth;
        const char* label;
        bool info;
    };
    for (const Case c : {
             Case{BookGame::CONTROL, false, 1, 0, "<size=45>FREE</size>\nLEVEL + 2", false},
             Case{BookGame::CHAT, false, 1, 0, "<size=45>DATE</size>\nFREE", false},
             Case{BookGame::CHAT, true, 2, 0, "<size=45>DATE</size>\n<size=70>$9k</size>", false},
             Case{BookGame::CONTROL, true, 5, 0, "LEVEL UP \n<size=70>$2.9M</size>", false},
             Case{BookGame::CONTROL, true, 9, 0, "REBIRTH: 1", true},
             Case{BookGame::CONTROL, true, 11, 1, "LEVEL MAX", false},
         }) {
        SCOPED_TRACE(c.label);
        BookGame g({{"VX_PLAYER_SAMPLE1", c.sample},
                    {"FIRST_OPENING", c.firstDone ? "1" : "0"},
                    {"INDEX_GIRL_CONTACTED", std::to_string(BookGame::GIRL_A)},
                    {Level(BookGame::GIRL_A), std::to_string(c.level)},
                    {"REBIRTH", std::to_string(c.rebirth)}});
        g.OpenBook();
        EXPECT_EQ(BookGame::TextOf(g.Book().tPrice), c.label);
        EXPECT_EQ(BookGame::Shown(&g.Book().bInfo->GetGameObject()), c.info);
    }
}

TEST(FlirtBook, EmoteRowLightsTheBestLevelReachedAndLocksTheRebirthLevels) {
    for (const int rebirth : {0, 1}) {
        SCOPED_TRACE(rebirth);
        BookGame g({{Level(BookGame::GIRL_B), "4"}, {Level(BookGame::GIRL_C), "2"}, {"REBIRTH", std::to_string(rebirth)},
                    {"FIRST_OPENING", "1"}});
        g.OpenBook();
        const auto& emotes = g.Book().emotes;
        ASSERT_EQ(emotes.size(), 12u);
        for (size_t i = 0; i < emotes.size(); ++i) {
            // The best level among the girls counts, here 4 from the second girl and not 2 from
            // the third. Emotes 0 to 4 are lit, 5 is grey as the next to reach, and the rest are
            // black. The rebirth count changes the locks but not these colours.
            const engine::Color expected = i <= 4 ? engine::Color::White() : i == 5 ? FlirtBook::COLOR_GRAY
                                                                                   : engine::Color::Black();
            EXPECT_EQ(emotes[i]->color, expected) << i;
        }
        for (const auto& lock : g.Book().emoteLocks) {
            EXPECT_EQ(lock->GetGameObject().IsActiveSelf(), rebirth == 0);
        }
    }
}

TEST(FlirtBook, BuyingALevelForMoney) {
    BookGame g({{"FIRST_OPENING", "1"}, {Level(BookGame::GIRL_A), "3"}, {"MONEY", "60000"}});
    g.OpenBook();
    EXPECT_FALSE(g.Book().shadowLock->IsActiveSelf());
    g.Tap(*g.Book().bUpgrade);
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 4);
    // The step from level 3 costs 54,000, which leaves 6,000 of the 60,000. The next one costs six
    // times that, 324,000, so the lock appears and the second tap changes neither level nor money.
    EXPECT_EQ(g.game.StoredString("MONEY"), "6000");
    EXPECT_FALSE(g.Popup().IsOpen());  // level 4 unlocks no selfie
    g.game.StepFrames(1);
    EXPECT_EQ(BookGame::TextOf(g.Book().tLevel), "LEVEL 5");  // the same girl shown again
    EXPECT_TRUE(g.Book().shadowLock->IsActiveSelf());          // 324k is out of reach

    g.Tap(*g.Book().bUpgrade);  // short of money: nothing
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 4);
    EXPECT_EQ(g.game.StoredString("MONEY"), "6000");
}

TEST(FlirtBook, RewardedLevelUpGrantsOnlyAWatchedVideoAndAlwaysShowsThePopup) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        BookGame g({{"FIRST_OPENING", "1"}, {Level(BookGame::GIRL_A), "5"}}, /*ads=*/true);
        g.game.StepSeconds(3.0);  // the video loads
        g.OpenBook();
        EXPECT_FALSE(g.Book().shadowLockAd->IsActiveSelf());
        g.Tap(*g.Book().bUpgradeAd);
        services::ads::AdNetwork& network = *BrisqBehaviour::vXManager()->adsManager->GetNetwork();
        ASSERT_TRUE(network.GetOverlay().visible);
        // Both runs close the overlay by the same tap; they differ only in whether the video had
        // time to finish. Closing it early must leave the level at 5 and the popup shut, and money
        // stays at 0 either way.
        if (watched) {
            g.game.StepSeconds(15.1);  // the whole video of the game's network settings
        }
        network.TapClose();
        g.game.StepFrames(2);
        EXPECT_EQ(g.Level(BookGame::GIRL_A), watched ? 6 : 5);
        EXPECT_EQ(g.Popup().IsOpen(), watched);
        EXPECT_EQ(g.game.StoredString("MONEY"), "0");
        if (watched) {
            const auto sent = BookGame::LastEvent("UPGRADE");
            ASSERT_TRUE(sent.has_value());
            EXPECT_EQ(sent->at("Cost"), "RV");
        }
    }
}

TEST(FlirtBook, BadgeRules) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> seed;
        bool shown;
    };
    const std::string girlA = Level(BookGame::GIRL_A);
    // The list type is spelled out because the rows are bare braces, from which the loop could not
    // deduce an element type.
    for (const Case& c : std::initializer_list<Case>{
             {"nothing waits", {{"MONEY", "249"}}, false},
             {"a level in reach", {{"MONEY", "250"}}, true},
             {"a new girl", {{"NEW_GIRL", "1"}}, true},
             {"a new selfie of a girl drawn after a rebirth", {{"REBIRTH", "1"}, {"NEW_SELFIE_25", "1"}}, true},
             {"the top before a rebirth is not in reach",
              {{"MONEY", "1000000000000"}, {girlA, "9"}, {Level(BookGame::GIRL_B), "9"}, {Level(BookGame::GIRL_C), "9"}},
              false},
             {"the top after a rebirth",
              {{"MONEY", "1000000000000000"}, {"REBIRTH", "1"}, {girlA, "11"}, {Level(BookGame::GIRL_B), "11"},
               {Level(BookGame::GIRL_C), "11"}},
              false},
         }) {
        SCOPED_TRACE(c.name);
        BookGame g(c.seed);
        // The badge is computed straight from the seeded save, with the book never opened. The
        // first level costs 250, so 249 and 250 sit on either side of the limit. The two top-level
        // rows hold far more money than any price, which shows that a girl at her cap (9 before a
        // rebirth, 11 after) does not count as being in reach.
        g.Book().CheckPastille();
        EXPECT_EQ(BadgeShown(g), c.shown);
    }
}

TEST(FlirtBook, BadgeFollowsMoneyLevelsAndTheBookClosing) {
    BookGame g({{"MONEY", "200"}, {"FIRST_OPENING", "1"}});
    MoneyManager& money = *g.Screen().moneyManager;
    g.Book().CheckPastille();
    EXPECT_FALSE(BadgeShown(g));
    money.EarnMoney(BigInteger(50));  // 250: the first level of every girl
    EXPECT_TRUE(BadgeShown(g));
    for (const int girl : {BookGame::GIRL_A, BookGame::GIRL_B, BookGame::GIRL_C}) {
        // These level-ups take no money: the balance stays at 250, below the 1,500 now asked, so
        // the badge goes out. That is why earning 1,250 more reaches exactly 1,500 and lights it
        // again.
        g.Book().LevelUpGirl(girl, 1, false, false);  // now 1,500 each
    }
    EXPECT_FALSE(BadgeShown(g));
    money.EarnMoney(BigInteger(1250));
    EXPECT_TRUE(BadgeShown(g));

    g.Book().LevelUpGirl(BookGame::GIRL_A, 1, false, false);
    g.Book().LevelUpGirl(BookGame::GIRL_A, 1, false, false);  // level 3: a new selfie
    // With no money left, only the new selfie from level 3 can keep the badge lit, which separates
    // that cause from an affordable level.
    money.money(BigInteger(0));
    EXPECT_TRUE(BadgeShown(g));
    g.OpenBook();
    // Changing the flag directly stands for a visit to the gallery. The badge is read after the
    // book closes, since closing is what has to refresh it.
    g.game.Data().SetBool("NEW_SELFIE_4", false);  // the gallery, opened from the book, shows it
    g.Tap(*g.Book().bClose);
    EXPECT_FALSE(BadgeShown(g));
}

}  // namespace

namespace {

// The gallery button opens the shown girl's selfies from her first one: below it a veil and a lock show and a
// tap does nothing; a new selfie lights the dot until the gallery is opened.
TEST(FlirtBook, TheGalleryButtonOpensTheShownGirlsSelfiesOnceSheHasOne) {
    struct Case {
        const char* level;
        bool opens;
    };
    // Level 2 is the last one without a selfie and 3 the first with one; 10 shows the button stays
    // open higher up. The new-selfie flag is seeded only where the gallery opens, so the dot's
    // expected state equals that of the button.
    for (const Case c : {Case{"2", false}, Case{"3", true}, Case{"10", true}}) {
        SCOPED_TRACE(c.level);
        BookGame g({{"GIRL_4_LEVEL", c.level}, {"NEW_SELFIE_4", c.opens ? "1" : "0"}, {"FIRST_OPENING", "1"}});
        g.OpenBook();
        ASSERT_EQ(g.SelectedGirl(), BookGame::GIRL_A);
        ASSERT_TRUE(g.Book().galeryButton);
        GaleryButton& button = *g.Book().galeryButton;
        EXPECT_EQ(button.shadowLock->IsEnabled(), !c.opens);
        EXPECT_EQ(BookGame::Shown(button.tLimit.Get()), !c.opens);
        EXPECT_EQ(BookGame::Shown(button.pastille.Get()), c.opens);
        g.Tap(*g.Book().bGalery);
        const Galery& galery = *g.Screen().galery;
        EXPECT_EQ(galery.GetGameObject().IsActiveSelf(), c.opens);
        if (c.opens) {
            EXPECT_EQ(galery.GetGirlIndex(), BookGame::GIRL_A);
            EXPECT_FALSE(BookGame::Shown(button.pastille.Get()));
        }
    }
}

}  // namespace
