#pragma once

#include "engine/GameObject.hpp"

class MenuGame;

namespace scene {

// The pooled revealed card of the package screen ("UI/Card").
void RegisterCardTemplates();
// The card counter, the card shop, the date screen, the package popup and its opening screen, hidden; the
// game screen and the book get their handles.
void BuildCardScreens(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
