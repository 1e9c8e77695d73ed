#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {

class Engine;
class Transform;
class RectTransform;

// A node of the scene: a name, an own active flag, components and children, all owned.
class GameObject final : public Object {
public:
    // A detached object: nothing in it wakes until it is attached to the live scene.
    static std::unique_ptr<GameObject> Create(std::string name, bool isRect = false);
    ~GameObject() override;

    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() const { return *_transform; }
    RectTransform* GetRectTransform() const;  // null for a world object

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour*>(raw)->NoteFrameHooks<T>();
        }
        AttachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && t->IsAlive()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || IsActiveInHierarchy()) {
            if (T* t = GetComponent<T>()) {
                return t;
            }
        }
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* GetParent() const { return _parent; }
    // Moves this object under `parent` (null: a root of the scene). With `worldPositionStays` the world
    // position and rotation are kept, as when an object is parked elsewhere.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    GameObject* CreateChild(std::string name, bool isRect = false);
    size_t GetChildCount() const { return _children.size(); }
    GameObject* GetChildByIndex(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return _children; }
    GameObject* FindChild(std::string_view name) const;  // direct children only; for builders and tests
    size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    bool IsInScene() const { return _inScene; }  // attached to the live scene of an engine

private:
    friend class Engine;
    GameObject(std::string name, bool isRect);
    void AttachComponent(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    // The parent and the flags share one aligned 16 bytes, so a frame's walks and effects that test both read
    // one cache line of the object.
    Transform* _transform = nullptr;  // always _components[0]
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // own flag and every parent's
    bool _inScene = false;
    bool _keepAlive = false;         // survives scene loads
    bool _destroyQueued = false;
    bool _destroying = false;
    bool _losingChildren = false;  // destroyed children leave it at the end of the frame's destructions
    bool _isRect;                  // its transform is a RectTransform, for the interface
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace engine
