#pragma once

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
}

// The menu of the state Win, which the game never enters: its button goes back to Home.
class MenuWin : public AMenu {
public:
    engine::Ref<engine::Button> bNext;

protected:
    void Start() override;
};
