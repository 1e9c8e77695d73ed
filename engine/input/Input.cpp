/*
 * Gives game code static access to the input state of the running platform. Every call looks that
 * state up again, so nothing here holds on to it between calls. With no state, readers answer with
 * neutral values such as false, zero or an empty list, while injections log a warning and drop the
 * event. Injected events go to the state's queue functions rather than changing its held buttons
 * or touches from here.
 */
#include "engine/input/Input.hpp"

#include "engine/Log.hpp"
#include "engine/input/InputState.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {
namespace {

input::InputState* Live() {
    return input::InputState::TryCurrent();
}

// The injectors share this lookup so that a dropped event leaves a trace in the log; most readers
// use the silent one, as having no input is an ordinary answer for them.
input::InputState* LiveForInjection() {
    input::InputState* state = Live();
    if (state == nullptr) {
        Log::Warning("Input: no platform is running, the injected event is dropped");
    }
    return state;
}

}  // namespace

int Input::GetTouchCount() {
    const input::InputState* state = Live();
    return state != nullptr ? static_cast<int>(state->GetTouches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const input::InputState* state = Live();
    // The null test has to come first, since the size is read through the state. Valid indices run
    // from 0 to GetTouchCount() - 1.
    if (state == nullptr || index < 0 || static_cast<size_t>(index) >= state->GetTouches().size()) {
        Log::Warning("Input: no touch at index {}, reading a default touch", index);
        return {};
    }
    return state->GetTouches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsMouseHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsMouseDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsMouseUp(button);
}

Vec2 Input::GetMousePosition() {
    const input::InputState* state = Live();
    return state != nullptr ? state->GetMousePosition() : Vec2{};
}

bool Input::GetKey(KeyCode key) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsKeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsKeyDown(key);
}

const std::vector<TextEdit>& Input::GetTextEdits() {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<TextEdit> none;
    const input::InputState* state = Live();
    return state != nullptr ? state->GetFrameTextEdits() : none;
}

bool Input::GetKeyUp(KeyCode key) {
    const input::InputState* state = Live();
    return state != nullptr && state->IsKeyUp(key);
}

bool Input::IsPointerOverUi(int touchId) {
    const input::InputState* state = Live();
    // Takes a touch's id, not its index in the touch list. An id with no touch counts as not over
    // the UI, and the event system is not asked.
    const Touch* touch = state != nullptr ? state->FindTouch(touchId) : nullptr;
    return touch != nullptr && EventSystem::IsScreenPointOverUi(touch->position);
}

void Input::InjectPointer(PointerAction action, Vec2 screenPosition, int touchId) {
    if (input::InputState* state = LiveForInjection()) {
        state->QueuePointer(action, screenPosition, touchId);
    }
}

// Button 0 takes the pointer path and the others take the mouse button path, so an injected left
// click arrives as a press and a release of touch 0.
void Input::InjectMouseButton(int button, bool down) {
    input::InputState* state = LiveForInjection();
    if (state == nullptr) {
        return;
    }
    if (button == 0) {  // the left button is touch 0: it presses where the mouse is
        // The position is read at the time of this call, so press and release each carry the mouse
        // position the state reports at that moment.
        state->QueuePointer(down ? PointerAction::Press : PointerAction::Release, state->GetMousePosition(), 0);
        return;
    }
    state->QueueMouseButton(button, down);
}

void Input::InjectKey(KeyCode key, bool down) {
    if (input::InputState* state = LiveForInjection()) {
        state->QueueKey(key, down);
    }
}

void Input::InjectText(std::string text) {
    if (input::InputState* state = LiveForInjection()) {
        // The string is taken by value and moved on, so a caller that passes a temporary pays for
        // no copy.
        state->QueueTextEdit(TextEdit{TextEditKind::Insert, std::move(text)});
    }
}

void Input::InjectTextEdit(TextEditKind kind) {
    if (input::InputState* state = LiveForInjection()) {
        // The edit carries its kind with an empty text; text to insert goes through InjectText.
        state->QueueTextEdit(TextEdit{kind, {}});
    }
}

void Input::InjectWheel(float notches) {
    if (input::InputState* state = LiveForInjection()) {
        state->QueueWheel(notches);
    }
}

}  // namespace engine
