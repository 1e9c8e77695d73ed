#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "sdk/BaseManager.hpp"

// Fans attribution events out to the attached adapters and tells the kit when they have started.
class MmpManager : public BaseManager {
public:
    int GetExecutionOrder() const override { return -15; }

    void Init();  // starts every adapter and sends what waited, then raises OnMmpsInit; once a run
    // Before the adapters have started, events wait and go out as they start, in order.
    void SendEvent(std::string_view name);
    void SetConsent(bool consent);
    bool IsInit() const { return _isInit; }

    engine::Action<> OnMmpsInit;
    engine::Ref<MmpBaseManager> mmpVendorManager;  // the adapter on the kit's template

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<MmpBaseManager>> _mmps;
    std::vector<std::string> _pending;  // events sent before the start
    bool _isInit = false;
};
