#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One revealed card of a package, pooled: it comes edge-on and turns to face the player.
class Card : public BrisqBehaviour {
public:
    static constexpr float TURN_SECONDS = 0.15f;

    void Init(int32_t packageIndex);
    void TurnCard();
    int32_t GetPackageIndex() const { return _packageIndex; }

    engine::Ref<engine::GameObject> gTexts;
    engine::Ref<engine::Image> iCard;
    engine::Ref<engine::Image> iDest;
    engine::Ref<engine::Text> tTitle;

private:
    int32_t _packageIndex = 0;
};
