/*
 * Checks the screen on which a card is spent to send a girl on a date: which colour it preselects,
 * what it previews, what it stores and when it refuses. Each test seeds the card counts, girl 3's
 * level and the rebirths, then opens the screen for that girl. The outcome is read from the
 * widgets and from the stored keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "dating/CardSelection.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr int64_t NOW = 1767052800;  // a fixed wall clock

struct DateGame {
    DateGame(int blue, int purple, int gold, int girlLevel, int rebirths = 0) : game(Seeded(blue, purple, gold, girlLevel, rebirths)) {
        // The clock is fixed before the first frame is stepped, so a date's stored end can be
        // compared exactly.
        engine::Device::Get().fixedUnixSeconds = NOW;
        game.StepFrames(2);
    }
    static GameHarness::Options Seeded(int blue, int purple, int gold, int girlLevel, int rebirths) {
        GameHarness::Options options;
        // Captures by value, because the lambda lives on in the returned options after this call's
        // parameters are gone.
        options.seedStore = [=](engine::PreferenceStore& store) {
            store.SetInt("CARD_BLUE", blue);
            store.SetInt("CARD_PURPLE", purple);
            store.SetInt("CARD_GOLD", gold);
            store.SetInt("GIRL_3_LEVEL", girlLevel);
            store.SetInt("REBIRTH", rebirths);
        };
        return options;
    }
    CardSelection& Date() { return *game.GetSystem().menuGame->cardSelection; }
    std::string Emote(const engine::Ref<engine::Image>& image) { return image->sprite.GetName(); }
    bool Outlined(int colour) { return Date().selections[static_cast<size_t>(colour)]->IsEnabled(); }

    GameHarness game;
};

TEST(CardSelection, OpeningSelectsTheHighestColourOwned) {
    struct Case { int blue, purple, gold; int selected; bool locked; };
    // The highest colour wins, not the largest count: 3 blue, 1 purple and 1 gold select gold (2).
    // With no card at all blue (0) is still selected, but under the lock shadow.
    for (const Case c : {Case{0, 2, 0, 1, false}, Case{0, 0, 0, 0, true}, Case{3, 1, 1, 2, false},
                         Case{4, 0, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.blue) + "/" + std::to_string(c.purple) + "/" + std::to_string(c.gold));
        DateGame g(c.blue, c.purple, c.gold, 2);
        g.Date().Open(3);
        EXPECT_EQ(g.Date().GetSelectedCard(), c.selected);
        for (int colour = 0; colour < 3; ++colour) {
            EXPECT_EQ(g.Outlined(colour), colour == c.selected);
        }
        EXPECT_EQ(g.Date().shadowLock->IsActiveSelf(), c.locked);
        EXPECT_EQ(g.Date().tCounts[1]->text, std::to_string(c.purple));
    }
}

TEST(CardSelection, ThePreviewStopsAtTheEmoteOfLevelNine) {
    struct Case { int level; int colour; const char* from; const char* to; const char* duration; };
    // The target is level + colour + 1, at most 9: level 2 with gold gives 5, level 8 with gold
    // would give 11 and shows 9. A girl at 10 therefore sees a target below her own level. The
    // duration is 40 s plus 30 s per colour step.
    for (const Case c : {Case{2, 0, "EMOTE_2", "EMOTE_3", "40s"}, Case{2, 1, "EMOTE_2", "EMOTE_4", "70s"},
                         Case{2, 2, "EMOTE_2", "EMOTE_5", "100s"}, Case{8, 0, "EMOTE_8", "EMOTE_9", "40s"},
                         Case{8, 2, "EMOTE_8", "EMOTE_9", "100s"}, Case{10, 1, "EMOTE_10", "EMOTE_9", "70s"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " colour " + std::to_string(c.colour));
        DateGame g(1, 1, 1, c.level, 1);
        g.Date().Open(3);
        g.game.Tap(*g.Date().bCards[static_cast<size_t>(c.colour)]);
        EXPECT_EQ(g.Emote(g.Date().emoteX), c.from);
        EXPECT_EQ(g.Emote(g.Date().emoteY), c.to);
        EXPECT_EQ(g.Date().tDuration->text, c.duration);
        // rfind from position 0 matches only at the start, so the text after the prefix is left
        // unchecked.
        EXPECT_EQ(g.Date().tTitle->text.rfind("GO ON A DATE WITH ", 0), 0u);
    }
}

TEST(CardSelection, SpendingAGoldCardStoresTheDateAndItsEnd) {
    DateGame g(0, 0, 2, 4);
    g.Date().Open(3);
    g.game.StepFrames(1);
    g.game.Tap(*g.Date().bSpend);
    EXPECT_EQ(g.game.StoredInt("CARD_GOLD"), 1);
    EXPECT_EQ(g.game.StoredInt("GIRL_3_DATING"), 3);
    // The end is NOW plus the 100 s that the preview shows for gold, kept as text.
    EXPECT_EQ(g.game.StoredString("GIRL_3_TIMER"), std::to_string(NOW + 100));
    EXPECT_EQ(g.game.StoredInt("GIRL_3_LEVEL"), 4);  // a date grants no level
    EXPECT_FALSE(g.Date().GetGameObject().IsActiveSelf());
}

TEST(CardSelection, NoCardOrALevelAtTheCapSpendsNothing) {
    struct Case { int gold; int level; int rebirths; };
    // One case has no card; the other two own one but sit at the cap, level 9 without a rebirth
    // and 11 with one.
    for (const Case c : {Case{0, 4, 0}, Case{1, 9, 0}, Case{1, 11, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " rebirths " + std::to_string(c.rebirths));
        DateGame g(0, 0, c.gold, c.level, c.rebirths);
        g.Date().Open(3);
        g.game.StepFrames(1);
        g.game.Tap(*g.Date().bSpend);
        EXPECT_EQ(g.game.StoredInt("CARD_GOLD"), c.gold);
        EXPECT_FALSE(g.game.HasStored("GIRL_3_DATING"));
        EXPECT_TRUE(g.Date().GetGameObject().IsActiveSelf());
    }
    DateGame afterRebirth(0, 0, 1, 9, 1);  // a rebirth lifts the cap to 11
    afterRebirth.Date().Open(3);
    afterRebirth.game.StepFrames(1);
    afterRebirth.game.Tap(*afterRebirth.Date().bSpend);
    EXPECT_EQ(afterRebirth.game.StoredInt("CARD_GOLD"), 0);
}

}  // namespace
