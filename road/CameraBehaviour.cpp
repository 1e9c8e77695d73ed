#include "road/CameraBehaviour.hpp"

void CameraBehaviour::Reset(const engine::Vec3& value) { offset = value; }

void CameraBehaviour::FollowTarget(engine::Transform* target) { followed = target; }
