#pragma once

#include "engine/GameObject.hpp"

class Galery;
class MenuGame;

namespace scene {

// The selfie gallery with its clip player, hidden.
Galery* BuildGallery(engine::GameObject& canvas, MenuGame& menu);

}  // namespace scene
