#pragma once

#include <map>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/input/InputState.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class GameObject;
class Graphic;

// Sends the frame's pointer events to the interface. The topmost raycast target under the pointer is hit;
// the first object from it up through its parents that carries pointer targets receives the event. A click
// is a press and a release on that same object. While a pointer is down the objects under it hear enter
// and exit; a release leaves them all, as a finger lifting from a touch screen does. A press under a target
// that takes drags becomes a drag of that target once the pointer moves DRAG_THRESHOLD pixels from where it
// went down, or with the press itself when the target drags from the press; the release then ends the drag
// and clicks nothing.
class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;  // screen pixels

    void Process(const std::vector<input::PointerEvent>& events);

    // Hit tests of the live interface at a screen point (pixels, origin at the bottom left).
    static Graphic* RaycastScreen(Vec2 screenPoint);
    static bool IsScreenPointOverUi(Vec2 screenPoint);

private:
    struct Pointer {
        Ref<GameObject> pressed;               // the object that heard the press
        std::vector<Ref<GameObject>> hovered;  // objects with targets under the pointer, innermost first
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> dragHandler;  // the innermost object under the press that takes drags
        bool dragging = false;
    };

    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position, bool cancelled);
    void UpdateHover(Pointer& pointer, const std::vector<Ref<GameObject>>& now, const PointerEventData& data);
    static std::vector<Ref<GameObject>> ObjectsUnder(Vec2 screenPoint);
    static bool TakesDrag(const GameObject& object, bool fromPress);
    static void Send(const Ref<GameObject>& object, EventTriggerType type, const PointerEventData& data);

    std::map<int, Pointer> _pointers;  // by pointer id
};

}  // namespace engine
