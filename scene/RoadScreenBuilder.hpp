#pragma once

#include "engine/render/Sprite.hpp"

class HeartPopup;
class MoneyManager;

namespace engine {
class GameObject;
}

namespace scene {

// A white heart, tinted by the image's colour.
engine::Sprite HeartSprite();

// The money part of the game screen: the money counter, the fading change under it and the lap income.
MoneyManager* BuildMoneyPanel(engine::GameObject& screen);

// The "new heart" popup, hidden until a merge shows it. It covers the whole canvas, so build it late
// enough to draw above the screen it belongs to.
HeartPopup* BuildHeartPopup(engine::GameObject& canvas, MoneyManager& money);

}  // namespace scene
