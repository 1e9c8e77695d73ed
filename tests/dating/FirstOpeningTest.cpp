#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dating/ChatPhone.hpp"
#include "dating/FlirtBook.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/EventManager.hpp"
#include "road/MoneyManager.hpp"
#include "road/Tutorial.hpp"
#include "screens/MenuGame.hpp"
#include "tests/dating/BookGame.hpp"

namespace {

constexpr int UPGRADE_HAND = FlirtBook::UPGRADE_BUTTON_DESTINATION_INDEX;

bool Shown(const engine::Ref<engine::Button>& button) { return BookGame::Shown(&button->GetGameObject()); }

// Closes the level-up popup once it can be closed.
void ClosePopup(BookGame& g) {
    g.game.StepSeconds(LevelUpPopup::REVEAL_DELAY_SECONDS + 0.1);
    g.Tap(*g.Popup().bClose);
}

TEST(FirstOpening, OutsideTheChatSampleTheFreeUpgradeNeedsNoMoneyAndUnlocksTheBook) {
    BookGame g({{"FIRST_SELFIE", "1"}});
    g.OpenBook();
    FlirtBook& book = g.Book();
    EXPECT_FALSE(book.bClose->interactable);
    EXPECT_FALSE(Shown(book.bGalery));
    EXPECT_FALSE(BookGame::Shown(book.emotesParent.Get()));
    EXPECT_FALSE(Shown(book.bUpgradeAd));
    EXPECT_FALSE(book.shadowLock->IsActiveSelf());  // every girl is affordable with no money
    g.game.StepSeconds(1.1);
    EXPECT_TRUE(g.Hand().IsShown());
    EXPECT_EQ(g.Hand().GetDestination(), UPGRADE_HAND);

    g.Tap(*book.bUpgrade);
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 2);
    EXPECT_EQ(g.game.StoredString("MONEY"), "0");
    EXPECT_EQ(BookGame::LastEvent("UPGRADE")->at("Cost"), "FREE");
    EXPECT_FALSE(g.Hand().IsShown());
    EXPECT_TRUE(g.Popup().IsOpen());
    EXPECT_TRUE(book.bClose->interactable);
    EXPECT_EQ(g.game.StoredInt("FIRST_OPENING"), 1);
    ClosePopup(g);
    EXPECT_TRUE(Shown(book.bGalery));
    g.Tap(*book.bClose);
    EXPECT_FALSE(book.IsOpen());
}

// The hand's delayed launches belong to the step: once the free upgrade is taken, none of those scheduled by
// the refreshes of every crossing may bring it back.
TEST(FirstOpening, HandCallsEndWithTheStep) {
    BookGame g({{"FIRST_SELFIE", "1"}});
    g.OpenBook();
    for (int crossing = 0; crossing < 5; ++crossing) {
        g.Screen().moneyManager->EarnMoney(BigInteger(1));  // each refreshes the details
        g.game.StepFrames(5);
    }
    EXPECT_EQ(g.Book().bUpgrade->onClick.Count(), 2u);  // its action and one stop of the hand, however many refreshes
    g.Tap(*g.Book().bUpgrade);
    g.game.StepSeconds(3.0);
    EXPECT_FALSE(g.Hand().IsShown());
    EXPECT_EQ(g.Book().bUpgrade->onClick.Count(), 1u);
}

TEST(FirstOpening, InTheChatSampleAChatComesFirstThenTheFreeUpgrade) {
    BookGame g({{"VX_PLAYER_SAMPLE1", BookGame::CHAT}, {"FIRST_SELFIE", "1"}, {"GIRL_7_LEVEL", "1"}});
    int chatEnds = 0;
    g.game.Subscribe("onChatEnd", [&chatEnds] { ++chatEnds; });
    g.OpenBook();
    FlirtBook& book = g.Book();
    EXPECT_TRUE(Shown(book.bContact));
    EXPECT_FALSE(Shown(book.bUpgrade));
    EXPECT_EQ(BookGame::TextOf(book.tContact), "CONTACT HER");

    // the player swipes to the second girl first: she is the one contacted
    g.Book().content->anchoredPosition.x = -250.0f - 575.0f;
    g.game.StepFrames(2);
    ASSERT_EQ(g.SelectedGirl(), BookGame::GIRL_B);
    EXPECT_EQ(book.GetPriceDisplayState(BookGame::GIRL_B, 1), FlirtBook::PriceDisplayState::LevelUp);
    g.game.StepSeconds(1.1);
    EXPECT_TRUE(g.Hand().IsShown());
    g.Tap(*book.bContact);
    EXPECT_TRUE(g.Phone().IsChatting());
    EXPECT_EQ(g.game.StoredInt("INDEX_GIRL_CONTACTED"), BookGame::GIRL_B);
    EXPECT_FALSE(g.Hand().IsShown());
    EXPECT_FALSE(book.bClose->interactable);

    ASSERT_TRUE(g.PlayChat());
    EXPECT_EQ(chatEnds, 1);
    EXPECT_EQ(book.GetTutorialStep(), FlirtBook::STEP_TWO);
    EXPECT_TRUE(Shown(book.bUpgrade));
    EXPECT_FALSE(Shown(book.bContact));
    EXPECT_EQ(BookGame::TextOf(book.tPrice), "<size=45>DATE</size>\nFREE");
    g.game.StepSeconds(1.1);
    EXPECT_EQ(g.Hand().GetDestination(), UPGRADE_HAND);
    EXPECT_TRUE(g.Hand().IsShown());

    g.Tap(*book.bUpgrade);
    EXPECT_EQ(g.Level(BookGame::GIRL_B), 3);
    EXPECT_EQ(g.game.StoredString("MONEY"), "0");
    EXPECT_EQ(book.GetTutorialStep(), 0);
    EXPECT_TRUE(book.bClose->interactable);
    EXPECT_EQ(g.game.StoredInt("FIRST_OPENING"), 1);
}

TEST(FirstOpening, WithoutAPhoneTheDateGoesOnAndTheBookCanBeLeft) {
    BookGame g({{"VX_PLAYER_SAMPLE1", BookGame::CHAT}, {"FIRST_SELFIE", "1"}});
    g.Book().chatPhone = {};
    g.OpenBook();
    g.Tap(*g.Book().bContact);
    g.game.StepFrames(1);
    EXPECT_TRUE(Shown(g.Book().bUpgrade));
    g.Tap(*g.Book().bUpgrade);
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 2);
    ClosePopup(g);
    g.Tap(*g.Book().bClose);
    EXPECT_FALSE(g.Book().IsOpen());
}

TEST(FirstOpening, DatesAfterTheFirstOpening) {
    BookGame g({{"VX_PLAYER_SAMPLE1", BookGame::CHAT},
                {"FIRST_OPENING", "1"},
                {"FIRST_SELFIE", "1"},
                {"INDEX_GIRL_CONTACTED", std::to_string(BookGame::GIRL_A)},
                {"GIRL_4_LEVEL", "4"},
                {"MONEY", "10000000"}});
    g.OpenBook();
    EXPECT_TRUE(Shown(g.Book().bContact));
    EXPECT_EQ(g.Book().GetLevelIndex(), 2);
    g.Tap(*g.Book().bUpgrade);  // hidden: a tap where it was is the contact button's
    EXPECT_TRUE(g.Phone().IsChatting());
    g.game.Events().TriggerEvent("onChatEnd");  // the chat's end, as the phone raises it before it closes
    g.Phone().Leave();
    const engine::Transform& pulse = g.Book().pulse->GetGameObject().GetTransform();
    g.game.StepSeconds(3.4);
    EXPECT_EQ(pulse.GetLocalScale().x, 1.0f);  // not yet
    g.game.StepSeconds(0.9);
    EXPECT_EQ(pulse.GetLocalScale().x, 2.0f);  // grown, and faded out again
    EXPECT_EQ(g.Book().pulse->color.a, 0.0f);
    EXPECT_FALSE(Shown(g.Book().bContact));  // the level is still 4, but its date was had
    g.Tap(*g.Book().bUpgrade);
    EXPECT_EQ(g.Level(BookGame::GIRL_A), 5);
    EXPECT_EQ(g.Book().GetTutorialStep(), 0);
}

}  // namespace
