#include "screens/PopupManager.hpp"

#include "framework/AssetsManager.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "screens/PopupUnlocked.hpp"

void PopupManager::OnCreate() {
    popupManager(this);
}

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
    const engine::Sprite sprite = assetsManager() != nullptr ? assetsManager()->GetSprite(icon) : engine::Sprite{};
    DisplayUnlock(title, message, sprite, std::move(onClose));
}

void PopupManager::DisplayUnlock(const std::string& title, const std::string& message, const engine::Sprite& icon,
                                 std::function<void()> onClose) {
    if (!popupUnlocked) {
        // without a panel the player cannot close it: what follows the panel happens at once
        engine::Log::Warning("PopupManager: no unlock panel for '{}'; its close action runs now", title);
        if (onClose) {
            onClose();
        }
        return;
    }
    if (!popupUnlocked->GetGameObject().IsActiveSelf()) {
        popupUnlocked->Launch(title, message, icon, std::move(onClose));
        return;
    }
    StartRoutine(WaitBeforeLaunchUnlock(title, message, icon, std::move(onClose)));
}

engine::Routine PopupManager::WaitBeforeLaunchUnlock(std::string title, std::string message, engine::Sprite icon,
                                                     std::function<void()> onClose) {
    // a named condition: a temporary inside the awaited expression is destroyed twice by this compiler
    engine::WaitUntil panelClosed([self = engine::Ref<PopupManager>(this)] {
        return !self || !self->popupUnlocked || !self->popupUnlocked->GetGameObject().IsActiveSelf();
    });
    co_await panelClosed;
    if (!popupUnlocked) {
        co_return;
    }
    popupUnlocked->Launch(title, message, icon, std::move(onClose));
}
