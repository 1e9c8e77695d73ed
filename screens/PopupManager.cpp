/*
 * Runs three kinds of message: pooled bubbles that time themselves, one alert overlay faded by
 * tweens, and one unlock panel. LaunchAlert, StopAlert and CloseAlert share the pending stop and
 * the tweens on the overlay, so each clears both before it does its own work. An unlock requested
 * while the panel is open waits in a routine until the panel is inactive.
 */
#include "screens/PopupManager.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "screens/PopupBloc.hpp"
#include "screens/PopupUnlocked.hpp"

namespace {

constexpr float ALERT_BACK_IN_SECONDS = 0.5f;
constexpr float ALERT_TEXT_IN_SECONDS = 1.0f;
constexpr float ALERT_PULSE_SECONDS = 0.5f;
constexpr float ALERT_OUT_SECONDS = 2.0f;

}  // namespace

void PopupManager::OnCreate() {
    popupManager(this);
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&PopupManager::CloseAlert>(this));
    }
}

void PopupManager::LaunchPopup(const std::string& message, std::optional<engine::Color> textColor,
                               const engine::Sprite& sprite) {
    AssetsManager* assets = assetsManager();
    engine::GameObject* object = assets != nullptr ? assets->GetPoolElement("UI", "PopupBloc", nullptr, true) : nullptr;
    PopupBloc* bloc = object != nullptr ? object->GetComponent<PopupBloc>() : nullptr;
    if (bloc == nullptr) {
        engine::Log::Warning("PopupManager: no \"UI/PopupBloc\" to show '{}'; the message is dropped", message);
        return;
    }
    object->SetParent(messageParent ? &messageParent->GetGameObject() : nullptr);
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Comes last because it activates the bubble and starts its growth, which replaces the full
    // scale set above. A message without a colour gets DEFAULT_TEXT_COLOR.
    bloc->Launch(message, textColor.value_or(DEFAULT_TEXT_COLOR), sprite);
}

void PopupManager::LaunchAlert(const std::string& message, float delay) {
    // The timer of an earlier alert has to go first, or it would end the new one too early.
    CancelDelayedStop();
    KillAlertTweens();
    if (!alertBloc || !alertBack || !alertMessage) {
        engine::Log::Warning("PopupManager: no alert overlay to show '{}'", message);
        return;
    }
    // Both start fully transparent, so nothing of the previous alert flashes up when the overlay
    // is activated.
    alertBack->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    alertMessage->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    alertMessage->text = message;
    alertBloc->SetActive(true);
    engine::tween::ColorTo(alertBack, engine::Color{0.0f, 0.0f, 0.0f, ALERT_BACK_ALPHA}, ALERT_BACK_IN_SECONDS);
    // The pulse starts only once the text has faded in. It swings between full white and
    // ALERT_BACK_ALPHA without end, so it runs until KillAlertTweens stops it.
    engine::tween::ColorTo(alertMessage, engine::Color::White(), ALERT_TEXT_IN_SECONDS)
        .OnComplete([text = alertMessage] {
            engine::tween::ColorTo(text, engine::Color{1.0f, 1.0f, 1.0f, ALERT_BACK_ALPHA}, ALERT_PULSE_SECONDS)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
        });
    // A delay of zero or less sets no timer: the alert then stays until StopAlert or CloseAlert is
    // called or another alert replaces it.
    if (delay > 0.0f) {
        _delayedStop = InvokeCallback(delay, [self = engine::Ref<PopupManager>(this)] {
            if (self) {
                self->_delayedStop = {};  // this wait is over; nothing of it is left to cancel
                self->StopAlert();
            }
        });
    }
}

void PopupManager::StopAlert() {
    CancelDelayedStop();
    KillAlertTweens();
    if (!alertBack || !alertMessage) {
        return;
    }
    // Fades from whatever colours the overlay has now, so an alert can be stopped in the middle of
    // its fade-in. The overlay is switched off only when the back has faded out. LaunchAlert kills
    // this fade, since otherwise its end would switch off the new alert.
    engine::tween::ColorTo(alertMessage, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, ALERT_OUT_SECONDS);
    engine::tween::ColorTo(alertBack, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, ALERT_OUT_SECONDS)
        .OnComplete([bloc = alertBloc] {
            if (bloc) {
                bloc->SetActive(false);
            }
        });
}

// Closes at once, without the 2 s fade of StopAlert, and drops a pending timed stop so that it
// cannot act on a later alert.
void PopupManager::CloseAlert() {
    CancelDelayedStop();
    KillAlertTweens();  // the pulse would run on, unseen, until the next alert
    if (alertBloc) {
        alertBloc->SetActive(false);
    }
}

void PopupManager::CancelDelayedStop() {
    StopRoutine(_delayedStop);
    // Emptied so that a later cancel does not refer to a routine that has already ended.
    _delayedStop = {};
}

void PopupManager::KillAlertTweens() {
    engine::tween::KillByTarget(alertBack);
    engine::tween::KillByTarget(alertMessage);
}

void PopupManager::DisplayUnlock(const std::string& title, const std::string& message, const std::string& iconName,
                                 std::function<void()> onClose) {
    // Without an assets manager the panel is still shown, with an empty icon.
    const engine::Sprite sprite = assetsManager() != nullptr ? assetsManager()->GetSprite(iconName) : engine::Sprite{};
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
    // The panel's own active flag tells whether it is in use. Each branch that hands on onClose
    // returns, so the move here does not affect the waiting path below.
    if (!popupUnlocked->GetGameObject().IsActiveSelf()) {
        popupUnlocked->Launch(title, message, icon, std::move(onClose));
        return;
    }
    StartRoutine(WaitBeforeLaunchUnlock(title, message, icon, std::move(onClose)));
}

// Takes its arguments by value because it outlives the call that started it; references to the
// caller's strings could dangle after the wait.
engine::Routine PopupManager::WaitBeforeLaunchUnlock(std::string title, std::string message, engine::Sprite icon,
                                                     std::function<void()> onClose) {
    // The wait also ends when the panel is gone, not just when it is closed, hence the second test
    // of it below.
    co_await engine::WaitUntil([self = engine::Ref<PopupManager>(this)] {
        return !self || !self->popupUnlocked || !self->popupUnlocked->GetGameObject().IsActiveSelf();
    });
    if (!popupUnlocked) {
        co_return;
    }
    popupUnlocked->Launch(title, message, icon, std::move(onClose));
}
