#pragma once

#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

// A span of time that shows nothing: delayed calls, a sequence's pauses and callbacks (of no length).
class IntervalTween final : public TweenNode {
public:
    explicit IntervalTween(double durationSeconds) : TweenNode(durationSeconds) { SetEase(Ease::Linear); }

protected:
    void Seek(int64_t /*step*/, double /*u*/, bool /*fire*/) override {}
};

}  // namespace engine::tween
