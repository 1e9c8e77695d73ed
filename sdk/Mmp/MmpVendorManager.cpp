#include "sdk/Mmp/MmpVendorManager.hpp"

#include "services/analytics/Analytics.hpp"

void MmpVendorManager::Init() { _started = true; }

void MmpVendorManager::SendEvent(std::string_view name) {
    if (_started) {
        services::Analytics::SendKitEvent(services::Analytics::KitService::Attribution, name);
    }
}

void MmpVendorManager::SetConsent(bool consent) {
    if (_started) {
        _consent = consent;
    }
}
