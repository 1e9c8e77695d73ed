#pragma once

#include <functional>
#include <vector>

#include "engine/Math.hpp"
#include "engine/tween/TweenNode.hpp"

namespace engine::tween {

// A path of offsets around where the value stood at the start, one leg per equal slice of the step: shakes
// and punches. The path starts and ends at offset zero, so the value ends exactly where it began.
class WaypointTween final : public TweenNode {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    WaypointTween(Getter getter, Setter setter, std::vector<Vec3> offsets, bool snapping, double durationSeconds);

protected:
    void Begin() override { _origin = _getter(); }
    void Seek(int64_t step, double u, bool fire) override;

private:
    Getter _getter;
    Setter _setter;
    std::vector<Vec3> _offsets;  // at least two, zero at both ends
    bool _snapping;              // whole units only
    Vec3 _origin;
};

}  // namespace engine::tween
