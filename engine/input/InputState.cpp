/*
 * Turns queued input events into one steady picture per frame. The Queue methods only append;
 * BeginFrame empties the queues in arrival order, sending pointer events through ApplyPointer and
 * button changes through SetMouseButton, and then lets MirrorTouch and WheelTouches land, move or
 * end their simulated fingers. Those two run last because they read the frame's final touches,
 * keys and mouse position. They change _touches but not _framePointerEvents, so simulated fingers
 * show up as touches without pointer events. The queries read the folded state.
 */
#include "engine/input/InputState.hpp"

#include <algorithm>

#include "engine/Screen.hpp"
#include "engine/platform/Platform.hpp"

namespace engine::input {

// Null while there is no current platform, so callers check the result before using it.
InputState* InputState::TryCurrent() {
    Platform* platform = Platform::TryCurrent();
    return platform != nullptr ? &platform->GetInput() : nullptr;
}

void InputState::QueuePointer(PointerAction action, Vec2 position, int pointerId) {
    Queued q;
    q.kind = QueuedKind::Pointer;
    q.pointer = {pointerId, action, position};
    _queue.push_back(q);
}

void InputState::QueueMouseButton(int button, bool down) {
    Queued q;
    q.kind = QueuedKind::MouseButton;
    q.button = button;
    q.down = down;
    _queue.push_back(q);
}

void InputState::QueueMouseMove(Vec2 position) {
    Queued q;
    q.kind = QueuedKind::MouseMove;
    // Only the position counts for this kind: BeginFrame copies it to _mousePosition and ignores
    // the default pointerId and action.
    q.pointer.position = position;
    _queue.push_back(q);
}

void InputState::QueueKey(KeyCode key, bool down) {
    Queued q;
    q.kind = QueuedKind::Key;
    q.key = key;
    q.down = down;
    _queue.push_back(q);
}

// Typing waits in a queue of its own, so its order relative to pointer and key events is not kept.
void InputState::QueueTextEdit(TextEdit edit) { _textEditQueue.push_back(std::move(edit)); }

void InputState::QueueWheel(float notches) {
    Queued q;
    q.kind = QueuedKind::Wheel;
    q.notches = notches;
    _queue.push_back(q);
}

void InputState::BeginFrame() {
    // Must come before the phase reset below: once an ended touch was marked Stationary, nothing
    // would tell it from a finger still down and it would stay in the list.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _mouseDown = {};
    _mouseUp = {};
    _keysDown = {};
    _keysUp = {};
    _framePointerEvents.clear();
    _frameTextEdits = std::move(_textEditQueue);
    _textEditQueue.clear();

    // Events queued by a handler of this frame wait for the next one.
    const std::vector<Queued> queue = std::move(_queue);
    // A moved-from vector is valid but its contents are unspecified; clearing makes sure no event
    // is applied twice.
    _queue.clear();
    float notches = 0.0f;
    for (const Queued& q : queue) {
        switch (q.kind) {
            case QueuedKind::Wheel:
                notches += q.notches;
                break;
            case QueuedKind::Pointer:
                ApplyPointer(q.pointer);
                break;
            case QueuedKind::MouseButton:
                SetMouseButton(q.button, q.down);
                break;
            case QueuedKind::MouseMove:
                _mousePosition = q.pointer.position;
                break;
            case QueuedKind::Key: {
                const auto index = static_cast<size_t>(q.key);
                // Skips KeyCode::None, which is index 0, and system key repeats, which would
                // otherwise set the down flag again while the key is held. A press and release in
                // one frame leave both flags set and the key not held.
                if (index == 0 || index >= KEY_COUNT || _keysHeld[index] == q.down) {
                    break;
                }
                _keysHeld[index] = q.down;
                (q.down ? _keysDown : _keysUp)[index] = true;
                break;
            }
        }
    }
    MirrorTouch();
    WheelTouches(notches);
}

// Adds to deltaPosition instead of replacing it, so steps within a frame sum up: x going 10, 15,
// 12 gives a delta of 2. A touch that began this frame keeps Began however far it moves.
void InputState::MoveTouch(Touch& touch, Vec2 position) {
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary && (touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f)) {
        touch.phase = TouchPhase::Moved;
    }
}

// Keeps the mirrored finger in step with touch 0. It lands when touch 0 is down with a Control key
// held, and ends in the same frame that either is let go; the next BeginFrame then removes it.
void InputState::MirrorTouch() {
    const Touch* mouse = FindTouch(0);
    const bool mouseDown =
        mouse != nullptr && mouse->phase != TouchPhase::Ended && mouse->phase != TouchPhase::Canceled;
    const bool wanted = mouseDown && (IsKeyHeld(KeyCode::LeftControl) || IsKeyHeld(KeyCode::RightControl));
    Touch* mirror = FindEditableTouch(MIRROR_TOUCH_ID);
    if (mirror != nullptr && mirror->phase != TouchPhase::Ended) {
        if (!wanted) {
            mirror->phase = TouchPhase::Ended;
            return;
        }
    } else if (!wanted) {
        return;
    }
    const Vec2 middle{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    // Point reflection through the middle: on an 800 by 600 screen, touch 0 at (100, 200) puts the
    // mirror at (700, 400).
    const Vec2 position = middle * 2.0f - mouse->position;
    if (mirror == nullptr || mirror->phase == TouchPhase::Ended) {
        _touches.push_back(Touch{MIRROR_TOUCH_ID, position, {}, TouchPhase::Began});
        return;
    }
    MoveTouch(*mirror, position);
}

// Runs the wheel pinch over several frames. With the mouse at x 500, one notch up lands fingers at
// 400 and 600; the next frame spreads them by 60 to 370 and 630; a following frame without notches
// ends both. Notches that cancel out within a frame also give a zero spread and end it.
void InputState::WheelTouches(float notches) {
    Touch* first = FindEditableTouch(WHEEL_TOUCH_IDS[0]);
    Touch* second = FindEditableTouch(WHEEL_TOUCH_IDS[1]);
    if (first != nullptr && second != nullptr) {
        const float spread = (_wheelPending + notches) * WHEEL_SPREAD_PIXELS;
        _wheelPending = 0.0f;
        if (spread == 0.0f) {  // a frame without a notch ends the gesture
            first->phase = TouchPhase::Ended;
            second->phase = TouchPhase::Ended;
            return;
        }
        const Vec2 middle = (first->position + second->position) * 0.5f;
        // Closing stops at the minimum, so the fingers never cross: 200 apart with four notches
        // down would give -40, and 20 is used.
        const float distance = std::max(second->position.x - first->position.x + spread, WHEEL_MIN_DISTANCE);
        MoveTouch(*first, middle - Vec2{distance * 0.5f, 0.0f});
        MoveTouch(*second, middle + Vec2{distance * 0.5f, 0.0f});
        return;
    }
    // the wheel pinches only when no finger is down: a drag in progress keeps its touch 0 alone
    if (notches == 0.0f || !_touches.empty()) {
        return;
    }
    const Vec2 half{WHEEL_START_DISTANCE * 0.5f, 0.0f};
    _touches.push_back(Touch{WHEEL_TOUCH_IDS[0], _mousePosition - half, {}, TouchPhase::Began});
    _touches.push_back(Touch{WHEEL_TOUCH_IDS[1], _mousePosition + half, {}, TouchPhase::Began});
    _wheelPending = notches;  // the landing frame only measures: the spread shows in the next one
}

// Applies one event to its touch and records it in _framePointerEvents only if it had an effect on
// a finger. Pointer 0 also drives the left button and the mouse position.
void InputState::ApplyPointer(const PointerEvent& event) {
    Touch* touch = FindEditableTouch(event.pointerId);
    const bool down = touch != nullptr && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
    switch (event.action) {
        case PointerAction::Press:
            if (down) {
                // A second press without a release is treated as a move, so a finger never lands
                // twice.
                ApplyPointer({event.pointerId, PointerAction::Move, event.position});
                return;
            }
            if (touch != nullptr) {  // lifted and pressed again within one frame: a fresh landing
                *touch = Touch{event.pointerId, event.position, {}, TouchPhase::Began};
            } else {
                _touches.push_back(Touch{event.pointerId, event.position, {}, TouchPhase::Began});
            }
            if (event.pointerId == 0) {
                SetMouseButton(0, true);
            }
            break;
        case PointerAction::Move:
            if (!down) {
                // Hovering: the mouse position follows, but no touch changes and no event is
                // recorded.
                if (event.pointerId == 0) {
                    _mousePosition = event.position;
                }
                return;
            }
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            if (touch->phase == TouchPhase::Stationary) {
                touch->phase = TouchPhase::Moved;
            }
            break;
        case PointerAction::Release:
        case PointerAction::Cancel:
            if (!down) {
                return;
            }
            // The release position counts too, so the last stretch of a drag is part of the final
            // delta.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            touch->phase = event.action == PointerAction::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            if (event.pointerId == 0) {
                SetMouseButton(0, false);
            }
            break;
    }
    if (event.pointerId == 0) {
        _mousePosition = event.position;
    }
    _framePointerEvents.push_back(event);
}

// Sets the one-frame flags only on a real change, so repeated presses do not count again. The
// range check comes first because the arrays are indexed right after it.
void InputState::SetMouseButton(int button, bool down) {
    if (button < 0 || static_cast<size_t>(button) >= MOUSE_BUTTONS || _mouseHeld[button] == down) {
        return;
    }
    _mouseHeld[button] = down;
    (down ? _mouseDown : _mouseUp)[button] = true;
}

const Touch* InputState::FindTouch(int fingerId) const {
    const auto it =
        std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it != _touches.end() ? &*it : nullptr;
}

Touch* InputState::FindEditableTouch(int fingerId) {
    const auto it =
        std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it != _touches.end() ? &*it : nullptr;
}

bool InputState::IsMouseHeld(int button) const {
    return button >= 0 && static_cast<size_t>(button) < MOUSE_BUTTONS && _mouseHeld[button];
}

bool InputState::IsMouseDown(int button) const {
    return button >= 0 && static_cast<size_t>(button) < MOUSE_BUTTONS && _mouseDown[button];
}

bool InputState::IsMouseUp(int button) const {
    return button >= 0 && static_cast<size_t>(button) < MOUSE_BUTTONS && _mouseUp[button];
}

// Out-of-range keys read as false, and so does KeyCode::None, since BeginFrame never sets index 0.
bool InputState::Flag(const KeyFlags& flags, KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < KEY_COUNT && flags[index];
}

}  // namespace engine::input
