#pragma once

#include "framework/AMenu.hpp"

// The home menu: it passes straight on to the game screen.
class MenuHome : public AMenu {
public:
    void Init();
    void Display() override;
};
