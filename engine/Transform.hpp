#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

// Position, rotation and scale of a game object, local to its parent's transform.
class Transform : public Component {
public:
    const Vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p) { _localPosition = p; }
    const Quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q) { _localRotation = q; }
    const Vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s) { _localScale = s; }

    Vec3 GetPosition() const;  // world
    void SetPosition(const Vec3& world);
    Quat GetRotation() const;  // world
    void SetRotation(const Quat& world);
    Vec3 GetLossyScale() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 Forward() const { return GetRotation().Rotate(Vec3::Forward()); }
    Vec3 Right() const { return GetRotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return GetRotation().Rotate(Vec3::Up()); }

    Transform* GetParent() const;

private:
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
};

}  // namespace engine
