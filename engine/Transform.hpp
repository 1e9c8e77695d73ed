#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

// Position, rotation and scale of a game object, local to its parent's transform. World values are kept as
// matrices, made again only after this transform or one above it has changed, so moving a deep object reads
// its parents once instead of recursing up the chain at every call.
class Transform : public Component {
public:
    const Vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p) {
        _localPosition = p;
        MarkWorldDirty();
    }
    const Quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q) {
        _localRotation = q;
        MarkWorldDirty();
    }
    const Vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s) {
        _localScale = s;
        MarkWorldDirty();
    }

    Vec3 GetPosition() const;  // world
    void SetPosition(const Vec3& world);
    Quat GetRotation() const;  // world
    void SetRotation(const Quat& world);
    void SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation);  // both setters in one
    Vec3 GetLossyScale() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 Forward() const { return GetRotation().Rotate(Vec3::Forward()); }
    Vec3 Right() const { return GetRotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return GetRotation().Rotate(Vec3::Up()); }

    Transform* GetParent() const;
    // The world values of this transform and all below it are stale: it moved, or it changed parents.
    void MarkWorldDirty() {
        if (!_worldDirty || !_inverseDirty) {
            MarkTreeDirty();
        }
    }

private:
    // A linear map by its columns, then a translation: world = columns * local + translation.
    struct Affine {
        Vec3 columns[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        Vec3 translation;
        Vec3 Apply(const Vec3& v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + translation; }
        Vec3 ApplyLinear(const Vec3& v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
    };

    void MarkTreeDirty();
    void UpdateWorld() const;
    void UpdateInverse() const;
    const Affine& World() const;
    const Affine& Inverse() const;

    // Caches: a dirty flag means the value below it, and the same value of every child, must be made again.
    // The flags come first, beside the local position: a setter reads both in one cache line.
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    // Every child is stale in both caches (so, below them, everything is): marking this tree again stops here.
    // A child that makes either of its caches again clears it.
    mutable bool _childrenDirty = false;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
    mutable Affine _world;
    mutable Quat _worldRotation;
    mutable Vec3 _lossyScale = Vec3::One();
    mutable Affine _inverse;  // world to local
};

}  // namespace engine
