#pragma once

#include "engine/render/Sprite.hpp"

class AssetsManager;

// The game screen's own pictures, drawn by us: the rose, the tutorial hand, the buildings and collect icons.
namespace scene {

engine::Sprite RoseSprite();
engine::Sprite HandSprite();
engine::Sprite BuildingsSprite();
engine::Sprite CollectSprite();
void AddScreenSprites(AssetsManager& assets);  // "RoseIcon", under the name the flights ask for

}  // namespace scene
