#pragma once

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
}

// The menu of the state Lose, which the game never enters: its button goes back to Home.
class MenuLose : public AMenu {
public:
    engine::Ref<engine::Button> bRetry;

protected:
    void Start() override;
};
