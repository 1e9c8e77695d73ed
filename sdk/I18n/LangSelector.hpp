#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One flag of the settings window's language list: a tap makes its language the kit's.
class LangSelector : public engine::Behaviour {
public:
    void Init(std::string_view lang, std::function<void()> onChoose);
    const std::string& GetLang() const { return _lang; }

    engine::Ref<engine::Button> bLang;  // set in the template
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> tCode;  // the code over the flag, when the template has one

private:
    std::string _lang;
};
