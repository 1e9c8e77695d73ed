/*
 * Checks the gifts that fly across the game screen: when they come, how a tap turns one into a
 * claim, and what the claim pays. Nothing flies until the manager's Init is called, so every test
 * but the first goes through SwitchOn before stepping time. A gift, tapped in flight or chosen by
 * its index, opens the popup. There bClaim pays the plain amount at once, and bClaimRV pays the
 * larger one after a video watched to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Utilities.hpp"
#include "road/MoneyManager.hpp"
#include "screens/FlyingPopup.hpp"
#include "screens/FlyingRewardManager.hpp"
#include "screens/MenuGame.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/screens/BuildingsGame.hpp"

namespace {

FlyingRewardManager& Manager(BuildingsGame& game) { return *game.Screen().flyingRewardManager; }
FlyingPopup& Popup(BuildingsGame& game) { return *Manager(game).flyingPopup; }

// The gifts in flight.
std::vector<engine::GameObject*> Gifts(BuildingsGame& game) {
    std::vector<engine::GameObject*> gifts;
    for (const auto& child : game.Screen().iconParent->GetGameObject().GetChildren()) {
        for (const std::string_view name : FlyingRewardManager::ICONS) {
            // Other icons fly under the same parent and pooled ones rest there switched off, so
            // both the state and the name have to match.
            if (child->IsActiveSelf() && child->GetName() == name) {
                gifts.push_back(child.get());
            }
        }
    }
    return gifts;
}

// A game with the switch on, as the game screen would start it.
void SwitchOn(BuildingsGame& game) {
    Manager(game).Init();
    game.Game().StepFrames(1);
}

TEST(FlyingRewards, WithTheSwitchOffNothingEverFlies) {
    BuildingsGame game;
    game.Game().StepSeconds(100.0);
    EXPECT_TRUE(Gifts(game).empty());
    EXPECT_FALSE(Manager(game).GetGameObject().IsActiveSelf());
    // Empty click lists show that the popup's buttons are not connected either, beyond the lack of
    // gifts.
    EXPECT_TRUE(Popup(game).bClaim->onClick.IsEmpty());
    EXPECT_TRUE(Popup(game).bClaimRV->onClick.IsEmpty());
}

TEST(FlyingRewards, TheFirstGiftComes30SecondsAfterTheStartAndLeavesAtTheRightEdge) {
    BuildingsGame game;
    SwitchOn(game);
    game.Game().StepSeconds(29.8);
    EXPECT_TRUE(Gifts(game).empty());
    game.Game().StepSeconds(0.3);
    ASSERT_EQ(Gifts(game).size(), 1u);
    engine::RectTransform& gift = *Gifts(game).front()->GetRectTransform();
    const float width = Manager(game).GetGameObject().GetRectTransform()->GetLocalRect().width;
    // Positions are measured from the middle of the area, so half the width is its edge. The gift
    // starts beyond the left one and has to pass the right one.
    EXPECT_LT(gift.anchoredPosition.x, -width / 2.0f);
    game.Game().StepSeconds(6.8);
    EXPECT_GT(gift.anchoredPosition.x, width / 2.0f);
    ASSERT_EQ(Gifts(game).size(), 1u);
    // A flight lasts 7 s. The gift was about 6.9 s old at the last look and still there; now it is
    // about 7.3 s old and must be gone.
    game.Game().StepSeconds(0.4);
    EXPECT_TRUE(Gifts(game).empty());
}

TEST(FlyingRewards, AGiftWaitsForTheBookAndTheNextComesSoonerAfterALongWait) {
    BuildingsGame game;
    SwitchOn(game);
    game.Screen().flirtBook->Open();
    // More than twice the 30 s after which the first gift is due: it is held back by the open
    // book, not lost.
    game.Game().StepSeconds(70.0);
    EXPECT_TRUE(Gifts(game).empty());
    game.Screen().flirtBook->CloseBook();
    game.Game().StepFrames(2);
    EXPECT_EQ(Gifts(game).size(), 1u);
    // The next gift is due about 15 s after the delayed one and not 30 s, so there is none at 14.8
    // s and one at 15.2 s.
    game.Game().StepSeconds(14.8);
    EXPECT_TRUE(Gifts(game).empty());  // the first left after 7 s
    game.Game().StepSeconds(0.4);
    EXPECT_EQ(Gifts(game).size(), 1u);
}

TEST(FlyingRewards, TappingAGiftOpensItsClaim) {
    BuildingsGame game;
    SwitchOn(game);
    game.Game().StepSeconds(31.0);
    ASSERT_EQ(Gifts(game).size(), 1u);
    game.Game().Tap(*Gifts(game).front()->GetComponent<engine::Button>());
    EXPECT_TRUE(Gifts(game).empty());
    EXPECT_TRUE(Popup(game).GetGameObject().IsActiveSelf());
    const auto index = static_cast<size_t>(Popup(game).GetRewardIndex());
    // Compared with the reward the popup itself reports, so the check does not depend on which
    // gift came by.
    EXPECT_EQ(Popup(game).tTitle->text, FlyingPopup::REWARDS[index]);
    EXPECT_EQ(Popup(game).tClaimRV->text, "CLAIM x10");
}

TEST(FlyingRewards, TheMoneyGiftPaysAShareOfTheLapIncome) {
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo);
        BuildingsGame game({{"SAVED_DRIVERS", std::string("3,3,3,3")}, {"CHECKPOINT_COUNT", 2}});
        SwitchOn(game);
        MoneyManager& money = *game.Screen().moneyManager;
        const BigInteger lap = money.GetLapCountWithGirlBoost();
        // With a lap worth 0 the range checked at the end would be empty and no amount could
        // satisfy it.
        ASSERT_GT(lap, BigInteger(0));
        // A lap's income times 125 percent, or 1250 with the video. Multiplying before the
        // division keeps what integers would lose: a lap of 10 pays 12 or 125, while dividing
        // first would give 0.
        const BigInteger gift = lap * (withVideo ? 1250 : 125) / 100;
        Manager(game).OnFlyingRewardClicked(1);
        // The popup shows the plain amount in both cases; the tenfold one appears only in the
        // bubble after the video.
        EXPECT_EQ(Popup(game).tCount->text, "+" + Utilities::ConvertUnit(lap * 125 / 100) + "$");
        game.WaitForVideo();
        const BigInteger before = money.money();  // the hearts go on earning: less than a lap meanwhile
        if (withVideo) {
            game.Game().Tap(*Popup(game).bClaimRV);
            game.FinishVideo(true);
        } else {
            game.Game().Tap(*Popup(game).bClaim);
        }
        EXPECT_GE(money.money(), before + gift);
        EXPECT_LT(money.money(), before + gift + lap);
        EXPECT_EQ(game.BubbleTexts(), (std::vector<std::string>{Utilities::ConvertUnit(gift) + " GOLD"}));
        EXPECT_FALSE(Popup(game).GetGameObject().IsActiveSelf());
    }
}

TEST(FlyingRewards, TheRosesGiftPaysThreeOrThirtyAfterAVideoAndNothingForASkippedOne) {
    struct Case {
        const char* name;
        bool video, watched;
        int roses;
        bool open;
    };
    // The video turns 3 roses into 30. A skipped one pays nothing and leaves the popup open, so
    // the plain claim is still there to take.
    for (const Case c : {Case{"claim", false, false, 3, false}, Case{"video", true, true, 30, false},
                         Case{"skipped", true, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        BuildingsGame game;
        SwitchOn(game);
        Manager(game).OnFlyingRewardClicked(2);
        EXPECT_EQ(Popup(game).tCount->text, "x3");
        if (c.video) {
            game.WaitForVideo();
            game.Game().Tap(*Popup(game).bClaimRV);
            game.FinishVideo(c.watched);
        } else {
            game.Game().Tap(*Popup(game).bClaim);
        }
        EXPECT_EQ(game.Game().StoredInt("ROSES"), c.roses);
        // One icon flies for each rose paid, counted right after the claim while they are all
        // still in the air.
        EXPECT_EQ(game.FlyingIcons("RoseIcon"), c.roses);
        const std::vector<std::string> bubbles = game.BubbleTexts();
        EXPECT_EQ(bubbles, c.roses > 0 ? std::vector<std::string>{"ROSES +" + std::to_string(c.roses)}
                                       : std::vector<std::string>{});
        EXPECT_EQ(Popup(game).GetGameObject().IsActiveSelf(), c.open);
    }
}

}  // namespace
