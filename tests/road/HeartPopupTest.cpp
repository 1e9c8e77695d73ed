/*
 * Checks the new-heart popup on its own, without the game screen. A small helper builds the object
 * tree, wires in the road's money manager and hands the root to the engine. The tests then call
 * Display and read the texts, or step time and press the close button, which answers after a delay
 * counted from the latest Display.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "road/CheckpointColors.hpp"
#include "road/HeartPopup.hpp"
#include "road/MoneyManager.hpp"
#include "tests/road/RoadFixture.hpp"

namespace {

// The popup with its close button, heart picture and texts, hidden as the game screen holds it.
struct PopupScreen {
    // The popup reaches its children through fields, so they are filled by hand before the root
    // moves to the engine. The raw popup pointer is used long after that move, so the engine has
    // to keep the object alive.
    explicit PopupScreen(RoadFixture& road) {
        auto object = engine::GameObject::Create("HeartPopup", true);
        object->SetActive(false);
        popup = object->AddComponent<HeartPopup>();
        popup->bClose = object->CreateChild("Close", true)->AddComponent<engine::Button>();
        popup->iHeart = object->CreateChild("Heart", true)->AddComponent<engine::Image>();
        for (engine::Ref<engine::Text>* text :
             {&popup->tTitle, &popup->tlevel, &popup->tIncomeX, &popup->tIncomeY, &popup->tIncome}) {
            *text = object->CreateChild("Text", true)->AddComponent<engine::Text>();
        }
        popup->moneyManager = &road.Money();
        road.game.Engine().AddRoot(std::move(object));
    }
    bool IsOpen() const { return popup->GetGameObject().IsActiveSelf(); }
    HeartPopup* popup = nullptr;
};

TEST(HeartPopup, ShowsTheNewLevelAndTheIncomeBeforeAndAfterTheMerge) {
    struct Case {
        int32_t level;
        const char* levelText;
        const char* before;
        const char* after;
    };
    // The income grows fourfold over a merge: 4 to 16, 1k to 4k. At level 34, four times 295.1ab
    // is about 1180ab, which passes a thousand and moves on to the next suffix, cut and not
    // rounded to 1.1ac. That level also reads MAX in place of its number.
    for (const Case& c :
         {Case{1, "LEVEL 1", "4", "16"}, Case{5, "LEVEL 5", "1k", "4k"}, Case{34, "LEVEL MAX", "295.1ab", "1.1ac"}}) {
        SCOPED_TRACE(c.level);
        RoadFixture road;
        PopupScreen screen(road);
        screen.popup->Display(c.level);
        EXPECT_TRUE(screen.IsOpen());
        EXPECT_EQ(screen.popup->tlevel->text, c.levelText);
        EXPECT_EQ(screen.popup->tIncomeX->text, c.before);
        EXPECT_EQ(screen.popup->tIncomeY->text, c.after);
        EXPECT_EQ(screen.popup->tTitle->text, "YOU GOT A NEW HEART!");
        EXPECT_EQ(screen.popup->tIncome->text, "INCOME");
        EXPECT_EQ(screen.popup->iHeart->color, CheckpointColors::COLORS[static_cast<size_t>(c.level)]);
    }
}

TEST(HeartPopup, CloseButtonWorksOnlyOneAndAQuarterSecondsAfterOpening) {
    RoadFixture road;
    PopupScreen screen(road);
    screen.popup->Display(2);
    road.game.StepFrames(1);
    screen.popup->bClose->Press();
    EXPECT_TRUE(screen.IsOpen());
    // One frame plus 1.1 s is still short of 1.25 s; the further 0.2 s below brings the total past
    // 1.3 s.
    road.game.StepSeconds(1.1);
    screen.popup->bClose->Press();
    EXPECT_TRUE(screen.IsOpen());
    road.game.StepSeconds(0.2);
    screen.popup->bClose->Press();
    EXPECT_FALSE(screen.IsOpen());
}

TEST(HeartPopup, ASecondPopupRestartsTheCloseDelay) {
    RoadFixture road;
    PopupScreen screen(road);
    screen.popup->Display(2);
    road.game.StepSeconds(1.0);
    screen.popup->Display(3);
    // Now 1.5 s have passed since the first Display but 0.5 s since the second, so a delay that
    // did not restart would let this press close the popup.
    road.game.StepSeconds(0.5);
    screen.popup->bClose->Press();
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(screen.popup->tlevel->text, "LEVEL 3");
    road.game.StepSeconds(1.0);
    screen.popup->bClose->Press();
    EXPECT_FALSE(screen.IsOpen());
}

}  // namespace
