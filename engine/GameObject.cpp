/*
 * Builds and rearranges the tree of scene objects. An attached object is owned by a unique_ptr in
 * its parent's child list or, for a root, in the engine's root list; SetParent takes that pointer
 * out of one list and hands it to AddChild or Engine::AddRoot. Changes of flag or parent refresh
 * the inherited active state through the engine, which is then told about objects in the scene. A
 * detached object belongs to its creator and raises no activation calls.
 */
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Assert.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Transform.hpp"

namespace engine {
std::unique_ptr<GameObject> GameObject::Create(std::string name, bool isRect) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), isRect));
}

GameObject::GameObject(std::string name, bool isRect) : _isRect(isRect), _name(std::move(name)) {
    std::unique_ptr<Component> transform;
    if (isRect) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<Transform>();
    }
    // This raw pointer stays valid after the move below: only ownership passes to the list, the
    // component itself stays where it is.
    _transform = static_cast<Transform*>(transform.get());
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // children first, then components, so a component never outlives the object it points to
    _children.clear();
    _components.clear();
}

RectTransform* GameObject::GetRectTransform() const {
    // The cast holds because the constructor chose the transform's type from this same flag.
    return _isRect ? static_cast<RectTransform*>(_transform) : nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The owner is set before the engine hears of the component, so a callback can already reach
    // its object. On a detached or inactive object no call is made here.
    component->_gameObject = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    if (_inScene && _activeInHierarchy) {
        if (Engine* engine = Engine::TryCurrent()) {
            engine->OnComponentAdded(added);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // Switching on a child of an inactive parent changes its own flag, but the inherited state is
    // false before and after, so no callback runs.
    const bool was = _activeInHierarchy;
    Engine::RefreshActive(*this);
    if (_inScene && was != _activeInHierarchy) {
        if (Engine* engine = Engine::TryCurrent()) {
            _activeInHierarchy ? engine->OnActivated(*this) : engine->OnDeactivated(*this);
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (_parent != nullptr) {
        return _parent->_children;
    }
    // A parentless object is taken to be a scene root here, so callers first rule out detached
    // ones, which are in no list.
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(Engine::Current().GetRoots());
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (_destroying) {
        Log::Error("GameObject: '{}' is being destroyed and cannot move", _name);
        return;
    }
    if (_inScene && parent != nullptr && !parent->_inScene) {
        Log::Error("GameObject: '{}' cannot leave the scene for the detached '{}'", _name, parent->_name);
        return;
    }
    // Walking up from the new parent finds cycles: with A over B over C, moving A under C visits
    // C, B, then A and is refused. It also catches an object given itself as parent.
    for (GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("GameObject: cannot parent '{}' under its own child '{}'", _name, parent->_name);
            return;
        }
    }
    // Read before the move, while the old parent still determines the world pose.
    const Vec3 worldPosition = _transform->GetPosition();
    const Quat worldRotation = _transform->GetRotation();
    std::unique_ptr<GameObject> self;
    if (_inScene || _parent != nullptr) {
        auto& siblings = SiblingList();
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        ENGINE_ASSERT(it != siblings.end(), "an attached object is in its parent's list");
        // Ownership must leave the list before the erase, which would otherwise destroy this
        // object in the middle of its own method.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        Log::Error("GameObject: '{}' is a detached root owned by its creator; attach it with AddChild", _name);
        return;
    }
    _parent = nullptr;
    if (parent != nullptr) {
        parent->AddChild(std::move(self));
    } else {
        Engine::Current().AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        _transform->SetPosition(worldPosition);
        _transform->SetRotation(worldRotation);
    }
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->_parent = this;
    raw->_transform->MarkWorldDirty();
    // Both states are sampled before RefreshActive, so the old values can be compared with those
    // under the new parent.
    const bool wasActive = raw->_activeInHierarchy;
    const bool wasInScene = raw->_inScene;
    _children.push_back(std::move(child));
    Engine::RefreshActive(*raw);
    if (_inScene) {
        Engine& engine = Engine::Current();
        // Arrival is tested before activity: a new object already counts as active while detached,
        // so comparing active flags alone would miss it.
        if (!wasInScene) {
            engine.OnAttached(*raw);
        } else if (wasActive != raw->_activeInHierarchy) {
            raw->_activeInHierarchy ? engine.OnActivated(*raw) : engine.OnDeactivated(*raw);
        }
    } else if (wasInScene) {
        Engine::MarkInScene(*raw, false);
    }
    return raw;
}

GameObject* GameObject::CreateChild(std::string name, bool isRect) {
    return AddChild(Create(std::move(name), isRect));
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

size_t GameObject::GetSiblingIndex() const {
    if (_parent == nullptr && !_inScene) {
        return 0;
    }
    const auto& siblings = SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetAsLastSibling() {
    if (_parent == nullptr && !_inScene) {
        return;
    }
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
        // Moves owning pointers without destroying anything: with A, B, C, D, sending B last gives
        // A, C, D, B.
        std::rotate(it, it + 1, siblings.end());
    }
}

void GameObject::SetAsFirstSibling() {
    if (_parent == nullptr && !_inScene) {
        return;
    }
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
        // With A, B, C, D, bringing C first gives C, A, B, D; the others keep their order.
        std::rotate(siblings.begin(), it, it + 1);
    }
}

}  // namespace engine
