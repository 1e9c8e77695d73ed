#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Math.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine::net {
class WebRequest;
}

namespace Brisqwell {

// The value's name is the HTTP method sent.
enum class RequestType { POST = 0, GET = 1, PUT = 2, PATCH = 3, DELETE = 4 };

// The reply body on success, the transport's error text on failure.
struct Response {
    std::string value;
};

// One request as its caller sees it; the caller attaches its actions right after LaunchRequest.
class Request {
public:
    using Callback = std::function<void(const Response&)>;

    void OnComplete(Callback success, Callback fail);

    std::string url;  // the path, appended to the server's address
    std::string json;
    std::string error;
    Callback action;
    Callback errorAction;
};

// The reply of "/start".
struct ResponseStartSession {
    std::string message;
    std::string playtime;     // seconds as decimal text
    std::string playerName;
    std::string playerInfos;  // the avatar index as decimal text

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("message", &ResponseStartSession::message),
                               engine::JsonField("playtime", &ResponseStartSession::playtime),
                               engine::JsonField("playerName", &ResponseStartSession::playerName),
                               engine::JsonField("playerInfos", &ResponseStartSession::playerInfos));
    }
};

// The client of the studio's game server: every request sent is listed, and the outcomes reach their
// callers on the main loop, at most one a frame, in sending order. While the server is out of reach the
// deliveries wait, and a monitor pings the server every 2 seconds until it answers.
class RequestManager : public BrisqBehaviour {
public:
    using PopupCall = std::function<void(const std::string& message, const engine::Color& color)>;

    static constexpr engine::Color NO_INTERNET_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color CONNECTING_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color CONNECTED_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr float MONITOR_INTERVAL = 2.0f;  // game seconds between two pings

    // HTTPS, host and port, no trailing slash; empty when no studio server is configured (the game then
    // plays as with a server that never answers).
    static std::string SERVER_URL;

    RequestManager();
    ~RequestManager() override;

    // The returned request lives in the list until delivered: attach its actions at once, keep no reference.
    Request& LaunchRequest(RequestType type, const std::string& url, const std::string& json);
    bool IsConnected() const { return _isConnected; }
    void TestConnectivity();
    bool IsProfilRequest(std::string_view url) const;
    void ExecuteRequest(RequestType type, std::unique_ptr<Request> request);
    static std::string GetBytes(const std::string& text) { return text; }  // texts are UTF-8 already
    engine::Routine MonitorConnection();

    size_t PendingCount() const { return requests.size(); }

    PopupCall launchPopup;  // the popup service's message bubble, wired by the scene

protected:
    void Update() override;

private:
    struct MyRequest {
        std::unique_ptr<engine::net::WebRequest> webRequest;
        std::unique_ptr<Request> request;
    };

    void Deliver(size_t index);
    void GoOffline();
    void ShowPopup(const std::string& message, const engine::Color& color) const;
    static void TriggerEvent(std::string_view eventName);
    static bool IsDeviceReachable();

    bool _isConnected = false;
    std::vector<MyRequest> requests;
};

}  // namespace Brisqwell
