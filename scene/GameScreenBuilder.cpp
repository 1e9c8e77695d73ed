/*
 * Lays out the display shown during play and stores its pieces in the MenuGame fields that other
 * code works with. BuildGameScreen places the fixed parts and returns a small frame holding the
 * bar, the roses number and the boost strip, which the road's builders fill later. Heights are
 * stacked from the bottom edge: the banner space, the bar, then the side buttons and the strip
 * measured from the bar's top. BuildScreenPanels has to run afterwards, because it dereferences
 * the rewarded area and the icon parent that BuildGameScreen sets.
 */
#include "scene/GameScreenBuilder.hpp"

#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "road/MoneyManager.hpp"
#include "road/Tutorial.hpp"
#include "road/TutorialHand.hpp"
#include "scene/BuildingsMenuBuilder.hpp"
#include "scene/FlirtBookBuilder.hpp"
#include "scene/FlyingRewardsBuilder.hpp"
#include "scene/RewardedBonusBuilder.hpp"
#include "scene/RoadScreenBuilder.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

constexpr engine::Color PILL = engine::Color{0.18f, 0.05f, 0.16f, 0.55f};
using ui::BANNER_SPACE;
constexpr float BOTTOM_BAR_HEIGHT = 440.0f;
// Measured from the bottom of the screen. The side buttons, the rewarded area and the boost strip
// are offset from this value, so they move along when the bar's height changes.
constexpr float BOTTOM_BAR_TOP = BANNER_SPACE + BOTTOM_BAR_HEIGHT;
constexpr float SIDE_BUTTON_SIZE = 200.0f;
// Where the tutorial hand points for the road (the player holds it): its middle. The book points it at its
// own buttons.
constexpr engine::Vec2 ROAD_HINT_POSITION{0.0f, 0.0f};
// Destinations are addressed by fixed index, so index 2 and FLIRTBOOK_BUTTON_DESTINATION_INDEX
// both have to stay below this size.
constexpr size_t TUTORIAL_DESTINATIONS = 8;

// A round button showing one picture, placed from the screen's lower right corner.
engine::Button* AddIconButton(engine::GameObject& parent, const char* name, const engine::Sprite& icon,
                              engine::Vec2 position) {
    // Anchored at the lower right corner, so a negative x moves the button inward.
    engine::GameObject* object =
        ui::AddRect(parent, name, {1.0f, 0.0f}, {SIDE_BUTTON_SIZE, SIDE_BUTTON_SIZE}, position);
    engine::Image* back = ui::AddImage(*object, engine::Color::White(), engine::Sprite::Circle(128));
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = back;
    engine::GameObject* picture = ui::AddStretched(*object, "Icon", 28.0f);
    // The picture ignores raycasts, so a press on it lands on the disc below, which is the
    // button's target graphic.
    ui::AddImage(*picture, engine::Color::White(), icon)->raycastTarget = false;
    return button;
}

// The number's text is returned for the frame, while the icon's transform and the rebirth line go
// straight to the menu.
engine::Text* BuildRosesCounter(engine::GameObject& screen, MenuGame& menu) {
    // The position is the centre of the rect, counted from the top left corner. A height of 110 at
    // y -90 reaches from -35 to -145; the rebirth line, 70 high at -185, begins at -150, which
    // leaves 5 units between them.
    engine::GameObject* pill = ui::AddRect(screen, "Roses", {0.0f, 1.0f}, {330, 110}, {215, -90});
    ui::AddImage(*pill, PILL, ui::RoundedPanel())->raycastTarget = false;
    engine::GameObject* icon = ui::AddRect(*pill, "Icon", {0.0f, 0.5f}, {120, 120}, {50, 0});
    ui::AddImage(*icon, engine::Color::White(), NamedSprite("RoseIcon"))->raycastTarget = false;
    menu.iconRosesSpot = &icon->GetTransform();
    engine::GameObject* count = ui::AddRect(*pill, "Count", {0.5f, 0.5f}, {200, 100}, {45, 0});
    engine::Text* text = ui::AddText(*count, "0", 70.0f, engine::Color::White());
    text->effect = engine::TextEffect::Outline;

    engine::GameObject* rebirth = ui::AddRect(screen, "Rebirth", {0.0f, 1.0f}, {330, 70}, {215, -185});
    menu.tRebirth = ui::AddText(*rebirth, "", 50.0f, engine::Color::FromRgb(0xFFD24A));
    menu.tRebirth->effect = engine::TextEffect::Outline;
    menu.tRebirth->wordWrap = false;
    // Built empty and hidden, so whoever shows this line also has to give it its text.
    rebirth->SetActive(false);
    return text;
}

// The book button, and below it the buildings button with the collect button in its place, on the right above
// the bottom bar. They are placed once, not by a layout group: they show only after the layout pass.
void BuildSideButtons(engine::GameObject& screen, MenuGame& menu) {
    // The centres of the two places are 250 apart and the buttons are 200 high, which leaves a gap
    // of 50 between the book and the button below it.
    menu.bBook = AddIconButton(screen, "BookButton", NamedSprite("BookIcon"), {-140, BOTTOM_BAR_TOP + 400});
    engine::GameObject* badge = ui::AddRect(menu.bBook->GetGameObject(), "Pastille", {1.0f, 1.0f}, {56, 56}, {-30, -30});
    ui::AddImage(*badge, engine::Color::FromRgb(0xE53935), engine::Sprite::Circle(64))->raycastTarget = false;
    // The badge has its own active state: showing the book button later does not show the badge
    // with it.
    badge->SetActive(false);
    menu.bBuilding = AddIconButton(screen, "BuildingsButton", NamedSprite("BuildingsIcon"), {-140, BOTTOM_BAR_TOP + 150});
    menu.bCollect = AddIconButton(screen, "CollectButton", NamedSprite("CollectIcon"), {-140, BOTTOM_BAR_TOP + 150});
    for (const engine::Ref<engine::Button>& button : {menu.bBook, menu.bBuilding, menu.bCollect}) {
        button->GetGameObject().SetActive(false);
    }
}

// The tutorial hand; the road's builders point the destinations of their buttons at them.
void BuildTutorial(engine::GameObject& screen, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(screen, "Tutorial");
    auto* tutorial = root->AddComponent<Tutorial>();
    // the hold hint: a soft ring on the road where the hand presses
    engine::GameObject* hold = ui::AddRect(*root, "HoldHint", {0.5f, 0.5f}, {300, 300}, ROAD_HINT_POSITION);
    // The ring lies just where the player is asked to press, so it must not take the press away
    // from what is below.
    ui::AddImage(*hold, engine::Color{1.0f, 1.0f, 1.0f, 0.35f}, engine::Sprite::Circle(128))->raycastTarget = false;
    hold->SetActive(false);
    tutorial->holdT = hold;
    // the fingertip, at the top centre of the picture, is the point
    engine::GameObject* hand = ui::AddRect(*root, "Hand", {0.0f, 0.0f}, {170, 170});
    // With this pivot, moving the hand to a target puts the fingertip on it and lets the picture
    // hang below. A hand placed at y 500 covers 330 to 500.
    hand->GetRectTransform()->pivot = {0.5f, 1.0f};
    engine::GameObject* picture = ui::AddStretched(*hand, "Picture");
    auto* pose = picture->AddComponent<TutorialHand>();
    pose->picture = ui::AddImage(*picture, engine::Color::White(), NamedSprite("HandTap"));
    pose->picture->raycastTarget = false;
    pose->tapSprite = NamedSprite("HandTap");
    pose->holdSprite = NamedSprite("HandHold");
    auto* animator = picture->AddComponent<engine::Animator>();
    // The two gesture lengths come from TutorialHand, so the animator's states and the pose code
    // share the same timing.
    animator->states = {{"Idle", 0.0f, false},
                        {"HandTap", TutorialHand::TAP_SECONDS, true},
                        {"HandHold", TutorialHand::PULSE_SECONDS, true}};
    pose->animator = animator;
    hand->SetActive(false);
    tutorial->hand = hand->GetRectTransform();
    // Sized before the indexed writes below, which would otherwise fall outside the list. The
    // slots not written here stay empty for the road's builders.
    tutorial->destinations.resize(TUTORIAL_DESTINATIONS);
    // The hint's ring is also the hand's target, so both stay at the same place when
    // ROAD_HINT_POSITION changes.
    tutorial->destinations[2] = hold->GetRectTransform();
    // Reads the book button, so BuildSideButtons has to run before this function.
    tutorial->destinations[MenuGame::FLIRTBOOK_BUTTON_DESTINATION_INDEX] = menu.bBook->GetGameObject().GetRectTransform();
    menu.tutorial = tutorial;
}

}  // namespace

GameScreenFrame BuildGameScreen(engine::GameObject& screen, MenuGame& menu, DeactivateLayoutAfterSetup& layoutPass) {
    GameScreenFrame frame;
    layoutPass.rectParent = screen.GetRectTransform();
    // Set before anything else uses it: the next line reads its count, and the scene later passes
    // it to the heart popups.
    menu.moneyManager = BuildMoneyPanel(screen);
    menu.iconGoldSpot = &menu.moneyManager->tCount->GetTransform();
    frame.rosesCount = BuildRosesCounter(screen, menu);

    // Only the empty, hidden area is made here; BuildRewardedBonus fills it later. It is 240 wide
    // around x 150, so it covers 30 to 270 from the left edge.
    engine::GameObject* rewarded = ui::AddRect(screen, "RewardedBonus", {0.0f, 0.0f}, {240, 240},
                                               {150, BOTTOM_BAR_TOP + 150});
    rewarded->SetActive(false);
    menu.rvButtons = rewarded;
    BuildSideButtons(screen, menu);

    // Centred half its own height above the banner space, which puts its top edge exactly at
    // BOTTOM_BAR_TOP.
    engine::GameObject* bar = ui::AddRect(screen, "BottomBar", {0.5f, 0.0f},
                                          {engine::Screen::REFERENCE_WIDTH, BOTTOM_BAR_HEIGHT},
                                          {0, BANNER_SPACE + BOTTOM_BAR_HEIGHT / 2.0f});
    // The bar catches presses between its buttons: a press on the interface never boosts.
    ui::AddImage(*bar, engine::Color{0.30f, 0.10f, 0.26f, 0.92f}, ui::RoundedPanel());
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {30.0f, 30.0f, 40.0f, 70.0f};
    row->spacing = 24.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlHeight = true;
    // The row takes part in the one-time layout pass, so the road's buttons have to be under the
    // bar before that pass runs.
    layoutPass.horizontalLayouts.emplace_back(row);
    frame.bottomBar = bar;
    // A height of 170 centred 100 above the bar covers 15 to 185 over its top edge, so the strip
    // does not touch the bar.
    frame.boostArea = ui::AddRect(screen, "BoostArea", {0.5f, 0.0f}, {engine::Screen::REFERENCE_WIDTH, 170.0f},
                                  {0, BOTTOM_BAR_TOP + 100.0f});

    engine::GameObject* icons = ui::AddStretched(screen, "IconParent");
    menu.iconParent = &icons->GetTransform();
    menu.initialSpot = ui::AddRect(screen, "InitialSpot", {0.5f, 0.5f}, {10, 10})->GetRectTransform();
    // Added after the buttons and the bar, so the hand is drawn over them.
    BuildTutorial(screen, menu);
    icons->SetAsLastSibling();  // flights pass over the buttons and the hand
    return frame;
}

void BuildScreenPanels(engine::GameObject& canvas, MenuGame& menu) {
    BuildFlirtBook(canvas, menu);
    BuildBuildingsMenu(canvas, menu);
    BuildRewardedBonus(*menu.rvButtons, menu);
    // The parent of the icon layer is the game screen itself. This holds only while IconParent
    // stays a direct child of the screen.
    BuildFlyingRewards(canvas, *menu.iconParent->GetGameObject().GetParent(), menu);
}

}  // namespace scene
