#pragma once

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
}

class MenuSettings;

// The home menu: it passes straight on to the game screen, so its buttons are never seen.
class MenuHome : public AMenu {
public:
    void Init();
    void Display() override;

    engine::Ref<engine::Button> bPlay;
    engine::Ref<engine::Button> bSettings;
    engine::Ref<engine::Button> bRate;
    engine::Ref<AMenu> rateMenu;      // the rating menu
    engine::Ref<MenuSettings> menuSettings;

private:
    void Play();
};
