#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

class EventSystem;

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// What the interface tells a target about the pointer; positions in screen pixels, origin at the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // moved since the pointer's last event, during a drag
};

// A behaviour that hears pointer events: the event system finds the first object from the hit graphic up
// through its parents that carries a target, and tells every active target on that object.
class PointerTarget : public Behaviour {
public:
    ~PointerTarget() override;

protected:
    PointerTarget();
    virtual void OnPointerEnter(const PointerEventData& data) { (void)data; }
    virtual void OnPointerExit(const PointerEventData& data) { (void)data; }
    virtual void OnPointerDown(const PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(const PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(const PointerEventData& data) { (void)data; }
    // A target that takes drags: a press on it, or on anything inside it that takes no drag itself, becomes
    // a drag once the pointer has moved far enough (or at once, when it drags from the press), and then
    // clicks nothing when it is released.
    virtual bool HandlesDrag() const { return false; }
    virtual bool DragsFromPress() const { return false; }
    virtual void OnBeginDrag(const PointerEventData& data) { (void)data; }
    virtual void OnDrag(const PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(const PointerEventData& data) { (void)data; }

private:
    friend class EventSystem;
    bool TakesDrag() const { return HandlesDrag(); }
    bool TakesDragFromPress() const { return HandlesDrag() && DragsFromPress(); }
    void Receive(EventTriggerType type, const PointerEventData& data);
};

}  // namespace engine
