/*
 * Keeps one central kit object across scene loads, counts launches and brackets each level between
 * a start and a finish. OnCreate decides which copy stays and publishes it through two static
 * references; Start then counts the launch and, on the twentieth, arranges an event. Both
 * OnGameFinished overloads end in FinishGame, which hands the result to the analytics and data
 * managers. HasGameStarted guards both ends of the bracket.
 */
#include "sdk/VXManager.hpp"

#include <cmath>
#include <string>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/Abstracts/ADataManager.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/VXDataManager.hpp"

engine::Ref<VXManager> BaseManager::VXMANAGER;
engine::Ref<VXManager> VXManager::instance;

namespace {
#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif
std::optional<bool> g_testBuildOverride;

constexpr int LAUNCH_EVENT_COUNT = 20;
}  // namespace

bool VXManager::IsTestBuild() { return g_testBuildOverride.value_or(DEBUG_BUILD); }

// An empty optional takes the override away, and IsTestBuild answers with the build flag again.
void VXManager::SetTestBuild(std::optional<bool> isTestBuild) { g_testBuildOverride = isTestBuild; }

void VXManager::OnCreate() {
    if (instance && instance.Get() != this) {
        // at once, not at the end of the frame: the copy's managers must never wake and register themselves
        // over the first copy's; nothing of this object may be touched after this call
        engine::DestroyImmediate(&GetGameObject());
        return;
    }
    instance = this;
    VXMANAGER = this;
    // Both references are static and outlive the engine; clearing them at its teardown lets a
    // later engine in the same process start without an instance.
    engine::Engine::Current().AddTeardown(&instance, [] {
        instance = nullptr;
        VXMANAGER = nullptr;
    });
    if (GetGameObject().GetParent() == nullptr) {
        engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
    } else {
        engine::Log::Warning("[Vexkit] VXManager is not a root object; it goes with its scene");
    }
    // Outside a developer build the log switches of the configuration are overruled: with
    // activeLogs at 0, HasLog is false for every category.
    if (!IsTestBuild()) {
        vxConfig.activeLogs = 0;
        vxConfig.ABDebugLog = false;
    }
    engine::Log::Info("[Vexkit] VXManager : Initialize !");
}

void VXManager::Start() {
    const int32_t launches = VXDataManager::IncrementPlayerLaunchCount();
    // flushed at once, with the first start's keys: a run killed before the next flush would count this launch
    // again and could send the launch event a second time
    Orvexa::ADataManager::ForceSave();
    // An exact match: launches 19 and 21 both stop here.
    if (launches != LAUNCH_EVENT_COUNT) {
        return;
    }
    if (!mmpManager) {
        engine::Log::Warning("[Vexkit] no MmpManager on the kit: \"20_game_launch\" is not sent");
        return;
    }
    // The event waits for OnMmpsInit. The handler holds a Ref and tests it when it runs, since
    // this object may be gone by then.
    mmpManager->OnMmpsInit.Add(engine::MakeHandler<>([self = engine::Ref<VXManager>(this)] {
        if (self && self->mmpManager) {
            self->mmpManager->SendEvent("20_game_launch");
        }
    }));
}

void VXManager::OnGameStarted(int level) {
    // A start inside an open level is dropped: after starts of 3 and 4 with no finish between, the
    // current level is still 3 and one game is counted.
    if (HasGameStarted) {
        return;
    }
    HasGameStarted = true;
    if (analyticsManager) {
        analyticsManager->OnGameStarted(level);
    }
    VXDataManager::IncrementPlayerGameCount();
    _currentLevel = level;
}

void VXManager::OnGameFinished(bool levelComplete) { FinishGame(levelComplete, std::nullopt); }

void VXManager::OnGameFinished(bool levelComplete, float score) { FinishGame(levelComplete, score); }

// Meaningful only after Start has counted this launch; until then the store still holds the
// previous launch's count.
bool VXManager::IsFirstTimeAppLaunched() const { return VXDataManager::GetPlayerLaunchCount() == 1; }

int VXManager::GetPlayerLaunchCount() const { return VXDataManager::GetPlayerLaunchCount(); }

void VXManager::FinishGame(bool levelComplete, const std::optional<float>& score) {
    if (!HasGameStarted) {
        return;
    }
    std::string data = "{}";
    if (score) {
        // JSON has no NaN or infinity. Such a score is logged and left out, and the level still
        // finishes, with "{}" as its data.
        if (std::isfinite(*score)) {
            engine::JsonValue json = engine::JsonValue::MakeObject();
            json.Set("score", engine::JsonValue::MakeFloat(*score));
            data = json.Dump();
        } else {
            engine::Log::Error("Could not generate Json from the data given at the end of level {}", _currentLevel);
        }
    }
    // Cleared before the managers are called, so a finish that comes back in from one of them is
    // ignored.
    HasGameStarted = false;
    if (analyticsManager) {
        analyticsManager->OnGameFinished(levelComplete, std::move(data));
    }
    if (dataManager) {
        dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
    }
}
