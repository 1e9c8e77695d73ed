/*
 * Builds the home, win and lose menus as objects stretched over the canvas, each with its menu
 * component and plain buttons. The button pointers are stored in the component before the root is
 * switched off, so callers receive wired but inactive menus.
 */
#include "scene/StateMenusBuilder.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "scene/UiBuild.hpp"
#include "screens/MenuHome.hpp"
#include "screens/MenuLose.hpp"
#include "screens/MenuWin.hpp"

namespace scene {
namespace {

using ui::PINK;

// A round pink button without a caption: these menus are never shown, so nothing on them is translated.
engine::Button* AddPlainButton(engine::GameObject& parent, const char* name, engine::Vec2 position) {
    return ui::AddButton(parent, name, {0.5f, 0.5f}, {420, 160}, position, PINK, "", 60.0f);
}

}  // namespace

MenuHome* BuildHomeMenu(engine::GameObject& canvas) {
    engine::GameObject* root = ui::AddStretched(canvas, "MenuHome");
    auto* home = root->AddComponent<MenuHome>();
    // The three buttons sit 220 units apart and are 160 high, which leaves a gap of 60 between
    // neighbours.
    home->bPlay = AddPlainButton(*root, "Play", {0, 0});
    home->bSettings = AddPlainButton(*root, "Settings", {0, -220});
    home->bRate = AddPlainButton(*root, "Rate", {0, -440});
    root->SetActive(false);
    return home;
}

// Both menus are returned together so that the caller can register each under its own state; the
// canvas side holds the objects.
std::pair<MenuWin*, MenuLose*> BuildEndMenus(engine::GameObject& canvas) {
    engine::GameObject* winRoot = ui::AddStretched(canvas, "MenuWin");
    auto* win = winRoot->AddComponent<MenuWin>();
    win->bNext = AddPlainButton(*winRoot, "Next", {0, 0});
    winRoot->SetActive(false);
    engine::GameObject* loseRoot = ui::AddStretched(canvas, "MenuLose");
    auto* lose = loseRoot->AddComponent<MenuLose>();
    lose->bRetry = AddPlainButton(*loseRoot, "Retry", {0, 0});
    loseRoot->SetActive(false);
    return {win, lose};
}

}  // namespace scene
