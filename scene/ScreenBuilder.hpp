#pragma once

#include "engine/GameObject.hpp"
#include "engine/render/Sprite.hpp"

#include <string_view>

class AssetsManager;
class PopupManager;

namespace scene {

// A picture of the named sprite table ("BookIcon"); none before the assets manager exists.
engine::Sprite NamedSprite(std::string_view name);
// The templates of the interface pools ("UI/BookIcon", "UI/PopupBloc").
void RegisterInterfaceTemplates();
// The unlock panel over everything, hidden, handed to the popup service.
void BuildUnlockPanel(engine::GameObject& canvas, PopupManager& popups);
// The message bubbles' stack and the full-screen alert, over everything, handed to the popup service.
void BuildPopupLayer(engine::GameObject& canvas, PopupManager& popups);

}  // namespace scene
