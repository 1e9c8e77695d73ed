#pragma once

#include <string_view>

#include "sdk/BaseManager.hpp"

// Base of an attribution adapter: started by MmpManager once the ads network runs.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(std::string_view name) { (void)name; }
    virtual void SetConsent(bool consent) { (void)consent; }
};
