#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "sdk/Fwd.hpp"

// Base of the kit's central object and of every kit manager.
class BaseManager : public engine::Behaviour {
public:
    static engine::Ref<VXManager> VXMANAGER;  // set by VXManager at its creation, unconditionally
    static VXManager* vxManager() { return VXMANAGER.Get(); }

    bool isQuitting = false;

protected:
    virtual void OnCreate() {}
    virtual void OnQuit() { isQuitting = true; }
    virtual void OnDestroyed() {
        if (!isQuitting) {
            OnDestroyNotQuitting();
        }
    }
    virtual void OnDestroyNotQuitting() {}

    void Awake() final { OnCreate(); }
    void OnApplicationQuit() final { OnQuit(); }
    void OnDestroy() final { OnDestroyed(); }
};
