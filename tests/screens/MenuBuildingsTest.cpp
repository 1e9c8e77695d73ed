/*
 * Drives the buildings menu through a seeded game: opening it, scrolling its carousel of cards,
 * and collecting the bags that the buildings have filled. The carousel tests write or drag the x
 * position of the content, step frames of a chosen length, and read which card is selected and
 * where the content has come to rest. The collecting tests seed a pending amount before the start,
 * tap the collect button, and compare stored values, bubbles, flying icons and raised events. Most
 * cases build their own game, because a level or a pending bag is read from the seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/Utilities.hpp"
#include "road/AddButton.hpp"
#include "road/BoostManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "scene/System.hpp"
#include "screens/BuildingCard.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/screens/BuildingsGame.hpp"

namespace {

using Type = Building::BuildingType;

float ContentX(BuildingsGame& game) { return game.Menu().content->anchoredPosition.x; }

// The extra frame after the tap lets the open menu update once, so the tests start from a carousel
// that already rests on its first card.
void Open(BuildingsGame& game) {
    game.Game().Tap(*game.Screen().bBuilding);
    game.Game().StepFrames(1);
}

TEST(MenuBuildings, OpeningCentresTheFirstCardAndShowsItsDetails) {
    BuildingsGame game;
    Open(game);
    // The content position at which the first card is centred. The snap test below uses the same
    // -200 as its target.
    EXPECT_FLOAT_EQ(ContentX(game), -200.0f);
    EXPECT_EQ(game.Menu().GetSelectedBuilding(), &game.CardOf(Type::ROSES));
    EXPECT_EQ(game.Menu().tTitle->text, "BUILDINGS");
    EXPECT_EQ(game.Menu().tDetails->text, "COLLECT EVERY 3 MIN!");
    EXPECT_EQ(game.Menu().tLevel->text, "LOCKED");
    EXPECT_EQ(game.Menu().tInfo->text, "PRODUCTION:\n10 roses");
    EXPECT_EQ(game.Menu().tBuy->text, "UNLOCK");
    EXPECT_EQ(game.CardOf(Type::GOLD).tTitle->text, "BANK");
}

// A level's production and the step on the buy button fit together: roses give 15 at level 2 with
// + 5 on offer, and 20 at level 3, where the button says MAX LEVEL yet stays interactable.
TEST(MenuBuildings, TheCardTextsFollowTheLevelAndTheMap) {
    struct Case {
        Type type;
        int level;
        const char* level_text;
        const char* production;
        const char* buy;
        bool interactable;
    };
    const Case cases[] = {
        {Type::GOLD, 0, "LOCKED", "PRODUCTION:\n3x gold", "UNLOCK ON MAP 3", false},
        {Type::ROSES, 2, "LEVEL 2", "PRODUCTION:\n15 roses", "UPGRADE PRODUCTION + 5 ", true},
        {Type::ROSES, 3, "LEVEL 3", "PRODUCTION:\n20 roses", "MAX LEVEL", true},
        {Type::BOOST, 1, "LEVEL 1", "PRODUCTION:\n30s boost", "UPGRADE PRODUCTION + 15s ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.production);
        BuildingsGame game({{Building::LevelKey(c.type), c.level}, {Building::UnlockedKey(c.type), 1}});
        Open(game);
        // The card is chosen directly instead of by scrolling, and no frame runs before the texts
        // are read, so the card nearest the middle has no say in the result.
        game.Menu().ShowDetails(&game.CardOf(c.type));
        EXPECT_EQ(game.Menu().tLevel->text, c.level_text);
        EXPECT_EQ(game.Menu().tInfo->text, c.production);
        EXPECT_EQ(game.Menu().tBuy->text, c.buy);
        EXPECT_EQ(game.Menu().bBuy->interactable, c.interactable);
    }
}

// The share of the remaining way is six times the delta, held at 1. From -320 to -200, a frame of
// 0.1 covers 0.6 of 120 and stops at -248; one of 0.2 would cover 1.2, so it lands on the target,
// and 0.3 does not overshoot either.
TEST(MenuBuildings, TheSnapMovesSixTimesTheFrameDeltaOfTheWay) {
    struct Case {
        double delta;
        float share;
    };
    for (const Case c : {Case{0.1, 0.6f}, Case{0.2, 1.0f}, Case{0.3, 1.0f}}) {
        SCOPED_TRACE(c.delta);
        BuildingsGame game;
        Open(game);
        game.Menu().content->anchoredPosition.x = -200.0f - 120.0f;  // the first card, 120 units off
        game.Game().StepFrames(1, c.delta);
        EXPECT_NEAR(ContentX(game), -320.0f + 120.0f * c.share, 0.01f);
    }
}

// The offsets put the selection limit between 170 and 200 units, on either side of the middle by
// distance. Past it no new card is taken, and the first card, selected on opening, stays selected.
TEST(MenuBuildings, TheCardNearestTheMiddleIsSelectedUnderTheThreshold) {
    struct Case {
        float offset;  // of the second card from the middle, towards the right
        bool selected;
    };
    for (const Case c : {Case{100.0f, true}, Case{-170.0f, true}, Case{200.0f, false}}) {
        SCOPED_TRACE(c.offset);
        BuildingsGame game;
        Open(game);
        game.Menu().content->anchoredPosition.x = game.Menu().GetSnapTarget(1) + c.offset;
        game.Game().StepFrames(1);
        BuildingCard* expected = c.selected ? &game.CardOf(Type::GOLD) : &game.CardOf(Type::ROSES);
        EXPECT_EQ(game.Menu().GetSelectedBuilding(), expected);
    }
}

// Halfway between the targets of the second and third cards both are equally far, so the choice
// rests on the order of the cards alone. A comparison that let an equal distance replace the
// earlier find would pull the content the other way.
TEST(MenuBuildings, OnATieTheEarlierCardWinsTheSnap) {
    BuildingsGame game;
    Open(game);
    const float between = (game.Menu().GetSnapTarget(1) + game.Menu().GetSnapTarget(2)) / 2.0f;
    game.Menu().content->anchoredPosition.x = between;
    game.Game().StepFrames(1, 0.1);
    EXPECT_GT(ContentX(game), between);  // towards the second card's target, on the right
    // A frame of 0.2 covers the whole remaining way, so the content can be compared with the
    // target itself.
    game.Game().StepFrames(1, 0.2);
    EXPECT_FLOAT_EQ(ContentX(game), game.Menu().GetSnapTarget(1));
}

TEST(MenuBuildings, ADragMovesTheCarouselAndTheReleaseSnapsToTheNearestCard) {
    BuildingsGame game;
    Open(game);
    const engine::RectTransform& carousel = *game.Menu().content->GetParentRect();
    const engine::Vec2 start = engine::RectTransformUtility::GetScreenCenter(carousel);
    // Pointer positions are in screen pixels and the content moves in canvas units. Multiplying by
    // the scale makes a step of 95 units move the content by 95 on a screen of any size.
    const float scale = engine::ui::CanvasScaling::ForScreen().scale;
    engine::Input::InjectPointer(engine::PointerAction::Press, start);
    game.Game().StepFrames(1);
    EXPECT_TRUE(game.Menu().IsDragging());
    // two cards to the left, in small moves as a finger does
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectPointer(engine::PointerAction::Move, {start.x - 95.0f * i * scale, start.y});
        game.Game().StepFrames(1);
    }
    // Ten moves of 95 units add up to 950, so the content stands at -1150. The frames in between
    // did not pull it back to a card, as the snap rests while the pointer is held.
    EXPECT_NEAR(ContentX(game), -200.0f - 950.0f, 0.5f);
    // The selection follows the content during the drag, before the release.
    EXPECT_EQ(game.Menu().GetSelectedBuilding(), &game.CardOf(Type::HEARTS));
    engine::Input::InjectPointer(engine::PointerAction::Release, {start.x - 950.0f * scale, start.y});
    game.Game().StepFrames(1);
    EXPECT_FALSE(game.Menu().IsDragging());
    // The release is handled in the frame above; this long one then completes the snap in a single
    // step.
    game.Game().StepFrames(1, 0.2);
    EXPECT_FLOAT_EQ(ContentX(game), game.Menu().GetSnapTarget(2));
}

TEST(MenuBuildings, TheBuyLockFollowsTheVideoWhileTheMenuStaysOpen) {
    BuildingsGame game;
    Open(game);
    ASSERT_FALSE(game.Network().GetOverlay().visible);
    EXPECT_TRUE(game.Menu().gShadowLock->IsActiveSelf());  // nothing loaded yet
    game.WaitForVideo();
    // The lock is read again after one more frame, once the video has loaded, with the menu
    // neither closed nor reopened.
    game.Game().StepFrames(1);
    EXPECT_FALSE(game.Menu().gShadowLock->IsActiveSelf());
}

// The bag adds to what the player already has: 7 + 5 roses make 12, and 1 + 2 free hearts make 3.
// Both pending amounts must drop to 0, or the same bag could be collected twice.
TEST(MenuBuildings, CollectGrantsRosesAndHeartsWithBubblesAndIcons) {
    BuildingsGame game({{"RESOURCE_ROSES_TO_COLLECT", 5}, {"RESOURCE_HEARTS_TO_COLLECT", 2}, {"ROSES", 7},
                        {"FREE_HEART_COUNT", 1}});
    EXPECT_TRUE(game.Screen().bCollect->GetGameObject().IsActiveSelf());
    game.Game().Tap(*game.Screen().bCollect);
    EXPECT_EQ(game.Game().StoredInt("ROSES"), 12);
    // Checked apart from the value above: the sum must also have been flushed, not just set.
    EXPECT_EQ(game.FlushedInt("ROSES"), 12);
    EXPECT_EQ(game.Game().StoredInt("FREE_HEART_COUNT"), 3);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 0);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_HEARTS_TO_COLLECT"), 0);
    EXPECT_EQ(game.BubbleTexts(), (std::vector<std::string>{"ROSES +5", "HEART +2"}));
    EXPECT_EQ(game.FlyingIcons("RoseIcon"), 5);
    EXPECT_EQ(game.FlyingIcons("HeartIcon"), 2);
    EXPECT_EQ(game.Count("onCollectBag"), 1);
    EXPECT_EQ(game.Count("onEarnRose"), 1);
    // With nothing left to collect, the two buttons change places again.
    EXPECT_TRUE(game.Screen().bBuilding->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(game.Screen().bCollect->GetGameObject().IsActiveSelf());

    game.Screen().building->Collect();  // nothing pending: nothing granted, nothing raised
    EXPECT_EQ(game.Count("onCollectBag"), 1);
    EXPECT_EQ(game.Game().StoredInt("ROSES"), 12);
}

// Icons measure the bag against the money held before it. A bag that is a quarter of the money
// makes 2.5 tenths and shows 3 icons; a twentieth makes half a tenth and shows 1.
TEST(MenuBuildings, AGoldBagPaysLapsOfIncomeWithIconsByTheShareOfTheMoney) {
    struct Case {
        int money;  // in gold bags' worth: 0 for none
        const char* name;
        int icons;
    };
    // a bag worth the whole money or more shows ten icons, a tenth or less one
    for (const Case c : {Case{0, "no money", 10}, Case{1, "as much", 10}, Case{4, "a quarter", 3},
                         Case{20, "a twentieth", 1}}) {
        SCOPED_TRACE(c.name);
        BuildingsGame game({{"RESOURCE_GOLD_TO_COLLECT", 3}, {"SAVED_DRIVERS", std::string("3,3,3,3")},
                            {"CHECKPOINT_COUNT", 2}});
        MoneyManager& money = *game.Screen().moneyManager;
        // The seed holds three laps of gold, so the bag is worth three times the income of one
        // lap. A zero income would make every case below equal, hence the assertion that follows.
        const BigInteger gained = money.GetLapCountWithGirlBoost() * 3;
        ASSERT_GT(gained, BigInteger(0));
        // The money is set to a whole number of bags, so after collecting it must be one bag more:
        // 4 bags become 5.
        money.money(gained * c.money);
        game.Game().Tap(*game.Screen().bCollect);
        EXPECT_EQ(money.money(), gained * (c.money + 1));
        EXPECT_EQ(game.BubbleTexts(), (std::vector<std::string>{Utilities::ConvertUnit(gained) + " GOLD"}));
        EXPECT_EQ(game.FlyingIcons("GoldIcon"), c.icons);
    }
}

// The count is the ratio in tenths, rounded up and kept between 1 and 10. 100 of 1000 is exactly
// one tenth and gives 1, while 101 gives 2; 1 of 3 is 3.33 tenths and gives 4; 1200 of 1000 would
// be 12 and is held at 10; a gain of 0 still shows 1.
TEST(MenuBuildings, GoldIconsCountTenthsOfTheMoneyHeldInSinglePrecision) {
    struct Case {
        int64_t gained, before;
        int icons;
    };
    const Case cases[] = {{1200, 1000, 10}, {100, 1000, 1}, {101, 1000, 2}, {450, 1000, 5},
                          {0, 1, 1},        {7, 1, 10},     {1, 3, 4}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.gained);
        EXPECT_EQ(MenuBuildings::GoldIconCount(BigInteger(c.gained), BigInteger(c.before)), c.icons);
    }
    // past the float range the ratio is no number: one icon
    const BigInteger huge = *BigInteger::Parse(std::string(60, '9'));
    EXPECT_EQ(MenuBuildings::GoldIconCount(huge, huge), 1);
    EXPECT_EQ(Utilities::ConvertUnit(BigInteger(1200)) + " GOLD", "1.2k GOLD");
}

TEST(MenuBuildings, ABoostBagAddsUnlimitedBoostSeconds) {
    BuildingsGame game({{"RESOURCE_BOOST_TO_COLLECT", 30}});
    game.Game().Tap(*game.Screen().bCollect);
    EXPECT_EQ(game.BubbleTexts(), (std::vector<std::string>{"BOOST +30s"}));
    // One icon for each second here: the limit of ten that holds for gold does not apply to this
    // bag.
    EXPECT_EQ(game.FlyingIcons("BoostIcon"), 30);
    EXPECT_NEAR(game.Game().GetSystem().map->boostManager->GetUnlimitedRemaining(), 30.0f, 0.1f);
}

}  // namespace
