#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/AnalyticsData.hpp"
#include "sdk/BaseManager.hpp"

// The kit's analytics session: event counts, the games played, the revenue records of paid impressions and
// the frame figures of the run. Every pause to the background and every quit completes the session and posts
// it to the publisher; a return opens a new one.
class AnalyticsManager : public BaseManager {
public:
    static constexpr bool SHOW_DEBUG = false;  // true: every change logs the session's JSON
    static constexpr int32_t TIME_LOAD_NB = 10;  // the first frames of a run count as its load time

    int GetExecutionOrder() const override { return -15; }

    void OnGameStarted(int32_t level);
    void OnGameFinished(bool levelComplete, std::string data);
    void AddEvent(std::string_view name, int32_t count);
    void AddCustomEvent(int32_t id, int32_t count);  // "custom_event_" + id, for 0..63
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void InappAdShow() { AddEvent("inapp_show", 1); }
    void InappAdClick() { AddEvent("inapp_click", 1); }
    void AddInterstitialAdData(AdData record);
    void AddRewardedAdData(AdData record);
    void AddBannerAdData(AdData record);
    void AddInappAdAdData(AdData record);

    SessionData& GetSession();  // the open session, created when there is none
    bool HasSession() const { return _appData.session != nullptr; }
    void SessionStart();
    void SessionEnd();  // completes the open session, posts it and drops it
    int32_t GetFps() const;
    int32_t GetFpsNoAds() const;
    int32_t GetFpsAds() const;
    std::string GetMMP() const;
    int32_t GetPlaytime(double start) const;  // game-clock milliseconds since start
    std::string GetSessionJson();
    std::string GetAppJson();
    std::string GetUrlEmpty(std::string_view path) const;
    std::string CreateGUIDV4();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

private:
    void BuildAppData();
    void Changed();

    bool _onStart = false;
    AppData _appData;
    int32_t _gameIndex = -1;     // the open game entry in the session, or -1
    double _gamePlaytime = 0.0;  // game clock at the start of the open game
    double _sessionPlaytime = 0.0;
    double _timeLoad = 0.0;  // real seconds
    int32_t _timeNb = 0;
    double _fpsNoAdsTime = 0.0;
    int32_t _fpsNoAdsNb = 0;
    double _fpsAdsTime = 0.0;
    int32_t _fpsAdsNb = 0;
    bool _returning = false;  // the next frame carries the background span: it counts in no figure
    uint64_t _guidState = 0;  // generator of session keys, seeded from the device
};
