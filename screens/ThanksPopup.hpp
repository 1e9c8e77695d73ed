#pragma once

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

// "THANK YOU PLAYER!", shown when the review panel hides.
class ThanksPopup : public AMenu {
public:
    void Display() override;

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tClose;

protected:
    void Start() override;
};
