/*
 * Answers for a component's transform and name through its owner, which must be set by then.
 */
#include "engine/Component.hpp"

#include "engine/GameObject.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::GetName() const { return _gameObject->GetName(); }

}  // namespace engine
