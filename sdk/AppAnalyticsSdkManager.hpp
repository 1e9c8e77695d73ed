#pragma once

#include "sdk/BaseManager.hpp"

// Switches the app analytics SDK on, the one that receives the kit's named events, once its dependencies
// have been checked.
class AppAnalyticsSdkManager : public BaseManager {
public:
    int GetExecutionOrder() const override { return -15; }

protected:
    void Start() override;
};
