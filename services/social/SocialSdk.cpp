/*
 * Hands callbacks to the engine's CallLater through Queue, which keeps only a weak pointer to
 * _alive, so a call that outlives the SDK does nothing. With no current engine the call is
 * dropped: Init then leaves _initialized as it was and onInit does not run.
 */
#include "services/social/SocialSdk.hpp"

#include <utility>

#include "engine/Engine.hpp"

namespace services::social {
namespace {

void Queue(const std::shared_ptr<bool>& alive, std::function<void()> call) {
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->CallLater(
            0.0f,
            [weak = std::weak_ptr<bool>(alive), call = std::move(call)] {
                const std::shared_ptr<bool> live = weak.lock();
                if (live && *live) {
                    call();
                }
            },
            true);
    }
}

}  // namespace

SocialSdk::SocialSdk(std::string appId) : _appId(std::move(appId)), _alive(std::make_shared<bool>(true)) {}

SocialSdk::~SocialSdk() { *_alive = false; }

void SocialSdk::Init(InitCallback onInit, HideAppCallback onHideApp) {
    _onHideApp = std::move(onHideApp);
    Queue(_alive, [this, onInit = std::move(onInit)] {
        // The exchange clears the scripted failure, so it spoils one start only. onInit runs
        // either way and has to ask IsInitialized.
        _initialized = !std::exchange(_failInit, false);
        if (onInit) {
            onInit();
        }
    });
}

void SocialSdk::FireHideApp(bool isGameShown) {
    Queue(_alive, [this, isGameShown] {
        if (_onHideApp) {
            _onHideApp(isGameShown);
        }
    });
}

}  // namespace services::social
