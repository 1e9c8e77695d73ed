#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/BehaviourList.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {

struct RoutineTask;

// A component with lifecycle hooks. Lower execution-order numbers run first in every phase; equal numbers
// run in the order their objects were created.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }
    bool IsIdle() const { return _idle; }

    virtual int GetExecutionOrder() const { return 0; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    // An idle behaviour's Update and LateUpdate are not called, and the walks pass it at no cost: for one with
    // nothing to do on most frames. It takes effect at once, so one woken by an earlier behaviour's Update
    // still runs later in the same walk.
    void SetIdle(bool idle);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnGui() {}

private:
    friend class Engine;
    friend class BehaviourList;
    friend class GameObject;

    // A class without its own Update, LateUpdate or OnGui never sits in that phase's list. Read from the class
    // as it is added, where its type is known; an override this class cannot see is still one (left true).
    template <class T>
    void NoteFrameHooks() {
        using BaseHook = void (Behaviour::*)();
        if constexpr (requires { &T::Update; }) {
            _hasUpdate = !std::is_same_v<decltype(&T::Update), BaseHook>;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            _hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), BaseHook>;
        }
        if constexpr (requires { &T::OnGui; }) {
            _hasOnGui = !std::is_same_v<decltype(&T::OnGui), BaseHook>;
        }
    }

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableSent = false;    // OnEnable ran and OnDisable has not yet
    bool _destroySent = false;
    bool _registered = false;    // in the engine's behaviour lists
    bool _idle = false;          // skipped by the Update and LateUpdate walks
    bool _hasUpdate = true;      // overrides Update
    bool _hasLateUpdate = true;  // overrides LateUpdate
    bool _hasOnGui = true;       // overrides OnGui
    int _order = 0;              // execution order, read once when it wakes
    uint32_t _listSlots[BehaviourList::KIND_COUNT] = {BehaviourList::NO_SLOT, BehaviourList::NO_SLOT,
                                                      BehaviourList::NO_SLOT, BehaviourList::NO_SLOT};
    std::vector<RoutineTask*> _routineTasks;  // the running routines it owns, each knowing its index here
};

}  // namespace engine
