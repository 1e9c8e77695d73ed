/*
 * Places the group at the weighted mean of its live targets, after bringing the kept references
 * into step with the public target list.
 */
#include "engine/camera/TargetGroup.hpp"

namespace engine::camera {

void TargetGroup::UpdateTransform() {
    KeepTargets();
    Vec3 sum;
    float total = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        const float weight = targets[i].weight;
        if (_kept[i] && weight > 0.0f) {
            // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
            sum = sum + _kept[i]->GetPosition() * weight;
            total += weight;
        }
    }
    if (total > 0.0f) {
        GetTransform().SetPosition(sum * (1.0f / total));
    }
}

void TargetGroup::KeepTargets() {
    _kept.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!_kept[i].IsMadeFrom(targets[i].target)) {
            _kept[i] = DirectRef<Transform>(targets[i].target);
        }
    }
}

}  // namespace engine::camera
