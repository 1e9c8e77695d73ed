#pragma once

#include <string_view>

#include "sdk/Mmp/MmpBaseManager.hpp"

// The attribution adapter: its events go to the attribution stand-in once it has started.
class MmpVendorManager : public MmpBaseManager {
public:
    int GetExecutionOrder() const override { return -10; }

    void Init() override;
    void SendEvent(std::string_view name) override;
    void SetConsent(bool consent) override;
    bool IsStarted() const { return _started; }
    bool HasConsent() const { return _consent; }

protected:
    void OnDestroyed() override {}

private:
    bool _started = false;
    bool _consent = true;
};
