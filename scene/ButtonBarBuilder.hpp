#pragma once

class DeactivateLayoutAfterSetup;
class MenuGame;

namespace engine {
class GameObject;
}

namespace scene {

struct GameScreenFrame;

// The pooled rose that flies from a paid button to the roses counter ("UI/RoseIcon").
void RegisterButtonTemplates();
// The road's buttons in the screen's bottom bar, left to right: add, merge, new flirt, and the lock button
// with the expand button in its place; the roses manager on the counter at the top.
void BuildButtonBar(const GameScreenFrame& frame, MenuGame& menu, DeactivateLayoutAfterSetup& layoutPass);
// The rebirth menu over the screen, hidden until the expand button of the last map opens it.
void BuildRebirthMenu(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
