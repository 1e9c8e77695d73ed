#pragma once

#include <cstdint>

#include "engine/Action.hpp"

namespace engine::spline {

class SplineFollower;

// What a listener learns of one crossing; a copy, so it stays valid whatever the listener changes.
struct SplineCrossing {
    int32_t groupIndex = 0;
    int32_t triggerId = 0;
    double percent = 0.0;  // where the trigger stands
};

// A forward trigger: fires when a follower of its group passes its percent moving forward.
struct SplineTrigger {
    double percent = 0.0;  // 0..1 along the loop; wrapped into [0, 1) when added to a group
    int32_t id = 0;        // the owner's payload, such as the index of the spot it belongs to
    bool enabled = true;
    Action<SplineFollower&, const SplineCrossing&> onCross;
};

}  // namespace engine::spline
