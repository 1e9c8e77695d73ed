#pragma once

#include <functional>
#include <string>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/BrisqBehaviour.hpp"

class PopupUnlocked;

// The shared popup service: message bubbles, the full-screen alert and the unlock panel.
class PopupManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -11; }

    void LaunchPopup(const std::string& message, engine::Color textColor, const std::string& sprite = "");
    void LaunchAlert(const std::string& message, float delay);
    // The unlock panel now, or on the first frame it is closed while another one is open.
    void DisplayUnlock(const std::string& title, const std::string& message, const std::string& icon,
                       std::function<void()> onClose);
    void DisplayUnlock(const std::string& title, const std::string& message, const engine::Sprite& icon,
                       std::function<void()> onClose);

    std::string lastPopupMessage;  // what the bubble shows now
    engine::Ref<PopupUnlocked> popupUnlocked;

protected:
    void OnCreate() override;

private:
    engine::Routine WaitBeforeLaunchUnlock(std::string title, std::string message, engine::Sprite icon,
                                           std::function<void()> onClose);
};
