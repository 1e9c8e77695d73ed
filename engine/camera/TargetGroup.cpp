#include "engine/camera/TargetGroup.hpp"

namespace engine::camera {

void TargetGroup::UpdateTransform() {
    Vec3 sum;
    float total = 0.0f;
    for (const Target& entry : targets) {
        if (entry.target && entry.weight > 0.0f) {
            sum = sum + entry.target->GetPosition() * entry.weight;
            total += entry.weight;
        }
    }
    if (total > 0.0f) {
        GetTransform().SetPosition(sum * (1.0f / total));
    }
}

}  // namespace engine::camera
