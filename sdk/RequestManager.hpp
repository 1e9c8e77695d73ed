#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/BaseManager.hpp"

namespace engine::net {
class WebRequest;
}

namespace Vexkit {

// The kit's posts to the publisher's game API: JSON bodies, one completion handled a frame, no retry.
class RequestManager : public BaseManager {
public:
    // The callback gets the reply text, or nothing when the transfer failed.
    using OnComplete = std::function<void(const std::optional<std::string>& reply)>;

    static constexpr std::string_view URL_DEV = "https://127.0.0.1:3000/v";  // the stand-in publisher server
    static constexpr int VERSION = 6;
    static constexpr bool DEV_MODE = false;

    RequestManager();
    ~RequestManager() override;  // a post still running is cancelled with it

    int GetExecutionOrder() const override { return -15; }

    // The production base ends with "/v"; none until the app is given one, and without it nothing is posted.
    static const std::string& URL_PROD();
    // Replaces the production base for the run (the app's --publisher; empty: none); false, keeping the old
    // one, for an address that is neither https nor plain http to this machine.
    static bool SetProductionBase(std::string_view base);
    static std::string GetUrlEmptyStatic(std::string_view path);
    std::string GetUrlEmpty(std::string_view path) const { return GetUrlEmptyStatic(path); }

    // Posts json; an address that is no web address (no base configured) posts nothing.
    void SendPost(const std::string& url, const std::string& json, OnComplete onComplete);
    size_t RunningCount() const { return _requests.size(); }

    static std::string GetDeviceKey();
    static std::string GetAdvertisingId();
    static int GetDevicePlatform() { return 2; }
    std::string GetGameKey() const;
    static std::string GetGameVersion();
    std::string GetGameAbTesting() const;
    void DebugLog(std::string_view message) const;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    struct Running {
        std::unique_ptr<engine::net::WebRequest> request;
        OnComplete onComplete;  // may be empty: the reply is then never read
    };
    std::vector<Running> _requests;  // in sending order
};

}  // namespace Vexkit
