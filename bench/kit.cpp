// Frame cost of the publisher kit on its own: the interstitial countdown, the ads network's callbacks and
// the overlay refresh, with nothing on screen and with a rewarded video playing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Clock.hpp"
#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "sdk/AdsManager.hpp"
#include "scene/VXKit.hpp"
#include "sdk/VXManager.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

void KitFrame(benchmark::State& state) {
    const bool adOnScreen = state.range(0) != 0;
    engine::Log::SetStderrEnabled(false);
    TempFolder folder;
    auto owned = std::make_unique<engine::ManualClock>();
    engine::ManualClock* clock = owned.get();
    auto engine = std::make_unique<engine::Engine>(std::move(owned), 1);
    engine::Device::Get().persistentDataPath = folder.Path();
    auto store = engine::PreferenceStore::Open(folder.Path() + "/" + std::string(engine::PreferenceStore::FILE_NAME));
    engine::PreferenceStore::SetCurrent(store.get());

    VXConfig config;
    config.ABDebugLog = false;
    config.AndroidInterstitial = "bench-interstitial";
    config.AndroidRewarded = "bench-rewarded";
    config.AndroidBanner = "bench-banner";
    services::ads::AdNetworkConfig network;
    network.startDelaySeconds = 0.0f;
    network.loadDelaySeconds = 0.0f;
    network.rewardedSeconds = 1e9f;  // plays for the whole run
    engine->AddRoot(Vexkit::BuildKitTemplate(config, network));
    for (int i = 0; i < 3; ++i) {
        clock->Advance(1.0 / 60.0);
        engine->Step();
    }
    if (adOnScreen && VXManager::instance && VXManager::instance->adsManager) {
        VXManager::instance->adsManager->ShowRewarded([](bool) {});
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        engine->Step();
    }
    engine.reset();
    engine::PreferenceStore::SetCurrent(nullptr);
}
BENCHMARK(KitFrame)->Arg(0)->Arg(1);

}  // namespace
