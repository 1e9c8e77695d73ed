/*
 * Checks what a card package contains and how its opening plays out. A tap on the popup's package
 * closes the popup and shows the opening, whose clip runs first; from the clip's reveal event on,
 * timed steps turn the cards, show the reward text and release the close button. PackageGame
 * carries a test through the popup to that point. The timing checks add up the seconds stepped
 * before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/Card.hpp"
#include "dating/CardMenu.hpp"
#include "dating/CardPackageClip.hpp"
#include "dating/CardPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

struct PackageGame {
    PackageGame() { game.StepFrames(2); }
    CardPopup& Popup() { return *game.GetSystem().menuGame->cardPopup; }
    CardMenu& Opening() { return *Popup().cardMenu; }
    // Opens a package of `colour` as the player does: the popup, then a tap on the package.
    void OpenPackage(int colour) {
        Popup().OpenMenu(colour);
        game.StepFrames(1);
        game.Tap(*Popup().bPackage);
    }
    int ActiveCards() {
        int count = 0;
        engine::GameObject& parent = Opening().cardParent->GetGameObject();
        // Child 0 is not one of the package's cards: an opening with three cards has four
        // children.
        for (size_t i = 1; i < parent.GetChildCount(); ++i) {
            count += parent.GetChildByIndex(i)->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }

    GameHarness game;
};

std::vector<std::string> Colours(const std::vector<engine::Ref<Card>>& cards) {
    std::vector<std::string> names;
    for (const engine::Ref<Card>& card : cards) {
        // An empty reference becomes "none", so a missing card fails the comparison instead of
        // being dereferenced.
        names.push_back(card ? CardPopup::COLORS[static_cast<size_t>(card->GetPackageIndex())] : "none");
    }
    return names;
}

TEST(CardPackage, EachColourHoldsItsCardsAndTitle) {
    struct Case { int colour; std::vector<std::string> cards; const char* title; };
    const std::vector<Case> cases = {
        {0, {"BLUE", "BLUE", "BLUE"}, "YOU GOT A NEW BLUE CARD PACKAGE!"},
        {1, {"PURPLE", "BLUE", "BLUE"}, "YOU GOT A NEW PURPLE CARD PACKAGE!"},
        {2, {"GOLD", "PURPLE", "PURPLE"}, "YOU GOT A NEW GOLD CARD PACKAGE!"},
    };
    // Each colour gets its own game, so no cards of an earlier opening are left over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PackageGame g;
        g.Popup().OpenMenu(c.colour);
        EXPECT_EQ(g.Popup().tTitle->text, c.title);
        EXPECT_EQ(g.Popup().iPackage->sprite.GetName(), std::string("CARD_PACKAGE_") + CardPopup::COLORS[c.colour]);
        g.game.StepFrames(1);
        g.game.Tap(*g.Popup().bPackage);
        EXPECT_FALSE(g.Popup().GetGameObject().IsActiveSelf());
        EXPECT_TRUE(g.Opening().GetGameObject().IsActiveSelf());
        EXPECT_EQ(Colours(g.Opening().GetCards()), c.cards);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(g.Opening().iCards[i]->sprite.GetName(), "CARD_" + c.cards[i]);
        }
        EXPECT_EQ(g.Opening().iPackageCorner->sprite.GetName(),
                  std::string("CARD_PACKAGE_CORNER_") + CardPopup::COLORS[c.colour]);
    }
}

TEST(CardPackage, TheRevealTurnsTheCardsAndTheCloseWaitsOneAndAQuarterSeconds) {
    PackageGame g;
    g.OpenPackage(2);
    CardMenu& opening = g.Opening();
    EXPECT_FALSE(opening.bClose->interactable);
    EXPECT_FALSE(opening.tReward->IsActiveSelf());
    g.game.StepSeconds(CardPackageClip::REVEAL_SECONDS - 0.1);
    EXPECT_TRUE(opening.animator->IsEnabled());  // the clip still plays
    EXPECT_EQ(g.ActiveCards(), 0);

    int frames = 0;
    // The animator is off from the reveal event on. Stepping single frames up to it makes that
    // frame the zero point of the waits below, and the limit of 30 ends the loop if the clip never
    // stops.
    while (opening.animator->IsEnabled() && frames++ < 30) {
        g.game.StepFrames(1);  // up to the frame of the clip's reveal event
    }
    ASSERT_FALSE(opening.animator->IsEnabled());
    EXPECT_FALSE(opening.iCards[0]->GetGameObject().IsActiveSelf());
    // The waits add up from the event: 0.24 s is just before the turn and 0.30 s after it, 0.50 s
    // is past the spread at about 0.40 s, and 1.22 s and 1.27 s lie on either side of the close
    // button's 1.25 s.
    g.game.StepSeconds(0.24);
    EXPECT_EQ(g.ActiveCards(), 0);
    g.game.StepSeconds(0.06);  // turned a frame after 0.25 s
    EXPECT_EQ(g.ActiveCards(), 3);
    EXPECT_FALSE(opening.tReward->IsActiveSelf());
    g.game.StepSeconds(0.2);  // and spread 0.151 s later
    EXPECT_TRUE(opening.tReward->IsActiveSelf());
    EXPECT_TRUE(opening.layout->IsEnabled());
    g.game.StepSeconds(0.72);  // 1.22 s after the event
    EXPECT_FALSE(opening.bClose->interactable);
    g.game.StepSeconds(0.05);
    EXPECT_TRUE(opening.bClose->interactable);
    g.game.Tap(*opening.bClose);
    EXPECT_FALSE(opening.GetGameObject().IsActiveSelf());
}

TEST(CardPackage, AReopenedPackageShowsOnlyItsOwnCardsAndGrantsNone) {
    PackageGame g;
    g.OpenPackage(0);
    g.game.StepSeconds(3.0);
    g.Opening().Close();
    g.OpenPackage(1);
    EXPECT_EQ(g.ActiveCards(), 0);  // the new cards wait edge-on, the old ones are gone
    // Child 0 plus the three new cards; had the first package's three stayed, there would be 7.
    EXPECT_EQ(g.Opening().cardParent->GetGameObject().GetChildCount(), 4u);
    g.game.StepSeconds(3.0);
    EXPECT_EQ(g.ActiveCards(), 3);
    EXPECT_EQ(Colours(g.Opening().GetCards()), (std::vector<std::string>{"PURPLE", "BLUE", "BLUE"}));
    // The opening only shows cards: after two packages none of the counts has been written to the
    // store.
    for (const char* key : {"CARD_BLUE", "CARD_PURPLE", "CARD_GOLD"}) {
        EXPECT_FALSE(g.game.HasStored(key)) << key;
    }
}

}  // namespace
