#pragma once

#include <functional>
#include <string_view>

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"

namespace engine {
class Animator;
class EventTrigger;
}  // namespace engine

// A button with press, release, long-press and hold events on top of the plain click.
class BqButton : public engine::Button {
public:
    static constexpr float LAUNCH_HOLD_TIME = 0.4f;  // seconds pressed before the hold starts counting

    // Listens to the pointer from here on; holding past `holdTimer` seconds after the launch time fires the
    // long press once and the hold at every late frame.
    void Init(float holdTimer);
    void SetActive(bool mode);
    void SetEvent(engine::EventTrigger& eventTrigger, engine::EventTriggerType triggerType,
                  std::function<void()> action);
    void PointerDown();
    void PointerClick();
    void PointerUp();

    bool canHold = true;
    engine::Action<> onHold;
    engine::Action<> onLongPress;
    engine::Action<> onPress;
    engine::Action<> onRelease;  // released with the pointer over the button
    engine::Action<> onDeactivate;
    engine::Action<> onActivate;

protected:
    void LateUpdate() override;

private:
    void PointerEnter();
    void PointerExit();
    void FireTrigger(std::string_view trigger);

    bool _inCenter = false;
    bool _holding = false;
    bool _uniqueHolding = false;      // the long press of this press is still to come
    float _launchedHoldTimer = 0.0f;  // seconds, up to LAUNCH_HOLD_TIME
    float _holdTimer = 0.0f;          // seconds of hold after the launch time before the hold fires
    float _timer = 0.0f;              // seconds held after the launch time
    engine::Ref<engine::EventTrigger> _eCenter;
    engine::Ref<engine::Animator> _animator;
};
