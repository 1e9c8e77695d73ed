#pragma once

#include <optional>

#include "engine/Ref.hpp"
#include "sdk/BaseManager.hpp"
#include "sdk/VXConfig.hpp"

// The kit's single central object, kept across scene loads: its configuration, a reference to each kit manager
// (set by the manager itself at its creation), the bracket of each game level, and the launch count.
class VXManager : public BaseManager {
public:
    static engine::Ref<VXManager> instance;

    int GetExecutionOrder() const override { return -20; }

    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete);
    void OnGameFinished(bool levelComplete, float score);
    bool IsFirstTimeAppLaunched() const;
    int GetPlayerLaunchCount() const;
    int currentLevel() const { return _currentLevel; }

    // A developer build: the debug-build flag unless the app says otherwise (its developer switch, or a test).
    static bool IsTestBuild();
    static void SetTestBuild(std::optional<bool> isTestBuild);

    bool HasGameStarted = false;
    VXConfig vxConfig;
    engine::Ref<Vexkit::ABTestingManager> abTestingManager;
    engine::Ref<Vexkit::AdsManager> adsManager;
    engine::Ref<AnalyticsManager> analyticsManager;
    engine::Ref<SocialSdkManager> socialSdkManager;
    engine::Ref<I18nManager> i18nManager;
    engine::Ref<MmpManager> mmpManager;
    engine::Ref<Vexkit::RequestManager> requestManager;
    engine::Ref<SettingManager> settingManager;
    engine::Ref<VXDataManager> dataManager;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void FinishGame(bool levelComplete, const std::optional<float>& score);

    int _currentLevel = 0;
};
