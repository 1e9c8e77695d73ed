#pragma once

#include <functional>

#include "engine/Math.hpp"
#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

// A move to an end point in one or more arcs along y: a positive height arcs up, a negative one down. The
// ease drives the whole flight, arcs included.
class JumpTween final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    JumpTween(Getter getter, Setter setter, Vec3 to, float height, int jumps, double durationSeconds);

    void SetRelative(bool relative) override { _relative = relative; }

protected:
    void Begin() override;
    void Seek(int64_t step, double u, bool fire) override;

private:
    Getter _getter;
    Setter _setter;
    Vec3 _from;
    Vec3 _to;
    float _height;  // world or interface units at the top of each arc
    int _jumps;     // 1 or more
    bool _relative = false;
};

}  // namespace engine::tween
