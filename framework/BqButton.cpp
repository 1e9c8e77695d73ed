/*
 * Turns pointer events into press, release, long-press and hold events. `Init` must run first, as
 * it connects the pointer handlers and finds the animator. The handlers record whether the pointer
 * is over the button and whether it is held, and `LateUpdate` turns that state into time and fires
 * the long press and the hold.
 */
#include "framework/BqButton.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/ui/EventTrigger.hpp"

void BqButton::Init(float holdTimer) {
    _holdTimer = holdTimer;
    _eCenter = GetGameObject().AddComponent<engine::EventTrigger>();
    _animator = GetGameObject().GetComponent<engine::Animator>();
    FireTrigger("Normal");
    // The handlers hold a reference and not a bare `this`, so an event arriving after the button
    // is destroyed does nothing.
    auto self = engine::Ref<BqButton>(this);
    auto call = [self](void (BqButton::*operation)()) {
        return [self, operation] {
            if (BqButton* button = self.Get()) {
                (button->*operation)();
            }
        };
    };
    SetEvent(*_eCenter, engine::EventTriggerType::PointerEnter, call(&BqButton::PointerEnter));
    SetEvent(*_eCenter, engine::EventTriggerType::PointerDown, call(&BqButton::PointerDown));
    SetEvent(*_eCenter, engine::EventTriggerType::PointerClick, call(&BqButton::PointerClick));
    SetEvent(*_eCenter, engine::EventTriggerType::PointerUp, call(&BqButton::PointerUp));
    SetEvent(*_eCenter, engine::EventTriggerType::PointerExit, call(&BqButton::PointerExit));
}

void BqButton::SetActive(bool mode) {
    GetGameObject().SetActive(mode);
    (mode ? onActivate : onDeactivate).Invoke();
}

void BqButton::SetEvent(engine::EventTrigger& eventTrigger, engine::EventTriggerType triggerType,
                        std::function<void()> action) {
    eventTrigger.AddEntry(triggerType)
        .callback.Add(engine::MakeHandler<const engine::PointerEventData&>(
            [action = std::move(action)](const engine::PointerEventData&) { action(); }));
}

void BqButton::PointerDown() {
    if (!IsInteractable()) {
        return;
    }
    FireTrigger("Pressed");
    // Both timers restart here and nowhere else, so each press waits through the full launch time
    // again.
    if (_inCenter) {
        onPress.Invoke();
        _timer = 0.0f;
        _launchedHoldTimer = 0.0f;
        _holding = true;
        _uniqueHolding = true;
    }
}

void BqButton::PointerClick() {
    if (IsInteractable() && _inCenter) {
        _holding = false;
        _uniqueHolding = false;
    }
}

void BqButton::PointerUp() {
    // Interactability is not checked, so a button disabled during a press still reports its
    // release and ends the hold.
    if (_inCenter) {
        onRelease.Invoke();
        _holding = false;
        _uniqueHolding = false;
    }
}

void BqButton::PointerEnter() {
    if (IsInteractable()) {
        _inCenter = true;
    }
}

void BqButton::PointerExit() {
    if (IsInteractable()) {
        _inCenter = false;
        _holding = false;
        _uniqueHolding = false;
    }
}

void BqButton::LateUpdate() {
    if (!IsInteractable()) {
        return;
    }
    const float delta = engine::Time::deltaTime();
    // With `_holdTimer` at 0.5 the hold fires about 0.9 seconds after the press: 0.4 to launch,
    // then 0.5 counted in `_timer` from the next frame on. `_timer` is not reset after that, which
    // is why `onHold` repeats at every late frame.
    if (_launchedHoldTimer < LAUNCH_HOLD_TIME) {
        if (_holding) {
            _launchedHoldTimer += delta;
        }
        return;
    }
    if (!_holding || !canHold) {
        return;
    }
    _timer += delta;
    if (_timer < _holdTimer) {
        return;
    }
    if (!onHold.IsEmpty()) {
        onHold.Invoke();
        FireTrigger("Pressed");
    }
    // Cleared before the event is raised, so the long press comes once per press, even when
    // `onHold` has no listeners.
    if (_uniqueHolding) {
        _uniqueHolding = false;
        onLongPress.Invoke();
    }
}

void BqButton::FireTrigger(std::string_view trigger) {
    // the state table plays a named state where a trigger would lead; a button without that state keeps its look
    if (_animator && _animator->HasState(trigger)) {
        _animator->Play(trigger);
    }
}
