#pragma once

#include <cstdint>
#include <functional>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/tween/Ease.hpp"

namespace engine::tween {

class TweenNode;

// A handle to a running tween, cheap to copy. Once the tween has completed or been killed every call is a
// no-op and IsActive reads false; an empty handle (default) behaves the same. Settings return the handle so
// they chain: MoveTo(t, p, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(...).
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : _id(id) {}

    uint64_t GetId() const { return _id; }
    bool IsActive() const;  // waiting out its delay or playing

    // Timing: taken only before the tween begins and while it sits in no sequence.
    Tween& SetDelay(float delaySeconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetRelative(bool relative = true);                       // the end value is an offset from the start
    Tween& SetUpdate(bool realTime);  // true: unscaled time, so it runs while the time scale is 0

    Tween& SetEase(Ease ease);
    Tween& SetTarget(const Ref<Object>& target);  // what KillByTarget and IsTweening know it by
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);        // after each frame's new value
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop

    // Completing writes the end value and runs the callbacks left; killing leaves the value where it stands.
    // A tween inside a sequence is controlled through its sequence.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

protected:
    TweenNode* FindNode() const;
    TweenNode* FindTimingNode(const char* setting) const;  // null, with a warning, once timing is fixed

    uint64_t _id = 0;
};

}  // namespace engine::tween
