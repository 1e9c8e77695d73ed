#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; the mouse's left button is touch 0, and the wheel or a Control key lends the mouse
// a second finger for pinching (negative ids). Positions in screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Press, Move, Release, Cancel };

// One step of typing in the frame: text typed (any script, UTF-8) or an editing key, repeats included.
enum class TextEditKind { Insert, Backspace, Left, Right, Home, End, Submit };
struct TextEdit {
    TextEditKind kind = TextEditKind::Insert;
    std::string text;  // Insert only
};

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
};

// What game code reads of the fingers, the mouse and the keys in the current frame. The state is folded once
// per frame, in the platform-events phase, from the window's events or from events injected by tests.
class Input {
public:
    static int GetTouchCount();
    static Touch GetTouch(int index);  // by landing order; out of range gives a default touch and a warning

    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle: held
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 GetMousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // What was typed this frame, in order, for the focused text field.
    static const std::vector<TextEdit>& GetTextEdits();

    // Whether the touch lies on an interface element that takes the pointer (a raycast target), so that
    // world input can leave it to the interface. False for a finger that is not down.
    static bool IsPointerOverUi(int touchId);

    // Events for the next frame, as the window would send them. Touch 0 moves the mouse and its left button.
    static void InjectPointer(PointerAction action, Vec2 screenPosition, int touchId = 0);
    static void InjectMouseButton(int button, bool down);  // 0 presses touch 0 where the mouse is
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string text);  // as the system's text input delivers it, UTF-8
    static void InjectTextEdit(TextEditKind kind);
    static void InjectWheel(float notches);  // up is positive
};

}  // namespace engine
