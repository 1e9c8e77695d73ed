#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine
class MenuGame;

// The rebirth menu of the last map: shows the bonus of the next rebirth and, on confirmation, restarts the run
// on map 0 with it.
class MenuRebirth : public AMenu {
public:
    static constexpr int32_t REBIRTH_BOOST_VALUE = 4;  // rebirth factor of the girls' income bonus

    void Display() override;
    void Reborn();

    // Scene references, set by the scene builder.
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Button> bRebirth;
    engine::Ref<engine::Text> tRebirth;
    engine::Ref<engine::Text> tTitle;    // the menu's title and the confirm button's caption
    engine::Ref<engine::Text> tConfirm;
    engine::Ref<MenuGame> menuGame;  // the screen it returns to its map-0 layout

protected:
    void OnCreate() override;
};
