#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/JsonUtility.hpp"

namespace services::attribution {

// How the attribution stand-in answers: the deferred deep link comes back after a delay with a scripted
// dictionary, as the vendor's servers would answer a fresh install.
struct AttributionConfig {
    static constexpr std::string_view RESOURCE_PATH = "Vexkit/Attribution";

    float deeplinkDelaySeconds = 1.0f;  // real seconds from the request to the answer
    std::map<std::string, std::string> deeplinkAnswer;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("deeplinkDelaySeconds", &AttributionConfig::deeplinkDelaySeconds),
                               engine::JsonField("deeplinkAnswer", &AttributionConfig::deeplinkAnswer));
    }

    // The configuration in the content folder; the defaults above when it is missing or unreadable.
    [[nodiscard]] static AttributionConfig Load(std::string_view path = RESOURCE_PATH);
};

// Stand-in for the attribution vendor's SDK: records the customer id, the named events (also sent to the
// analytics recording as attribution events), opt-in and opt-out, and answers the deferred deep link on the
// main loop. Every callback runs in a later frame than the call that asked for it, never inside it.
class AttributionSdk {
public:
    static constexpr std::string_view VENDOR_NAME = "Tally";

    using DeeplinkCallback = std::function<void(const std::map<std::string, std::string>&)>;

    AttributionSdk(std::string apiKey, AttributionConfig config);
    ~AttributionSdk();
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

    void SetCustomerUserId(std::string_view id) { _customerUserId = id; }
    void Connect() { _connected = true; }
    void GetDeferredDeeplink(DeeplinkCallback callback);
    void SubscribeToMediationRevenue() { _revenueSubscribed = true; }
    void SendEvent(std::string_view name);
    void OptIn() { _optedIn = true; }
    void OptOut() { _optedIn = false; }

    const std::string& GetApiKey() const { return _apiKey; }
    const std::string& GetCustomerUserId() const { return _customerUserId; }
    bool IsConnected() const { return _connected; }
    bool IsRevenueSubscribed() const { return _revenueSubscribed; }
    bool IsOptedIn() const { return _optedIn; }

private:
    std::string _apiKey;
    AttributionConfig _config;
    std::string _customerUserId;
    bool _connected = false;
    bool _revenueSubscribed = false;
    bool _optedIn = true;
    std::shared_ptr<bool> _alive;  // a late answer finds the SDK gone and is dropped
};

}  // namespace services::attribution
