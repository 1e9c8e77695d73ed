/*
 * Turns touches and two keys into camera moves and a hold signal, once per frame while canTouch is
 * set. A flag read in OnCreate selects the gesture path or the plain hold path. With gestures, one
 * finger starts as pending and becomes a pan by moving or a boost by resting, while two fingers
 * zoom. Both paths report the hold through SetHolding.
 */
#include "road/Player.hpp"

#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/ASystem.hpp"
#include "road/CameraBehaviour.hpp"

namespace {
bool Ends(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}
}  // namespace

void Player::OnCreate() {
    player(this);
    const ASystem* s = system();
    _useNewCameraPan = s != nullptr && s->ABCameraPan();
}

void Player::Reset() {
    _mode = TouchMode::None;
    // Cleared directly, so onHoldChange is not raised here.
    isHolding = false;
    canTouch = true;
    _prevPinchDist = 0.0f;
}

void Player::SetHolding(bool value) {
    // Listeners hear changes alone; LegacyHold passes the same value frame after frame.
    if (value == isHolding) {
        return;
    }
    isHolding = value;
    onHoldChange.Invoke(value);
}

bool Player::IsPointerOverUI(engine::Vec2 position) {
    return engine::EventSystem::IsScreenPointOverUi(position);
}

float Player::TapMoveThresholdPixels() {
    const float dpi = engine::Screen::dpi();
    // Scales with density: twice the base dpi doubles the pixels. If the dpi is unknown, the
    // threshold counts as pixels.
    return dpi > 0.0f ? dpi / DENSITY_BASE_DPI * TAP_MOVE_THRESHOLD_DP : TAP_MOVE_THRESHOLD_DP;
}

void Player::Update() {
    if (!canTouch) {
        return;
    }
    KeyZoom();
    if (_useNewCameraPan) {
        TouchGestures();
    } else {
        LegacyHold();
    }
}

void Player::KeyZoom() {
    CameraBehaviour* camera = cam();
    if (camera == nullptr) {
        return;
    }
    if (engine::Input::GetKey(engine::KeyCode::T)) {
        camera->Zoom(SCROLL_ZOOM_SENSITIVITY);
    } else if (engine::Input::GetKey(engine::KeyCode::G)) {
        camera->Zoom(-SCROLL_ZOOM_SENSITIVITY);
    }
}

void Player::TouchGestures() {
    const int count = engine::Input::GetTouchCount();
    if (count >= 2) {
        Pinch();
        return;
    }
    if (count == 0) {
        EndTouch();
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // a press that starts on a button is the button's alone
        if (!IsPointerOverUI(touch.position)) {
            _startPos = touch.position;
            _lastPos = touch.position;
            _startTime = engine::Time::time();
            _mode = TouchMode::Pending;
        }
        return;
    }
    CameraBehaviour* camera = cam();
    switch (_mode) {
    // A press that began on the UI never became pending, so its later moves end here.
    case TouchMode::None:
        return;
    case TouchMode::Panning:
        if (camera != nullptr) {
            camera->Pan(touch.position - _lastPos);
        }
        _lastPos = touch.position;
        break;
    case TouchMode::Pending:
        // Movement is tested before time, so a finger that has moved too far pans even when the
        // hold time is up. Taking the current position as the last one keeps the camera from
        // jumping by the threshold distance.
        if ((touch.position - _startPos).Length() > TapMoveThresholdPixels()) {
            _lastPos = touch.position;
            _mode = TouchMode::Panning;
        } else if (engine::Time::time() - _startTime >= static_cast<double>(HOLD_CHARGE_TIME)) {
            _mode = TouchMode::Boosting;
            SetHolding(true);
        }
        break;
    case TouchMode::Boosting:
        break;
    }
    if (Ends(touch)) {
        EndTouch();
    }
}

void Player::Pinch() {
    if (_mode == TouchMode::Boosting) {
        SetHolding(false);
    }
    // The finger left after a pinch finds no mode and does nothing until a new touch begins.
    _mode = TouchMode::None;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float distance = (first.position - second.position).Length();
    // the frame a finger lands only measures, so the zoom never jumps
    if (first.phase != engine::TouchPhase::Began && second.phase != engine::TouchPhase::Began) {
        if (CameraBehaviour* camera = cam()) {
            camera->Zoom(distance - _prevPinchDist);
        }
    }
    _prevPinchDist = distance;
}

// Also runs in frames without touches, where mode None makes it do nothing.
void Player::EndTouch() {
    if (_mode == TouchMode::Panning) {
        if (CameraBehaviour* camera = cam()) {
            camera->EndPan();
        }
    }
    if (_mode == TouchMode::Boosting) {
        SetHolding(false);
    }
    _mode = TouchMode::None;
}

void Player::LegacyHold() {
    const int count = engine::Input::GetTouchCount();
    const engine::Touch touch = count > 0 ? engine::Input::GetTouch(0) : engine::Touch{};
    // Moved counts as a press too, so a finger sliding off a button starts the hold. A finger at
    // rest is neither fresh nor released and keeps the current state.
    const bool fresh = count > 0 && (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved);
    const bool released = count == 0 || Ends(touch);
    if (fresh && !IsPointerOverUI(touch.position)) {
        SetHolding(true);
    } else if (released) {
        SetHolding(false);
    }
}
