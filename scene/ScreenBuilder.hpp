#pragma once

#include "engine/GameObject.hpp"
#include "engine/render/Sprite.hpp"

class AssetsManager;
class PopupManager;

namespace scene {

// An open book: two pink pages with a darker spine and a small heart on the right page.
engine::Sprite BookSprite();
// The pictures every screen shares ("BookIcon"), drawn by us.
void AddCommonSprites(AssetsManager& assets);
// The templates of the interface pools ("UI/BookIcon", "UI/PopupBloc").
void RegisterInterfaceTemplates();
// The unlock panel over everything, hidden, handed to the popup service.
void BuildUnlockPanel(engine::GameObject& canvas, PopupManager& popups);
// The message bubbles' stack and the full-screen alert, over everything, handed to the popup service.
void BuildPopupLayer(engine::GameObject& canvas, PopupManager& popups);

}  // namespace scene
