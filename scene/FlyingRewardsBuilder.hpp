#pragma once

class MenuGame;

namespace engine {
class GameObject;
}

namespace scene {

// The flying rewards, off until the game screen starts them: the area the gifts cross (inactive) on the
// screen, and the claim popup over it.
void BuildFlyingRewards(engine::GameObject& canvas, engine::GameObject& screen, MenuGame& menu);

}  // namespace scene
