#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/input/Input.hpp"

namespace engine::input {

// A pointer event of the frame, in the order it arrived; the interface dispatches these.
struct PointerEvent {
    int pointerId = 0;
    PointerAction action = PointerAction::Press;
    Vec2 position;  // screen pixels, origin bottom left
};

// The input of one platform: events wait in a queue and are folded into the frame's state by BeginFrame.
// The current one is the current platform's, and the static Input calls read it.
class InputState {
public:
    static constexpr size_t MOUSE_BUTTONS = 3;
    // The mouse stands in for a second finger: with a Control key held, a finger mirrored through the middle
    // of the screen follows touch 0; each wheel notch spreads (up) or closes (down) two fingers around the
    // mouse. Their ids are negative, so no real finger has them.
    static constexpr int MIRROR_TOUCH_ID = -1;
    static constexpr int WHEEL_TOUCH_IDS[2] = {-2, -3};
    static constexpr float WHEEL_SPREAD_PIXELS = 60.0f;  // per notch
    static constexpr float WHEEL_START_DISTANCE = 200.0f;  // the two wheel fingers land this far apart
    static constexpr float WHEEL_MIN_DISTANCE = 20.0f;

    InputState() = default;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState* TryCurrent();

    void QueuePointer(PointerAction action, Vec2 position, int pointerId);
    void QueueMouseButton(int button, bool down);
    void QueueMouseMove(Vec2 position);  // the pointer moves without a button: no touch, no interface event
    void QueueKey(KeyCode key, bool down);
    void QueueTextEdit(TextEdit edit);
    void QueueWheel(float notches);  // up is positive

    // Drops the touches that ended last frame, clears the one-frame flags, then applies the queued events.
    void BeginFrame();

    const std::vector<PointerEvent>& GetFramePointerEvents() const { return _framePointerEvents; }
    const std::vector<Touch>& GetTouches() const { return _touches; }
    const std::vector<TextEdit>& GetFrameTextEdits() const { return _frameTextEdits; }
    const Touch* FindTouch(int fingerId) const;
    Vec2 GetMousePosition() const { return _mousePosition; }
    bool IsMouseHeld(int button) const;
    bool IsMouseDown(int button) const;
    bool IsMouseUp(int button) const;
    bool IsKeyHeld(KeyCode key) const { return Flag(_keysHeld, key); }
    bool IsKeyDown(KeyCode key) const { return Flag(_keysDown, key); }
    bool IsKeyUp(KeyCode key) const { return Flag(_keysUp, key); }

private:
    enum class QueuedKind { Pointer, MouseButton, MouseMove, Key, Wheel };
    struct Queued {
        QueuedKind kind = QueuedKind::Pointer;
        PointerEvent pointer;
        int button = 0;
        KeyCode key = KeyCode::None;
        bool down = false;
        float notches = 0.0f;
    };
    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::RightControl) + 1;
    using KeyFlags = std::array<bool, KEY_COUNT>;

    static bool Flag(const KeyFlags& flags, KeyCode key);
    void ApplyPointer(const PointerEvent& event);
    void SetMouseButton(int button, bool down);
    Touch* FindEditableTouch(int fingerId);
    void MirrorTouch();
    void WheelTouches(float notches);
    static void MoveTouch(Touch& touch, Vec2 position);

    std::vector<Queued> _queue;
    std::vector<PointerEvent> _framePointerEvents;
    std::vector<TextEdit> _textEditQueue;
    std::vector<TextEdit> _frameTextEdits;
    std::vector<Touch> _touches;  // landing order
    Vec2 _mousePosition;
    std::array<bool, MOUSE_BUTTONS> _mouseHeld{};
    std::array<bool, MOUSE_BUTTONS> _mouseDown{};
    std::array<bool, MOUSE_BUTTONS> _mouseUp{};
    KeyFlags _keysHeld{};
    KeyFlags _keysDown{};
    KeyFlags _keysUp{};
    float _wheelPending = 0.0f;  // notches waiting for the frame after the wheel fingers land
};

}  // namespace engine::input
