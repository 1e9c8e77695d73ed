#pragma once

class DeactivateLayoutAfterSetup;
class MenuGame;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace scene {

// The parts of the game screen that the road's builders fill.
struct GameScreenFrame {
    engine::GameObject* bottomBar = nullptr;  // the road's buttons, left to right, laid out by the bar's row
    engine::Text* rosesCount = nullptr;       // the number of the roses counter at the top
    engine::GameObject* boostArea = nullptr;  // the strip over the bar for the boost gauge and its button
};

// The game screen as a portrait heads-up display: the counters at the top, the book, buildings and collect
// buttons on the right, the rewarded-bonus area on the left, the bar of the road's buttons at the bottom, the
// tutorial hand over all of them. The layout groups go to the screen's one-time layout pass.
GameScreenFrame BuildGameScreen(engine::GameObject& screen, MenuGame& menu, DeactivateLayoutAfterSetup& layoutPass);

// The book panel and the buildings menu over the screen, hidden until their buttons open them.
void BuildScreenPanels(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
