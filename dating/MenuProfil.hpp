#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

// One avatar the player can choose.
struct SpriteIcon {
    engine::Sprite sprite;
    std::string name;
    int32_t index = 0;
};

// The player's public profile as other players see it beside comments: the name (5 to 30 characters) and
// the avatar, both changed on the studio server and applied here once it accepts them.
class MenuProfil : public AMenu {
public:
    static constexpr size_t NAME_MIN_LENGTH = 5;   // in 16-bit text units: an emoji counts 2
    static constexpr size_t NAME_MAX_LENGTH = 30;

    static size_t Utf16Length(std::string_view utf8);

    void Display() override;
    void EditText();
    void ChangeName();
    void Cancel();
    void SelectIcon(int32_t iconIndex);
    void RefreshIcon();

    engine::Ref<engine::Text> tName;
    engine::Ref<engine::InputField> tInput;
    engine::Ref<engine::Button> bEdit;
    engine::Ref<engine::Button> bCancel;
    engine::Ref<engine::Button> bValidate;
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Image> icon;
    std::vector<SpriteIcon> spriteIcons;

protected:
    void OnCreate() override;
};
