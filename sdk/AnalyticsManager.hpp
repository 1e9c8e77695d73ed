#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/AnalyticsData.hpp"
#include "sdk/BaseManager.hpp"

// The kit's analytics session: event counts, the games played and the revenue records of paid impressions.
class AnalyticsManager : public BaseManager {
public:
    int GetExecutionOrder() const override { return -15; }

    void OnGameStarted(int32_t level);
    void OnGameFinished(bool levelComplete, std::string data);
    void AddEvent(std::string_view name, int32_t count);
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void AddInterstitialAdData(AdData record) { GetSession().ads_interstitial.push_back(std::move(record)); }
    void AddRewardedAdData(AdData record) { GetSession().ads_rewarded.push_back(std::move(record)); }
    void AddBannerAdData(AdData record) { GetSession().ads_banner.push_back(std::move(record)); }
    SessionData& GetSession();  // the open session, created when there is none
    int32_t GetPlaytime(double start) const;  // game-clock milliseconds since start

protected:
    void OnCreate() override;

private:
    std::unique_ptr<SessionData> _session;
    int32_t _gameIndex = -1;  // the open game entry in the session, or -1
    double _gamePlaytime = 0.0;  // game clock at the start of the open game
};
