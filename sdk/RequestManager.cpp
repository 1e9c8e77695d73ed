/*
 * Builds versioned addresses on a base shared by the whole process, posts JSON to them and polls
 * the transfers from Update. SendPost starts a request and stores it with its callback in
 * _requests. Update later takes out the earliest sent one that has finished and hands over its
 * reply. The remaining getters gather the identifiers and game details from the device, the stored
 * data and the kit's configuration.
 */
#include "sdk/RequestManager.hpp"

#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/net/WebRequest.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"

namespace Vexkit {
namespace {

std::string& ProductionBase() {
    // Starts empty and belongs to no manager, so it can be set before one exists and outlives each
    // of them.
    static std::string base;
    return base;
}

bool IsLoopbackHttp(std::string_view url) {
    for (const std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        // The host must be followed by the end, a port or a path; without this test a longer host
        // name that merely begins with localhost would match.
        if (url.substr(0, host.size()) == host &&
            (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares WebRequest, and
// destroying the unique_ptrs in _requests needs the complete type.
RequestManager::RequestManager() = default;

RequestManager::~RequestManager() = default;

const std::string& RequestManager::URL_PROD() { return ProductionBase(); }

bool RequestManager::SetProductionBase(std::string_view base) {
    // reports leave the machine only encrypted and verified; plain http stays on this machine
    if (!base.empty() && base.substr(0, 8) != "https://" && !IsLoopbackHttp(base)) {
        engine::Log::Error("[Vexkit - Request] '{}' is neither https nor http to this machine; keeping {}", base,
                           ProductionBase());
        return false;
    }
    ProductionBase() = base;
    return true;
}

std::string RequestManager::GetUrlEmptyStatic(std::string_view path) {
    const std::string& base = DEV_MODE ? std::string(URL_DEV) : ProductionBase();
    // A base ending in "/v" and the path "x" give an address ending in "/v6/x". With an empty base
    // the result is "6/x", which has no scheme, so SendPost turns it down.
    return base + std::to_string(VERSION) + "/" + std::string(path);
}

void RequestManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->requestManager = this;
    }
}

void RequestManager::Start() {
    // the platform answers in a later frame; an empty answer leaves the stored identifier as it was
    engine::Engine::Current().CallLater(
        0.0f,
        [] {
            const std::string id = engine::Device::Get().advertisingIdentifier;
            if (!id.empty()) {
                VXDataManager::SetAdvertisingId(id);
            }
        },
        true);
}

void RequestManager::Update() {
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        if (!it->request->IsDone()) {
            continue;
        }
        // Moved out and erased before the callback runs: the callback may call SendPost, which
        // grows _requests and could invalidate the iterator.
        Running done = std::move(*it);
        _requests.erase(it);
        const engine::net::ResultKind result = done.request->GetResult();
        const bool failed = result == engine::net::ResultKind::ConnectionError ||
                            result == engine::net::ResultKind::ProtocolError;
        if (failed) {
            if (done.onComplete) {
                // An empty optional marks the failure, so the callback can tell it from a
                // successful reply with empty text.
                done.onComplete(std::nullopt);
            }
            DebugLog("[WebRequest][ERROR] " + done.request->GetUrl() + " " + done.request->GetError());
        } else if (done.onComplete) {
            done.onComplete(done.request->GetText());
        }
        return;  // one completion a frame
    }
}

void RequestManager::SendPost(const std::string& url, const std::string& json, OnComplete onComplete) {
    // A refused address returns before the callback is stored, so onComplete is not called for it.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        DebugLog("[POST] no publisher address: '" + url + "' not posted");
        return;
    }
    auto request = std::make_unique<engine::net::WebRequest>("POST", url);
    request->SetBody(json);
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send();
    // The list keeps the request alive until Update sees it done.
    _requests.push_back({std::move(request), std::move(onComplete)});
    DebugLog("[POST] " + url + " = " + json);
}

std::string RequestManager::GetDeviceKey() { return engine::Device::UniqueIdentifier(); }

std::string RequestManager::GetAdvertisingId() { return VXDataManager::GetAdvertisingId(); }

// Without a kit the key is an empty string, as is the sample in GetGameAbTesting.
std::string RequestManager::GetGameKey() const {
    const VXManager* kit = vxManager();
    return kit != nullptr ? kit->vxConfig.gameVxId : std::string();
}

std::string RequestManager::GetGameVersion() { return engine::Device::Get().applicationVersion; }

std::string RequestManager::GetGameAbTesting() const {
    VXManager* kit = vxManager();
    return kit != nullptr && kit->abTestingManager ? kit->abTestingManager->GetPlayerSample() : std::string();
}

void RequestManager::DebugLog(std::string_view message) const {
    const VXManager* kit = vxManager();
    if (kit != nullptr && kit->vxConfig.HasLog(VXLogCategories::VKRequests)) {
        engine::Log::Info("[Vexkit - Request]{}", message);
    }
}

}  // namespace Vexkit
