/*
 * Builds, wakes, deactivates and tears down the tree of game objects, and sends behaviours their
 * lifecycle hooks. Trees enter through AddRoot, which refreshes the active flags, marks the tree
 * as in the scene and wakes it. Destroy only queues; RunDestructions later feeds the queue to
 * DestroyImmediate, which sends the farewell hooks before any memory is freed. Hooks may change
 * the scene at will, so walks that call them hold weak handles and test state again at each step.
 * The flags _awoken, _enableSent and _destroySent, shared by these paths, keep a hook from being
 * sent twice.
 */
#include <algorithm>
#include <exception>

#include "engine/Assert.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Transform.hpp"

namespace engine {

// Works from the top down, because each object reads its parent's already updated flag. With the
// parent switched off, a child whose own _activeSelf is true goes from active to inactive here.
// The flags are updated even when there is no current engine; only the notifications are skipped.
void Engine::RefreshActive(GameObject& object) {
    const bool parentActive = object._parent == nullptr || object._parent->_activeInHierarchy;
    const bool was = object._activeInHierarchy;
    object._activeInHierarchy = object._activeSelf && parentActive;
    if (was != object._activeInHierarchy) {
        if (Engine* engine = TryCurrent()) {
            engine->_startsMayBeDue = engine->_startsMayBeDue || object._activeInHierarchy;
            if (object._inScene) {
                engine->OnActiveChanged(object);
            }
        }
    }
    for (auto& child : object._children) {
        RefreshActive(*child);
    }
}

void Engine::MarkInScene(GameObject& object, bool inScene) {
    object._inScene = inScene;
    for (auto& child : object._children) {
        MarkInScene(*child, inScene);
    }
}

GameObject* Engine::AddRoot(std::unique_ptr<GameObject> root) {
    if (!root) {
        return nullptr;
    }
    GameObject* raw = root.get();
    // Both flags are read before RefreshActive can change them. A tree new to the scene is
    // attached as a whole; one already in it, such as an active child moved out from under an
    // inactive parent, only hears that its active state changed.
    const bool wasInScene = raw->_inScene;
    const bool wasActive = raw->_activeInHierarchy;
    raw->_parent = nullptr;
    raw->_transform->MarkWorldDirty();
    _roots.push_back(std::move(root));
    RefreshActive(*raw);
    if (!wasInScene) {
        OnAttached(*raw);
    } else if (wasActive != raw->_activeInHierarchy) {
        raw->_activeInHierarchy ? OnActivated(*raw) : OnDeactivated(*raw);
    }
    return raw;
}

// The old roots are destroyed before the new one is added, so their OnDisable and OnDestroy
// normally precede its Awake. Called from inside a destroy hook, the removals are postponed and
// the new root wakes first. A null root just clears the scene.
void Engine::LoadScene(std::unique_ptr<GameObject> root) {
    // a leaving root's hooks may destroy another leaving root: walk weak handles
    std::vector<Ref<GameObject>> leaving;
    for (auto& r : _roots) {
        if (!r->_keepAlive) {
            leaving.emplace_back(r.get());
        }
    }
    for (const Ref<GameObject>& r : leaving) {
        DestroyImmediate(r.Get());
    }
    AddRoot(std::move(root));
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // only a root can outlive its scene: a child is moved out to the top first
    if (object._parent != nullptr && object._inScene) {
        object.SetParent(nullptr);
    }
    // LoadScene looks at this flag on roots only, so on a child outside the scene it has no effect
    // until that child becomes a root.
    object._keepAlive = true;
}

void Engine::OnAttached(GameObject& object) {
    // Must come before the wake, since WakeTree passes over objects that are not in the scene.
    MarkInScene(object, true);
    if (object._activeInHierarchy) {
        WakeTree(object);
    }
}

void Engine::OnActivated(GameObject& object) { WakeTree(object); }

// Lists a parent's behaviours before those of its children. The raw pointers hold only until the
// first hook runs, so callers turn them into weak handles before calling any.
void Engine::CollectBehaviours(GameObject& object, std::vector<Behaviour*>& out, bool activeOnly) const {
    if (activeOnly && !object._activeInHierarchy) {
        return;
    }
    for (auto& c : object._components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->IsAlive()) {
            out.push_back(b);
        }
    }
    for (auto& child : object._children) {
        CollectBehaviours(*child, out, activeOnly);
    }
}

// Each behaviour gets its Awake and OnEnable together before the next one is touched: for A and B
// the order is A.Awake, A.OnEnable, B.Awake, B.OnEnable. Behaviours that woke earlier only get the
// OnEnable they are still owed.
void Engine::WakeTree(GameObject& root) {
    std::vector<Behaviour*> found;
    CollectBehaviours(root, found, true);
    for (Behaviour* b : found) {
        if (!b->_awoken) {
            b->_order = b->GetExecutionOrder();
        }
    }
    std::stable_sort(found.begin(), found.end(), BehaviourList::RunsBefore);
    // A hook may destroy or deactivate what follows it: walk weak handles and check again.
    std::vector<Ref<Behaviour>> refs(found.begin(), found.end());
    for (const Ref<Behaviour>& ref : refs) {
        Behaviour* b = ref.Get();
        if (b == nullptr || !b->GetGameObject()._inScene || !b->GetGameObject()._activeInHierarchy) {
            continue;
        }
        if (!b->_awoken) {
            // Set before the hook, so an Awake that switches its own object off and on, and so
            // re-enters WakeTree, is not called a second time.
            b->_awoken = true;
            Register(*b);
            Guard(*b, "Awake", &Behaviour::Awake);
        }
        // Awake may have destroyed or disabled the behaviour, or a nested wake may have enabled it
        // already, so the handle and the flags are read afresh.
        b = ref.Get();
        if (b != nullptr && b->_enabled && !b->_enableSent && b->GetGameObject()._inScene &&
            b->GetGameObject()._activeInHierarchy) {
            SendEnable(*b);
        }
    }
}

void Engine::SendEnable(Behaviour& b) {
    // Flipped before the hook so that nested changes pair up: an OnEnable that disables its own
    // behaviour gets OnDisable at once, through OnEnabledChanged.
    b._enableSent = true;
    Guard(b, "OnEnable", &Behaviour::OnEnable);
}

void Engine::SendDisable(Behaviour& b) {
    b._enableSent = false;
    Guard(b, "OnDisable", &Behaviour::OnDisable);
}

void Engine::OnDeactivated(GameObject& object) {
    std::vector<Behaviour*> found;
    // Inactive objects are included because RefreshActive has already cleared the flags; an
    // active-only walk would find nothing.
    CollectBehaviours(object, found, false);
    std::vector<Ref<Behaviour>> refs(found.begin(), found.end());
    for (const Ref<Behaviour>& ref : refs) {
        if (Behaviour* b = ref.Get()) {
            StopRoutinesOf(*b);
            // An earlier OnDisable may have switched the object on again, in which case this
            // behaviour keeps its enabled state, though its routines are already stopped.
            if (b->_enableSent && !b->GetGameObject()._activeInHierarchy) {
                SendDisable(*b);
            }
        }
    }
}

// Unlike WakeTree, this runs Awake on an inactive object too; OnEnable then waits until the object
// is activated.
void Engine::OnComponentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (b == nullptr || b->_awoken) {
        return;
    }
    b->_order = b->GetExecutionOrder();
    b->_awoken = true;
    Register(*b);
    Ref<Behaviour> ref(b);
    Guard(*b, "Awake", &Behaviour::Awake);
    // The handle is tested first, since Awake may have destroyed the component and left b
    // dangling.
    if (ref && b->_enabled && !b->_enableSent && b->GetGameObject()._activeInHierarchy) {
        SendEnable(*b);
    }
}

void Engine::OnEnabledChanged(Behaviour& b) {
    _startsMayBeDue = _startsMayBeDue || b._enabled;
    // Nothing is sent before Awake; WakeTree reads _enabled itself when the time comes.
    if (!b._awoken || !b.GetGameObject()._inScene) {
        return;
    }
    if (b._enabled && !b._enableSent && b.GetGameObject()._activeInHierarchy) {
        SendEnable(b);
    } else if (!b._enabled && b._enableSent) {
        SendDisable(b);
    }
}

void Engine::OnIdleChanged(Behaviour& b) {
    _updates.RefreshIdle(b);
    _lateUpdates.RefreshIdle(b);
}

// Before any hook hears of the change, so a walk never reads a stale copy.
void Engine::OnActiveChanged(const GameObject& object) {
    // Covers this object alone; children get their own call as RefreshActive descends.
    for (const auto& c : object._components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->_registered) {
            _updates.RefreshActive(*b);
            _lateUpdates.RefreshActive(*b);
        }
    }
}

void Engine::ForgetBehaviour(Behaviour& b) {
    if (!b._registered) {
        return;
    }
    b._registered = false;
    _behaviours.Remove(b);
    _updates.Remove(b);
    _lateUpdates.Remove(b);
    _guis.Remove(b);
    // its place in the start queue reads empty once it is destroyed
}

void Engine::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroyQueued) {
            return;
        }
        go->_destroyQueued = true;
    }
    // A component asked for twice is queued twice, but its second handle reads empty after the
    // first destruction.
    _destroyQueue.emplace_back(object);
}

void Engine::RunDestructions() {
    // many siblings going in one frame leave their parent in one pass, not one list erase each
    _detachTogether = true;
    // Hooks may queue more objects while this batch runs. They go to the emptied member queue, not
    // the vector being walked, and are destroyed in the same frame.
    while (!_destroyQueue.empty()) {
        std::vector<Ref<Object>> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const Ref<Object>& ref : queue) {
            if (Object* o = ref.Get()) {
                DestroyImmediate(o);
            }
        }
    }
    _detachTogether = false;
    DetachDestroyed();
}

// If A and B die under a surviving parent that also holds C, the parent is listed once and its
// children are compacted once, to just C. If the parent dies too, it is skipped here and takes A
// and B with it.
void Engine::DetachDestroyed() {
    // every holder is found before anything is freed: a freed tree may hold a later entry
    std::vector<GameObject*> holders;
    bool fromRoots = false;
    for (GameObject* object : _destroyedInBatch) {
        GameObject* parent = object->_parent;
        if (parent == nullptr) {
            fromRoots = true;
        } else if (!parent->_destroying && !parent->_losingChildren) {
            parent->_losingChildren = true;  // a destroyed parent takes its children with it
            holders.push_back(parent);
        }
    }
    _destroyedInBatch.clear();
    for (GameObject* parent : holders) {
        parent->_losingChildren = false;
        FreeDestroyedChildren(parent->_children);
    }
    if (fromRoots) {
        FreeDestroyedChildren(_roots);  // a detached tree not in the scene stays with its creator
    }
}

// Compacts in place and keeps the order: with X and Y leaving, A, X, B, Y becomes A, B. Until the
// first leaver is met a pointer is moved onto itself, which unique_ptr survives.
void Engine::FreeDestroyedChildren(std::vector<std::unique_ptr<GameObject>>& siblings) {
    std::vector<std::unique_ptr<GameObject>> leaving;
    size_t kept = 0;
    for (auto& sibling : siblings) {
        if (sibling->_destroying) {
            sibling->_parent = nullptr;
            leaving.push_back(std::move(sibling));
        } else {
            siblings[kept++] = std::move(sibling);
        }
    }
    siblings.resize(kept);
    // freed here, with the list whole again, in sibling order
}

// Hands ownership to the caller, so dropping the result frees the tree. Null means that neither a
// parent nor the root list holds the object.
std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned->_parent = nullptr;
    owned->_transform->MarkWorldDirty();
    return owned;
}

// Two passes: the whole tree gets its OnDisable before the first OnDestroy. Behaviours that never
// woke get no OnDestroy. Objects are marked destroyed only afterwards, so handles into the tree
// still resolve during the hooks.
void Engine::DestroyTree(GameObject& object) {
    std::vector<Behaviour*> found;
    CollectBehaviours(object, found, false);
    std::vector<Ref<Behaviour>> refs(found.begin(), found.end());
    for (const Ref<Behaviour>& ref : refs) {
        if (Behaviour* b = ref.Get(); b != nullptr && b->_enableSent) {
            SendDisable(*b);
        }
    }
    for (const Ref<Behaviour>& ref : refs) {
        if (Behaviour* b = ref.Get()) {
            StopRoutinesOf(*b);
            if (b->_awoken && !b->_destroySent) {
                b->_destroySent = true;
                Guard(*b, "OnDestroy", &Behaviour::OnDestroy);
            }
        }
    }
    ForEachInTree(object);
}

void Engine::ForEachInTree(GameObject& object) {
    for (auto& c : object._components) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // Stopped once more, because an OnDestroy may have started new routines.
            StopRoutinesOf(*b);
            ForgetBehaviour(*b);
        }
        c->MarkDestroyed();
    }
    object.MarkDestroyed();
    for (auto& child : object._children) {
        ForEachInTree(*child);
    }
}

void Engine::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (_destroyDepth > 0) {
        // a destroy hook destroying something else: done right after the current destruction, so the tree
        // being torn down is never freed under it
        _nestedDestroys.emplace_back(object);
        return;
    }
    ++_destroyDepth;
    DestroyNow(object);
    --_destroyDepth;
    // Walked by index, as a growing vector may move its elements. The depth is raised again for
    // each entry, so if destroying A asks for B, and B for C, they go in the order A, B, C without
    // recursion.
    for (size_t i = 0; i < _nestedDestroys.size(); ++i) {  // in the order asked; the list grows as it goes
        if (Object* o = _nestedDestroys[i].Get()) {
            ++_destroyDepth;
            DestroyNow(o);
            --_destroyDepth;
        }
    }
    _nestedDestroys.clear();
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroying) {
            return;
        }
        // Marks the descendants as well as the top, before any hook runs; DetachDestroyed relies
        // on this to see that a holder is itself leaving.
        ForEachObjectMark(*go);
        DestroyTree(*go);
        if (_detachTogether) {
            _destroyedInBatch.push_back(go);
            return;
        }
        std::unique_ptr<GameObject> owned = Detach(*go);
        // a detached tree not in the scene is owned by its creator, which frees it
        return;
    }
    auto* component = static_cast<Component*>(object);
    GameObject& owner = component->GetGameObject();
    // The rest of the engine dereferences an object's transform without a check, so it goes only
    // with its object.
    if (component == static_cast<Component*>(&owner.GetTransform())) {
        Log::Error("Engine: the transform of '{}' cannot be destroyed alone", owner.GetName());
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->_enableSent) {
            SendDisable(*b);
        }
        StopRoutinesOf(*b);
        if (b->_awoken && !b->_destroySent) {
            b->_destroySent = true;
            Guard(*b, "OnDestroy", &Behaviour::OnDestroy);
        }
        StopRoutinesOf(*b);  // and any its OnDestroy started
        ForgetBehaviour(*b);
    }
    component->MarkDestroyed();
    // This frees the component at once, even during the frame's batch, so the pointer must not be
    // used afterwards.
    std::erase_if(owner._components, [component](const auto& c) { return c.get() == component; });
}

void Engine::ForEachObjectMark(GameObject& object) {
    object._destroying = true;
    for (auto& child : object._children) {
        ForEachObjectMark(*child);
    }
}

std::vector<Ref<Behaviour>> Engine::SnapshotBehaviours() const {
    // a copy, not a merge: these run from inside other walks of the list
    std::vector<Behaviour*> found;
    _behaviours.CollectWithPending(found);
    return {found.begin(), found.end()};
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    const std::vector<Ref<Behaviour>> refs = SnapshotBehaviours();
    for (const Ref<Behaviour>& ref : refs) {
        Behaviour* b = ref.Get();
        if (b == nullptr || !b->GetGameObject()._activeInHierarchy) {
            continue;
        }
        // Guard takes only hooks without arguments, so this one has its own handlers; a behaviour
        // that throws does not keep the rest from being told.
        try {
            b->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error("OnApplicationPause of '{}' failed: {}", b->GetName(), e.what());
        } catch (...) {
            Log::Error("OnApplicationPause of '{}' failed", b->GetName());
        }
    }
    if (paused) {
        RunPhase(Phase::AfterPause);
    }
}

void Engine::Quit() {
    _quitRequested = true;
    // Kept apart from _quitRequested, which RequestQuit may have set without sending anything. A
    // hook that calls Quit again returns here.
    if (_quitSent) {
        return;
    }
    _quitSent = true;
    const std::vector<Ref<Behaviour>> refs = SnapshotBehaviours();
    for (const Ref<Behaviour>& ref : refs) {
        if (Behaviour* b = ref.Get(); b != nullptr && b->GetGameObject()._activeInHierarchy) {
            Guard(*b, "OnApplicationQuit", &Behaviour::OnApplicationQuit);
        }
    }
    RunPhase(Phase::AfterQuit);
}

// Does nothing when no engine is current.
void Destroy(Object* object) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->Destroy(object);
    }
}

void DestroyImmediate(Object* object) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->DestroyImmediate(object);
    }
}

}  // namespace engine
