#pragma once

#include <functional>
#include <string>

#include "engine/Math.hpp"
#include "framework/BrisqBehaviour.hpp"

// The shared popup service: message bubbles, the full-screen alert and the unlock panel.
class PopupManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -11; }

    void LaunchPopup(const std::string& message, engine::Color textColor, const std::string& sprite = "");
    void LaunchAlert(const std::string& message, float delay);
    void DisplayUnlock(const std::string& title, const std::string& message, const std::string& icon,
                       std::function<void()> onClose);

    std::string lastPopupMessage;  // what the bubble shows now

protected:
    void OnCreate() override;
};
