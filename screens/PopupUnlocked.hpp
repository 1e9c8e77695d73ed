#pragma once

#include <functional>
#include <string>

#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The unlock panel behind the popup service: a title, a message, an icon and one action run when it closes.
class PopupUnlocked : public AMenu {
public:
    // The texts arrive translated; `onClose` replaces any close action still pending.
    void Launch(const std::string& title, const std::string& message, const engine::Sprite& sprite,
                std::function<void()> onClose);
    void Hide() override;  // runs the pending close action once, then hides the panel
    void UnlockSound();    // called by the panel's animation

    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tMessage;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> bClose;

protected:
    void OnCreate() override;

private:
    std::function<void()> _onClose;
};
