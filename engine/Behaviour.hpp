#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace engine {

// A component with lifecycle hooks. Lower execution-order numbers run first in every phase; equal numbers
// run in the order their objects were created.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    virtual int GetExecutionOrder() const { return 0; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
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
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableSent = false;    // OnEnable ran and OnDisable has not yet
    bool _destroySent = false;
    bool _registered = false;    // in the engine's behaviour list
    int _order = 0;              // execution order, read once when it wakes
};

}  // namespace engine
