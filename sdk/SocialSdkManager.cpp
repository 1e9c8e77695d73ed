/*
 * Registers itself with the kit, then starts the social SDK if an app id is configured. Both the
 * already initialized case and the completion callback of Init end in InitCallback, which reports
 * the activation. Without an app id the manager stays registered but disabled, with a null SDK.
 */
#include "sdk/SocialSdkManager.hpp"

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "sdk/VXManager.hpp"

void SocialSdkManager::OnCreate() {
    VXManager* kit = vxManager();
    if (kit != nullptr) {
        kit->socialSdkManager = this;
    }
    if (kit == nullptr || kit->vxConfig.SocialAppId.empty()) {
        VXConfig::LogWarning("[" + std::string(SDK_NAME) + "] not init");
        return;
    }
    _isEnable = true;
    _sdk = std::make_unique<services::social::SocialSdk>(kit->vxConfig.SocialAppId);
    if (_sdk->IsInitialized()) {
        InitCallback();
        return;
    }
    // The callbacks may outlive this manager, so they hold a Ref and test it.
    const engine::Ref<SocialSdkManager> self(this);
    _sdk->Init(
        [self] {
            if (self) {
                self->InitCallback();
            }
        },
        [self](bool isGameShown) {
            if (self) {
                self->OnHideApp(isGameShown);
            }
        });
}

void SocialSdkManager::InitCallback() {
    if (!_isEnable || !_sdk) {
        return;
    }
    // Asked again here because the callback having run does not prove that the start succeeded.
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
    } else {
        engine::Log::Error("[Vexkit] Failed to initialize the {} SDK", SDK_NAME);
    }
}

void SocialSdkManager::OnHideApp(bool isGameShown) {
    if (_isEnable) {
        // The argument is true when the game is visible: true sets the scale to 1, false stops
        // time with 0.
        engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
    }
}
