#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class AnimationEvent;
class CardMenu;

// Announces a new card package of one colour; a tap on the package opens it.
class CardPopup : public BrisqBehaviour {
public:
    static constexpr std::array<const char*, 3> COLORS = {"BLUE", "PURPLE", "GOLD"};  // by colour index

    void OpenMenu(int32_t index);
    void OpenPackage();
    void Close();

    engine::Ref<engine::Image> iPackage;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Button> bPackage;
    engine::Ref<CardMenu> cardMenu;
    engine::Ref<AnimationEvent> animationEvent;

protected:
    void Start() override;

private:
    int32_t _packageIndex = 0;
};
