#pragma once

#include "engine/GameObject.hpp"

class AssetsManager;
class MenuGame;
class PopupManager;

namespace scene {

// The pictures every screen shares ("BookIcon"), drawn by us.
void AddCommonSprites(AssetsManager& assets);
// The templates of the interface pools ("UI/BookIcon").
void RegisterInterfaceTemplates();
// The game screen's anchors of icon flights and its book button (shown by the game screen once unlocked).
void BuildGameScreen(engine::GameObject& screen, MenuGame& menu);
// The unlock panel over everything, hidden, handed to the popup service.
void BuildUnlockPanel(engine::GameObject& canvas, PopupManager& popups);

}  // namespace scene
