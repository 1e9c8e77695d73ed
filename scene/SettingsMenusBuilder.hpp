#pragma once

namespace engine {
class GameObject;
}
class MenuGame;
class MenuHome;

namespace scene {

// The settings menu with the music object and its opener on the game screen, the review panel with its
// thank-you popup, and the rating menu; hands them to the home menu and the game screen.
void BuildSettingsMenus(engine::GameObject& canvas, engine::GameObject& screen, engine::GameObject& root,
                        MenuHome& home, MenuGame& game);

}  // namespace scene
