#pragma once

class MenuGame;

namespace engine {
class GameObject;
}

namespace scene {

// The buildings menu over the game screen, hidden until its button opens it: the carousel of the four cards,
// the selected card's level, production and buy button with its lock, the hint and the close cross.
void BuildBuildingsMenu(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
