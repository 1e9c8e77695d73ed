#include "engine/Transform.hpp"

#include "engine/GameObject.hpp"

namespace engine {
namespace {
Quat Inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
}  // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().GetParent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 p = GetLocalRotation().Rotate(local.Scaled(_localScale)) + _localPosition;
    if (const Transform* parent = GetParent()) {
        return parent->TransformPoint(p);
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = GetParent() != nullptr ? GetParent()->InverseTransformPoint(world) : world;
    const Vec3 unrotated = Inverse(_localRotation).Rotate(inParent - _localPosition);
    auto safe = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safe(unrotated.x, _localScale.x), safe(unrotated.y, _localScale.y), safe(unrotated.z, _localScale.z)};
}

Vec3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* parent = GetParent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* parent = GetParent();
    _localRotation = parent != nullptr ? Inverse(parent->GetRotation()) * world : world;
}

Vec3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->GetLossyScale().Scaled(_localScale) : _localScale;
}

}  // namespace engine
