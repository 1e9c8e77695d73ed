#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

class EventSystem;

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

// What the interface tells a target about the pointer; positions in screen pixels, origin at the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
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

private:
    friend class EventSystem;
    void Receive(EventTriggerType type, const PointerEventData& data);
};

}  // namespace engine
