#include "engine/Transform.hpp"

#include "engine/GameObject.hpp"

namespace engine {
namespace {
Quat Conjugate(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
float SafeInverse(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }  // a flat axis maps back to 0
}  // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().GetParent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return World().Apply(local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Inverse().Apply(world);
}

// A moved object read only for its place (a camera's targets) needs its parent's map, not its own.
Vec3 Transform::GetPosition() const {
    if (!_worldDirty) {
        return _world.translation;
    }
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->World().Apply(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Quat Transform::GetRotation() const {
    World();
    return _worldRotation;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* parent = GetParent();
    SetLocalRotation(parent != nullptr ? Conjugate(parent->GetRotation()) * world : world);
}

// The same values as the two setters one after the other (this object's own move changes nothing of its
// parent's), with one look up the tree and one marking of it.
void Transform::SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation) {
    if (const Transform* parent = GetParent()) {
        _localPosition = parent->InverseTransformPoint(worldPosition);
        _localRotation = Conjugate(parent->GetRotation()) * worldRotation;
    } else {
        _localPosition = worldPosition;
        _localRotation = worldRotation;
    }
    MarkWorldDirty();
}

// A moved object read for its size after its place (the world pass's billboards) needs its parent's scale, not
// its own map: the same product its map would keep.
Vec3 Transform::GetLossyScale() const {
    if (_worldDirty) {
        const Transform* parent = GetParent();
        if (parent == nullptr) {
            return _localScale;
        }
        if (!parent->_worldDirty) {
            return parent->_lossyScale.Scaled(_localScale);
        }
        UpdateWorld();
    }
    return _lossyScale;
}

void Transform::MarkTreeDirty() {
    _worldDirty = true;
    _inverseDirty = true;
    if (_childrenDirty) {
        return;
    }
    for (const auto& child : GetGameObject().GetChildren()) {
        child->GetTransform().MarkWorldDirty();
    }
    _childrenDirty = true;
}

const Transform::Affine& Transform::World() const {
    if (_worldDirty) {
        UpdateWorld();
    }
    return _world;
}

const Transform::Affine& Transform::Inverse() const {
    if (_inverseDirty) {
        UpdateInverse();
    }
    return _inverse;
}

// Local: rotate the scaled point, then move it; the parent's world map follows.
void Transform::UpdateWorld() const {
    Affine local;
    local.columns[0] = _localRotation.Rotate({_localScale.x, 0, 0});
    local.columns[1] = _localRotation.Rotate({0, _localScale.y, 0});
    local.columns[2] = _localRotation.Rotate({0, 0, _localScale.z});
    local.translation = _localPosition;
    if (const Transform* parent = GetParent()) {
        const Affine& above = parent->World();
        parent->_childrenDirty = false;
        for (int i = 0; i < 3; ++i) {
            _world.columns[i] = above.ApplyLinear(local.columns[i]);
        }
        _world.translation = above.Apply(local.translation);
        _worldRotation = parent->_worldRotation * _localRotation;
        _lossyScale = parent->_lossyScale.Scaled(_localScale);
    } else {
        _world = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
}

// Local inverse: move back, rotate back, divide the scale out; applied after the parent's inverse.
void Transform::UpdateInverse() const {
    const Quat back = Conjugate(_localRotation);
    const Vec3 inverseScale{SafeInverse(_localScale.x), SafeInverse(_localScale.y), SafeInverse(_localScale.z)};
    Affine local;
    local.columns[0] = back.Rotate({1, 0, 0}).Scaled(inverseScale);
    local.columns[1] = back.Rotate({0, 1, 0}).Scaled(inverseScale);
    local.columns[2] = back.Rotate({0, 0, 1}).Scaled(inverseScale);
    local.translation = local.ApplyLinear(_localPosition) * -1.0f;
    if (const Transform* parent = GetParent()) {
        const Affine& above = parent->Inverse();
        parent->_childrenDirty = false;
        for (int i = 0; i < 3; ++i) {
            _inverse.columns[i] = local.ApplyLinear(above.columns[i]);
        }
        _inverse.translation = local.Apply(above.translation);
    } else {
        _inverse = local;
    }
    _inverseDirty = false;
}

}  // namespace engine
