#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services::social {

// Stand-in for the social network's SDK: initialisation answers on the main loop in a later frame, the app's
// activations are counted, and tests fire the hide-app callback as the network's own screens would.
class SocialSdk {
public:
    using InitCallback = std::function<void()>;
    using HideAppCallback = std::function<void(bool isGameShown)>;

    explicit SocialSdk(std::string appId);
    ~SocialSdk();
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    bool IsInitialized() const { return _initialized; }
    void Init(InitCallback onInit, HideAppCallback onHideApp);
    void ActivateApp() { ++_activations; }

    int GetActivationCount() const { return _activations; }
    const std::string& GetAppId() const { return _appId; }
    void ScriptInitFailure() { _failInit = true; }  // the pending or next start answers without initialising
    void FireHideApp(bool isGameShown);             // queued to the main loop like every callback

private:
    std::string _appId;
    bool _initialized = false;
    bool _failInit = false;
    int _activations = 0;
    HideAppCallback _onHideApp;
    std::shared_ptr<bool> _alive;  // a late answer finds the SDK gone and is dropped
};

}  // namespace services::social
