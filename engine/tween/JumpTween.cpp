/*
 * Moves a point from its start to its end while adding a parabola to y for each jump; Begin fixes
 * both ends, and Seek then writes the position for the eased progress.
 */
#include "engine/tween/JumpTween.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/LerpTween.hpp"

namespace engine::tween {

JumpTween::JumpTween(Getter getter, Setter setter, Vec3 to, float height, int jumps, double durationSeconds)
    : TweenNode(durationSeconds),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _to(to),
      _height(height),
      _jumps(std::max(1, jumps)) {}

void JumpTween::Begin() {
    _from = _getter();
    if (_relative) {
        _to = _from + _to;
    }
}

void JumpTween::Seek(int64_t step, double u, bool /*fire*/) {
    const float p = EasedProgress(step, u);
    if (p == 1.0f || p == 0.0f) {
        _setter(p == 1.0f ? _to : _from);
        return;
    }
    const float arcs = p * static_cast<float>(_jumps);
    // With 2 jumps and p = 0.25, arcs and within are both 0.5, so y gains 4 * 0.5 * 0.5 = 1 times
    // the height.
    const float within = arcs - std::floor(arcs);  // 0..1 inside the current arc
    Vec3 position = Interpolate(_from, _to, p);
    position.y += _height * 4.0f * within * (1.0f - within);
    _setter(position);
}

}  // namespace engine::tween
