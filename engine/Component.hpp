#pragma once

#include <string>

#include "engine/Object.hpp"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object; owned by it.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const override;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;  // the owner; set before the component is reachable
};

}  // namespace engine
