#include "screens/PopupManager.hpp"

void PopupManager::OnCreate() { popupManager(this); }

void PopupManager::LaunchPopup(const std::string& message, engine::Color textColor, const std::string& sprite) {
    (void)textColor;
    (void)sprite;
    lastPopupMessage = message;
}

void PopupManager::LaunchAlert(const std::string& message, float delay) {
    (void)delay;
    lastPopupMessage = message;
}

void PopupManager::DisplayUnlock(const std::string& title, const std::string& message, const std::string& icon,
                                 std::function<void()> onClose) {
    (void)title;
    (void)message;
    (void)icon;
    if (onClose) {
        onClose();
    }
}
