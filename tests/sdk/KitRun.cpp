#include "tests/sdk/KitRun.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "scene/VXKit.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"

namespace {
template <class T>
T& Required(T* value, const char* what) {
    if (value == nullptr) {
        throw std::logic_error(std::string("the kit has no ") + what);
    }
    return *value;
}

int Count(const std::vector<services::Analytics::KitEvent>& events, services::Analytics::KitService service,
          const std::string& name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const services::Analytics::KitEvent& e) {
        return e.service == service && e.name == name;
    }));
}
}  // namespace

VXConfig KitRun::TestConfig() {
    VXConfig config;
    config.gameVxId = "TEST-KIT";
    config.ABDebugLog = false;
    config.InterstitialInterval = 20.0f;
    config.AndroidInterstitial = "test-interstitial";
    config.AndroidRewarded = "test-rewarded";
    config.AndroidBanner = "test-banner";
    return config;
}

services::ads::AdNetworkConfig KitRun::TestNetwork() {
    services::ads::AdNetworkConfig network;
    network.startDelaySeconds = 0.0f;
    network.loadDelaySeconds = 0.0f;
    network.fillRate = 1.0f;
    network.interstitialSeconds = 5.0f;
    network.interstitialCloseAfterSeconds = 5.0f;
    network.rewardedSeconds = 10.0f;
    network.rewardedCloseAfterSeconds = 0.0f;
    network.autoCloseAfterSeconds = -1.0f;
    network.bannerRefreshSeconds = 0.0f;
    return network;
}

KitRun::KitRun() {
    engine::Log::SetStderrEnabled(false);
    services::Analytics::ResetForTests();
    VXManager::SetTestBuild(std::nullopt);
}

KitRun::~KitRun() {
    Quit();
    VXManager::SetTestBuild(std::nullopt);
}

void KitRun::Launch(const VXConfig& config, const services::ads::AdNetworkConfig& network,
                    const std::function<void(engine::GameObject&)>& beforeWake) {
    Boot();
    std::unique_ptr<engine::GameObject> kit = Vexkit::BuildKitTemplate(config, network);
    if (beforeWake) {
        beforeWake(*kit);
    }
    _engine->AddRoot(std::move(kit));
}

void KitRun::Boot() {
    Quit();
    auto clock = std::make_unique<engine::ManualClock>();
    _clock = clock.get();
    _engine = std::make_unique<engine::Engine>(std::move(clock), 7);
    engine::Device::Get().persistentDataPath = _folder.Path();
    _store = engine::PreferenceStore::Open(_folder.Path() + "/" + std::string(engine::PreferenceStore::FILE_NAME));
    engine::PreferenceStore::SetCurrent(_store.get());
}

void KitRun::Quit() {
    if (!_engine) {
        return;
    }
    _engine->Quit();
    _store->Flush();
    const std::vector<services::Analytics::KitEvent>& recorded = services::Analytics::RecordedKitEvents();
    _earlierRuns.insert(_earlierRuns.end(), recorded.begin(), recorded.end());
    _engine.reset();  // the kit goes first: its last steps may still read the store
    engine::PreferenceStore::SetCurrent(nullptr);
    _store.reset();
}

void KitRun::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        _clock->Advance(deltaSeconds);
        _engine->Step();
    }
}

void KitRun::StepSeconds(double seconds, double deltaSeconds) {
    StepFrames(static_cast<int>(seconds / deltaSeconds + 0.5), deltaSeconds);
}

VXManager& KitRun::Kit() { return Required(VXManager::instance.Get(), "central object"); }

Vexkit::AdsManager& KitRun::Ads() { return Required(Kit().adsManager.Get(), "ads manager"); }

Vexkit::ABTestingManager& KitRun::AB() { return Required(Kit().abTestingManager.Get(), "A/B manager"); }

AnalyticsManager& KitRun::Analytics() { return Required(Kit().analyticsManager.Get(), "analytics manager"); }

services::ads::AdNetwork& KitRun::Network() { return Required(Ads().GetNetwork(), "ads network"); }

int KitRun::CountAttribution(const std::string& name) const {
    return Count(_earlierRuns, services::Analytics::KitService::Attribution, name) +
           Count(services::Analytics::RecordedKitEvents(), services::Analytics::KitService::Attribution, name);
}

int KitRun::CountAppAnalytics(const std::string& name) const {
    return Count(_earlierRuns, services::Analytics::KitService::AppAnalytics, name) +
           Count(services::Analytics::RecordedKitEvents(), services::Analytics::KitService::AppAnalytics, name);
}
