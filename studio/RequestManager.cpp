/*
 * Sends each request at once and lists it, then hands finished ones to their callers from Update,
 * at most one a frame. Deliver takes an entry off the list before its action runs, and switches to
 * offline when a request failed and the device has no network. While offline, Update stops at the
 * first entry that IsProfilRequest does not let through. MonitorConnection ends that state once a
 * ping succeeds, by setting _isConnected again.
 */
#include "studio/RequestManager.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/net/WebRequest.hpp"
#include "framework/ASystem.hpp"
#include "framework/EventManager.hpp"
#include "studio/BrisqManager.hpp"

namespace Brisqwell {
namespace {

const char* MethodName(RequestType type) {
    switch (type) {
        case RequestType::POST:
            return "POST";
        case RequestType::GET:
            return "GET";
        case RequestType::PUT:
            return "PUT";
        case RequestType::PATCH:
            return "PATCH";
        case RequestType::DELETE:
            return "DELETE";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "GET";
}

bool IsFailure(engine::net::ResultKind kind) {
    return kind == engine::net::ResultKind::ConnectionError || kind == engine::net::ResultKind::ProtocolError ||
           kind == engine::net::ResultKind::DataProcessingError;
}

// A caller's action that throws is logged; its entry is gone by then, so it is never delivered again.
void Run(const Request::Callback& callback, const Response& response, const std::string& url) {
    if (!callback) {
        return;
    }
    try {
        callback(response);
    } catch (const std::exception& e) {
        engine::Log::Error("RequestManager: the action of {} failed: {}", url, e.what());
    }
}

}  // namespace

std::string RequestManager::SERVER_URL;

void Request::OnComplete(Callback success, Callback fail) {
    action = std::move(success);
    errorAction = std::move(fail);
}

// Defaulted here because the header only declares WebRequest, and destroying the list's unique_ptr
// members needs the complete type.
RequestManager::RequestManager() = default;
RequestManager::~RequestManager() = default;

Request& RequestManager::LaunchRequest(RequestType type, const std::string& url, const std::string& json) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->json = json;
    // Taken before the pointer moves into the list. The vector moves pointers, not requests, so
    // this address survives its growth.
    Request& launched = *request;
    ExecuteRequest(type, std::move(request));
    return launched;
}

void RequestManager::ExecuteRequest(RequestType type, std::unique_ptr<Request> request) {
    auto web = std::make_unique<engine::net::WebRequest>(MethodName(type), SERVER_URL + request->url);
    // Only POST and PUT carry the json; for the other methods it is ignored. A PUT with no json
    // sends an empty object instead of an empty body.
    if (type == RequestType::POST) {
        web->SetBody(GetBytes(request->json));
    } else if (type == RequestType::PUT) {
        web->SetBody(request->json.empty() ? std::string("{}") : GetBytes(request->json));
    }
    web->SetRequestHeader("Content-Type", "application/json");
    web->Send();
    requests.push_back({std::move(web), std::move(request)});
}

// True for every path but "/start" as long as no profile is set; a missing hub counts as no
// profile. Once the profile is set it is false for all paths, so offline nothing is delivered.
bool RequestManager::IsProfilRequest(std::string_view url) const {
    const BrisqManager* hub = brisqManager();
    const bool hasProfile = hub != nullptr && hub->playerProfile.isProfilInit;
    return !hasProfile && url != "/start";
}

void RequestManager::Update() {
    for (size_t i = 0; i < requests.size(); ++i) {
        // Returns instead of skipping, so a held entry also holds everything behind it.
        if (!_isConnected && !IsProfilRequest(requests[i].request->url)) {
            return;
        }
        // An unfinished entry does not block later ones: if the second of three is the first to
        // finish, it is delivered first.
        if (requests[i].webRequest->IsDone()) {
            Deliver(i);
            return;
        }
    }
}

void RequestManager::Deliver(size_t index) {
    // Moved out and erased first, because an action may call LaunchRequest, which can reallocate
    // the list and leave references into it dangling.
    MyRequest entry = std::move(requests[index]);
    requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(index));
    const engine::net::WebRequest& web = *entry.webRequest;
    const std::string url = entry.request->url;
    if (!IsFailure(web.GetResult())) {
        Run(entry.request->action, Response{web.GetText()}, url);
        return;
    }
    engine::Log::Error("{}: {}\n{}", web.GetResponseCode(), web.GetError(), web.GetText());
    const bool guarded = IsProfilRequest(url);
    if (!web.GetError().empty()) {
        Run(entry.request->errorAction, Response{web.GetError()}, url);
    }
    // With a network present, a failure such as an HTTP error status is final: the entry is
    // dropped and the connection state stays as it is.
    if (_isConnected && !IsDeviceReachable()) {
        GoOffline();
        // delivered again once a monitor finds the server; a request held by the profile guard is not, so it
        // never fails again on every frame in front of the others
        if (!guarded) {
            // The entry goes back already finished and is not sent again, so the next delivery
            // reports the same result.
            requests.insert(requests.begin() + static_cast<std::ptrdiff_t>(std::min(index, requests.size())),
                            std::move(entry));
        }
    }
}

void RequestManager::TestConnectivity() {
    // A device with a network counts as connected here, without a ping.
    _isConnected = IsDeviceReachable();
    if (_isConnected) {
        return;
    }
    ShowPopup("No internet", NO_INTERNET_COLOR);
    _isConnected = false;
    StartRoutine(MonitorConnection());
    // Waits one interval, so a monitor that reconnects in the meantime cancels the event;
    // GoOffline triggers it at once.
    InvokeCallback(MONITOR_INTERVAL, [self = engine::Ref<RequestManager>(this)] {
        if (self && !self->_isConnected) {
            TriggerEvent("onInternetError");
        }
    });
}

// Deliver calls this only while _isConnected is set, so a row of failures does not start a monitor
// for each.
void RequestManager::GoOffline() {
    TriggerEvent("onInternetError");
    ShowPopup("No internet", NO_INTERNET_COLOR);
    _isConnected = false;
    StartRoutine(MonitorConnection());
}

engine::Routine RequestManager::MonitorConnection() {
    while (true) {
        if (!IsDeviceReachable()) {
            co_await engine::WaitForSeconds{MONITOR_INTERVAL};
            continue;
        }
        engine::net::WebRequest ping("GET", SERVER_URL + "/ping");
        ping.Send();
        const engine::net::ResultKind result = co_await ping;
        if (result != engine::net::ResultKind::Success) {
            ShowPopup("Connecting...", CONNECTING_COLOR);
            co_await engine::WaitForSeconds{MONITOR_INTERVAL};
            continue;
        }
        // Set before the event, so a listener that asks IsConnected already gets true.
        _isConnected = true;
        TriggerEvent("onInternetOkay");
        ShowPopup("Connected", CONNECTED_COLOR);
        co_return;
    }
}

void RequestManager::ShowPopup(const std::string& message, const engine::Color& color) const {
    if (launchPopup) {
        launchPopup(message, color);
    } else {
        engine::Log::Warning("RequestManager: no popup service for \"{}\"", message);
    }
}

void RequestManager::TriggerEvent(std::string_view eventName) {
    ASystem* s = system();
    if (s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent(eventName);
    }
}

bool RequestManager::IsDeviceReachable() {
    return engine::Device::Get().reachability != engine::NetworkReachability::NotReachable;
}

}  // namespace Brisqwell
