/*
 * Moves a value along a path of offsets: Begin reads the origin, then each Seek turns eased
 * progress into a leg and a place on it.
 */
#include "engine/tween/WaypointTween.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/LerpTween.hpp"

namespace engine::tween {

WaypointTween::WaypointTween(Getter getter, Setter setter, std::vector<Vec3> offsets, bool snapping,
                             double durationSeconds)
    : TweenNode(durationSeconds),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _offsets(std::move(offsets)),
      _snapping(snapping) {
    if (_offsets.size() < 2) {
        _offsets.assign(2, Vec3{});
    }
    _offsets.front() = {};
    _offsets.back() = {};
}

void WaypointTween::Seek(int64_t step, double u, bool /*fire*/) {
    const float p = std::clamp(EasedProgress(step, u), 0.0f, 1.0f);
    // An ease that overshoots is held at the ends, where the origin is written as read, without
    // rounding even when snapping.
    if (p == 0.0f || p == 1.0f) {
        _setter(_origin);
        return;
    }
    // With 5 offsets there are 4 legs: p = 0.6 gives 2.4, so leg 2 at 0.4 of its length.
    const float legs = p * static_cast<float>(_offsets.size() - 1);
    const size_t leg = std::min(static_cast<size_t>(legs), _offsets.size() - 2);
    Vec3 position = _origin + Interpolate(_offsets[leg], _offsets[leg + 1], legs - static_cast<float>(leg));
    if (_snapping) {
        position = {std::round(position.x), std::round(position.y), std::round(position.z)};
    }
    _setter(position);
}

}  // namespace engine::tween
