#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/AnalyticsData.hpp"
#include "sdk/Mmp/MmpBaseManager.hpp"
#include "services/attribution/AttributionSdk.hpp"

// The attribution adapter over the vendor's SDK: started once the ads network runs, it forwards the kit's
// events and consent and keeps what the deferred deep link tells for the session reports.
class MmpVendorManager : public MmpBaseManager {
public:
    static constexpr std::string_view API_KEY = "T4LLY0HEARTLAPS000000000000000K1";  // 32 upper-case letters and digits

    int GetExecutionOrder() const override { return -10; }

    void Init() override;
    void SendEvent(std::string_view name) override;
    void SetConsent(bool consent) override;
    int GetInters() const;   // conversion-value bucket of the interstitials watched, low three bits
    int GetRewards() const;  // the rewarded videos' bucket, high three bits
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);

    static std::string VendorName();  // lower case, as the report's keys use it
    services::attribution::AttributionSdk* GetSdk() const { return _vendorSdk.get(); }

    MmpVendorData vendorData;
    services::attribution::AttributionConfig attributionConfig;  // set in the template

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override {}

private:
    std::unique_ptr<services::attribution::AttributionSdk> _vendorSdk;
};
