#pragma once

#include <functional>

#include "engine/tween/Tween.hpp"

namespace engine::tween {

class SequenceNode;

// A handle to a sequence: tweens, pauses and callbacks on one timeline, played, looped and killed as one.
// An empty sequence comes to life at its first change, so `Sequence seq; seq.Append(...)` starts one, and a
// field of this type starts empty. Only tweens that have not begun can be added, and only while the
// sequence itself has not begun and sits in no other sequence. Children keep their own eases and delays;
// their SetUpdate is the sequence's.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);  // after everything so far
    Sequence& Join(const Tween& tween);    // with the last thing added, at its start
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetDelay(float delaySeconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool realTime);
    Sequence& SetTarget(const Ref<Object>& target);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnStepComplete(std::function<void()> callback);
    Sequence& SetEase(Ease) = delete;  // the children carry the eases
    Sequence& SetRelative(bool = true) = delete;

private:
    SequenceNode* Bind();  // the node, made at the first change
    SequenceNode* BindForAdding();
    void Place(double atSeconds, const Tween& tween);
};

}  // namespace engine::tween
