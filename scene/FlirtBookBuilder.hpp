#pragma once

#include "engine/GameObject.hpp"

class FlirtBook;
class Galery;
class MenuGame;

namespace scene {

// The girl card template of the book's carousel ("UI/GirlBloc").
void RegisterBookTemplates();
// The flirt book over the game screen, hidden, with its level-up popup; the tutorial hand is lifted over it.
void BuildFlirtBook(engine::GameObject& canvas, MenuGame& menu);
void WireGalleryButton(FlirtBook& book, Galery& galery);  // once both are built

}  // namespace scene
