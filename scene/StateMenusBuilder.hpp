#pragma once

#include <utility>

class MenuHome;
class MenuLose;
class MenuWin;

namespace engine {
class GameObject;
}

namespace scene {

// The home menu, which passes straight on to the game screen: its buttons are never seen.
MenuHome* BuildHomeMenu(engine::GameObject& canvas);
// The win and lose menus, hidden: the game never enters their states.
std::pair<MenuWin*, MenuLose*> BuildEndMenus(engine::GameObject& canvas);

}  // namespace scene
