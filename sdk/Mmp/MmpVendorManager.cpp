/*
 * Wraps the vendor's attribution SDK in one owned instance, whose existence also serves as the
 * started flag. Init creates it on a direct call or on return from pause. Events and consent that
 * arrive earlier are dropped here, not queued. The deferred deep link reply comes back through a
 * callback and is copied into vendorData.
 */
#include "sdk/Mmp/MmpVendorManager.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Device.hpp"
#include "sdk/VXDataManager.hpp"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::string MmpVendorManager::VendorName() { return Lower(services::attribution::AttributionSdk::VENDOR_NAME); }

void MmpVendorManager::Init() {
    if (_vendorSdk) {
        return;
    }
    _vendorSdk = std::make_unique<services::attribution::AttributionSdk>(std::string(API_KEY), attributionConfig);
    _vendorSdk->SetCustomerUserId(engine::Device::UniqueIdentifier());
    _vendorSdk->Connect();
    // The reply may come after this manager is gone, so the callback holds a Ref and tests it
    // before use.
    _vendorSdk->GetDeferredDeeplink(
        [self = engine::Ref<MmpVendorManager>(this)](const std::map<std::string, std::string>& data) {
            if (self) {
                self->DeferredDeeplinkCallback(data);
            }
        });
    _vendorSdk->SubscribeToMediationRevenue();
}

void MmpVendorManager::SendEvent(std::string_view name) {
    if (_vendorSdk) {
        _vendorSdk->SendEvent(name);
    }
}

void MmpVendorManager::SetConsent(bool consent) {
    if (!_vendorSdk) {
        return;
    }
    if (consent) {
        _vendorSdk->OptIn();
    } else {
        _vendorSdk->OptOut();
    }
}

int MmpVendorManager::GetInters() const {
    const int32_t n = VXDataManager::GetInterstitialsNb();
    // Tested from the top down, so the first match is the highest bucket: 12 watched gives 3, 50
    // or more gives 7, and 0 or less gives 0.
    return n > 49 ? 7 : n > 24 ? 6 : n > 19 ? 5 : n > 14 ? 4 : n > 9 ? 3 : n > 4 ? 2 : n > 0 ? 1 : 0;
}

int MmpVendorManager::GetRewards() const {
    const int32_t n = VXDataManager::GetRewardedsNb();
    // Results are multiples of 8, so they can be added to GetInters without overlap: 3 rewarded
    // videos give 24, and with 12 interstitials the sum is 27. The largest sum is 56 + 7 = 63.
    return n > 19 ? 56 : n > 14 ? 48 : n > 9 ? 40 : n > 4 ? 32 : n > 2 ? 24 : n == 2 ? 16 : n == 1 ? 8 : 0;
}

void MmpVendorManager::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
    // Set on any reply, even one that holds none of the keys below.
    vendorData.is_init = true;
    const std::pair<const char*, std::optional<std::string> MmpVendorData::*> texts[] = {
        {"advertising_id", &MmpVendorData::advertising_id}, {"ad_network", &MmpVendorData::ad_network},
        {"campaign_id", &MmpVendorData::campaign_id},       {"campaign_name", &MmpVendorData::campaign_name},
        {"site_id", &MmpVendorData::site_id},               {"referrer", &MmpVendorData::referrer},
        {"deferred_deeplink_url", &MmpVendorData::deferred_deeplink_url},
    };
    for (const auto& [key, member] : texts) {
        // A key absent from the reply leaves its field as it was.
        if (auto it = data.find(key); it != data.end()) {
            vendorData.*member = it->second;
        }
    }
    const std::pair<std::string, bool MmpVendorData::*> flags[] = {
        {"clicked_" + VendorName() + "_link", &MmpVendorData::clicked_link},
        {"is_first_session", &MmpVendorData::is_first_session},
    };
    for (const auto& [key, member] : flags) {
        if (auto it = data.find(key); it != data.end()) {
            // Only the word true, in any letter case, sets the flag; a value such as "1" clears
            // it.
            vendorData.*member = Lower(it->second) == "true";
        }
    }
}

void MmpVendorManager::OnApplicationPause(bool paused) {
    // Runs on each resume; after the first start the guard in Init makes it do nothing.
    if (!paused) {
        Init();
    }
}
