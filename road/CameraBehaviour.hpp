#pragma once

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// The camera rig: follows the heart train or the map centre.
class CameraBehaviour : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -4; }

    void Reset(const engine::Vec3& offset);
    void FollowTarget(engine::Transform* target);
    engine::Transform* TargetGroupTransform() const { return targetGroup.Get(); }

    engine::Ref<engine::Transform> targetGroup;  // the heart group's transform
    engine::Ref<engine::Transform> followed;
    engine::Vec3 offset;

protected:
    void OnCreate() override { cam(this); }
};
