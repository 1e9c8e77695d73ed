#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace engine::camera {

// Several objects seen as one: its transform stands at their weighted middle, late in each frame.
class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };

    // first of the late frame: the targets moved in the frame's update, the driver comes next
    int GetExecutionOrder() const override { return -1001; }

    void UpdateTransform();  // now rather than late in the frame; no live weight keeps the place

    std::vector<Target> targets;

protected:
    void LateUpdate() override { UpdateTransform(); }

private:
    void KeepTargets();

    // The targets' handles with their addresses, one for each of `targets`, made again where it changed: a
    // frame reads every target's place, and through kept addresses those reads overlap.
    std::vector<DirectRef<Transform>> _kept;
};

}  // namespace engine::camera
