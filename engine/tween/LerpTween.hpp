#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Math.hpp"
#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

// Between two values at eased progress t; exactly `a` at 0 and exactly `b` at 1, whatever the rounding.
inline float Interpolate(float a, float b, float t) {
    if (t == 1.0f) {
        return b;
    }
    return t == 0.0f ? a : a + (b - a) * t;
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}
Quat Interpolate(Quat a, Quat b, float t);  // along the shorter arc; overshooting eases carry on past b

// What a tween of `length` seconds from `from` to `to` writes `seconds` into its run: exactly `to` once it is
// over, so code that moves plain records itself shows the same values as a tween would.
template <class V>
V ValueAt(V from, V to, double seconds, double length, Ease ease) {
    if (seconds + TweenNode::TIME_EPSILON >= length) {
        return to;
    }
    const double u = length > 0.0 ? std::clamp(std::max(0.0, seconds) / length, 0.0, 1.0) : 1.0;
    return Interpolate(from, to, Evaluate(ease, static_cast<float>(u)));
}

// The end of a relative tween: the start moved by the given amount.
inline float Offset(float from, float by) {
    return from + by;
}
inline Vec2 Offset(Vec2 from, Vec2 by) {
    return from + by;
}
inline Vec3 Offset(Vec3 from, Vec3 by) {
    return from + by;
}
inline Color Offset(Color from, Color by) {
    return {from.r + by.r, from.g + by.g, from.b + by.b, from.a + by.a};
}
inline Quat Offset(Quat from, Quat by) {
    return from * by;
}

// A value tweened from where it stands at the start (or from a given value) to an end value, through a setter.
template <class V>
class LerpTween final : public TweenNode {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    LerpTween(Getter getter, Setter setter, V to, double durationSeconds)
        : TweenNode(durationSeconds), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}
    LerpTween(V from, V to, double durationSeconds, Setter setter)
        : TweenNode(durationSeconds), _setter(std::move(setter)), _from(from), _to(to) {}

    void SetRelative(bool relative) override { _relative = relative; }

protected:
    void Begin() override {
        if (_getter) {
            _from = _getter();
        }
        if (_relative) {
            _to = Offset(_from, _to);
        }
    }
    void Seek(int64_t step, double u, bool /*fire*/) override {
        _setter(Interpolate(_from, _to, EasedProgress(step, u)));
    }

private:
    Getter _getter;  // none: the start value was given
    Setter _setter;
    V _from{};
    V _to;
    bool _relative = false;
};

}  // namespace engine::tween
