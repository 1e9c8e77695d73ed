/*
 * Builds two separate trees: a stretched area under the game screen that carries the
 * FlyingRewardManager, and a claim popup directly under the canvas. The manager is wired with the
 * MenuGame and the popup, and the menu gets the manager back, so the menu reaches the popup
 * through it. Both roots are switched off once built and stay hidden until other code activates
 * them.
 */
#include "scene/FlyingRewardsBuilder.hpp"

#include <string>

#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"
#include "screens/FlyingPopup.hpp"
#include "screens/FlyingRewardManager.hpp"
#include "screens/MenuGame.hpp"

namespace scene {
namespace {

using ui::PINK;
constexpr engine::Color PLUM = engine::Color::FromRgb(0x4A1942);
constexpr engine::Color CLAIM = engine::Color::FromRgb(0x7C6A86);
constexpr engine::Color CLAIM_RV = engine::Color::FromRgb(0x2E9E5B);

// Positions inside the box are measured from its centre with y upwards: the box is 1100 high, so
// the title at 440 covers 380 to 500, just below the top edge at 550.
FlyingPopup* BuildPopup(engine::GameObject& canvas, MenuGame& menu) {
    engine::GameObject* root = ui::AddStretched(canvas, "FlyingPopup");
    ui::AddImage(*root, engine::Color{0.08f, 0.02f, 0.10f, 0.75f});
    auto* popup = root->AddComponent<FlyingPopup>();
    engine::GameObject* box = ui::AddRect(*root, "Box", {0.5f, 0.5f}, {1000, 1100});
    ui::AddImage(*box, engine::Color::FromRgb(0xFFF1F6), ui::RoundedPanel());
    popup->tTitle = ui::AddLabel(*box, "Title", {0.5f, 0.5f}, {900, 120}, {0, 440}, 80.0f, PINK);
    engine::GameObject* picture = ui::AddRect(*box, "Picture", {0.5f, 0.5f}, {320, 320}, {0, 190});
    popup->image = ui::AddImage(*picture, engine::Color::White());
    popup->image->raycastTarget = false;
    popup->image->preserveAspect = true;
    popup->tCount = ui::AddLabel(*box, "Count", {0.5f, 0.5f}, {900, 120}, {0, -40}, 90.0f, PLUM);
    engine::Text* caption = nullptr;
    // Both buttons report their label through the same caption variable, so it has to be stored
    // before the second AddButton call overwrites it.
    popup->bClaimRV = ui::AddButton(*box, "ClaimRV", {0.5f, 0.5f}, {700, 170}, {0, -240}, CLAIM_RV, "", 60.0f, &caption);
    popup->tClaimRV = caption;
    popup->bClaim = ui::AddButton(*box, "Claim", {0.5f, 0.5f}, {500, 130}, {0, -430}, CLAIM, "", 50.0f, &caption);
    popup->tClaim = caption;
    popup->menuGame = &menu;
    root->SetActive(false);
    return popup;
}

}  // namespace

void BuildFlyingRewards(engine::GameObject& canvas, engine::GameObject& screen, MenuGame& menu) {
    engine::GameObject* area = ui::AddStretched(screen, "FlyingRewards");
    auto* manager = area->AddComponent<FlyingRewardManager>();
    manager->menuGame = &menu;
    manager->flyingPopup = BuildPopup(canvas, menu);
    area->SetActive(false);
    menu.flyingRewardManager = manager;
}

}  // namespace scene
