#pragma once

#include "engine/Component.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/spline/SplineTriggerGroups.hpp"

// The closed road of a map, and the trigger groups its hearts fire: one group per heart level, each heart's
// follower carrying its level as its group index. The flirt spots rebuild the groups in place, so followers
// may keep pointing at them; the road and its groups live as long as the map copy.
class RoadSpline : public engine::Component {
public:
    engine::spline::SplinePath path;
    engine::spline::SplineTriggerGroups triggerGroups;
};
