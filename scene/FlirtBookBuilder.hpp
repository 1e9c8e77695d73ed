#pragma once

#include "engine/GameObject.hpp"

class MenuGame;

namespace scene {

// The girl card template of the book's carousel ("UI/GirlBloc").
void RegisterBookTemplates();
// The flirt book over the game screen, hidden, with its level-up popup; the tutorial hand is lifted over it.
void BuildFlirtBook(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
