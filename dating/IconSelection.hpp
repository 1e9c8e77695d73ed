#pragma once

#include <functional>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct SpriteIcon;

// One row of the avatar list: its picture and name; a click runs the row's action.
class IconSelection : public BrisqBehaviour {
public:
    void Init(const SpriteIcon& spriteIcon, std::function<void()> action);

    engine::Ref<engine::Text> tName;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> bSelection;

protected:
    void OnCreate() override;

private:
    std::function<void()> _action;
};
