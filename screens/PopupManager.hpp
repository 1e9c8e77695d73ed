#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PopupUnlocked;

// The shared popup service: message bubbles, the full-screen alert and the unlock panel.
class PopupManager : public BrisqBehaviour {
public:
    static constexpr engine::Color DEFAULT_TEXT_COLOR{0.15f, 0.15f, 0.15f, 1.0f};
    static constexpr float ALERT_BACK_ALPHA = 245.0f / 255.0f;

    int GetExecutionOrder() const override { return -11; }

    void LaunchPopup(const std::string& message, std::optional<engine::Color> textColor = std::nullopt,
                     const engine::Sprite& sprite = {});
    // With `delay` > 0 the alert stops by itself that many seconds of game time later.
    void LaunchAlert(const std::string& message, float delay);
    void StopAlert();  // fades the alert out, then hides it
    // The unlock panel now, or on the first frame it is closed while another one is open.
    void DisplayUnlock(const std::string& title, const std::string& message, const std::string& iconName,
                       std::function<void()> onClose);
    void DisplayUnlock(const std::string& title, const std::string& message, const engine::Sprite& icon,
                       std::function<void()> onClose);

    engine::Ref<engine::Transform> messageParent;  // the bubbles stack under it
    engine::Ref<engine::GameObject> alertBloc;
    engine::Ref<engine::Image> alertBack;
    engine::Ref<engine::Text> alertMessage;
    engine::Ref<engine::Button> bClose;
    engine::Ref<PopupUnlocked> popupUnlocked;

protected:
    void OnCreate() override;

private:
    void CloseAlert();        // the close button: hidden at once, no fade
    void CancelDelayedStop();  // a stop scheduled for an older alert must not fade a newer one
    void KillAlertTweens();
    engine::Routine WaitBeforeLaunchUnlock(std::string title, std::string message, engine::Sprite icon,
                                           std::function<void()> onClose);

    engine::RoutineHandle _delayedStop;
};
