#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "sdk/VXConfig.hpp"
#include "services/ads/AdNetworkConfig.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/support/TempFolder.hpp"

class VXManager;
namespace Vexkit {
class AdsManager;
class ABTestingManager;
}  // namespace Vexkit
namespace services::ads {
class AdNetwork;
}
class VXDataManager;
class AnalyticsManager;

// The kit alone on an engine with a manual clock and a store in a temporary folder: one run of the app per
// Launch, on the same install until the object goes.
class KitRun {
public:
    static VXConfig TestConfig();                       // three units, 20 s interval, no samples, no logs
    static services::ads::AdNetworkConfig TestNetwork();  // starts and loads in the next frame, always fills

    KitRun();
    ~KitRun();

    // Quits the previous run, if any, and starts the kit again on the same store. `beforeWake` edits the
    // template before it is created.
    void Launch(const VXConfig& config = TestConfig(), const services::ads::AdNetworkConfig& network = TestNetwork(),
                const std::function<void(engine::GameObject&)>& beforeWake = {});
    void Boot();  // a run without the kit: the engine and the store only
    void Quit();

    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double deltaSeconds = 1.0 / 60.0);

    engine::Engine& Engine() { return *_engine; }
    engine::PreferenceStore& Store() { return *_store; }
    VXManager& Kit();
    Vexkit::AdsManager& Ads();
    Vexkit::ABTestingManager& AB();
    AnalyticsManager& Analytics();
    services::ads::AdNetwork& Network();

    // Attribution and app-analytics events sent by name: this run's since the last Clear, and those of the
    // runs this one relaunched (the recording goes with each run's engine).
    int CountAttribution(const std::string& name) const;
    int CountAppAnalytics(const std::string& name) const;

private:
    TempFolder _folder;
    engine::ManualClock* _clock = nullptr;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::PreferenceStore> _store;
    std::vector<services::Analytics::KitEvent> _earlierRuns;
};
