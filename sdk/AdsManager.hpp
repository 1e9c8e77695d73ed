#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.hpp"
#include "sdk/AnalyticsData.hpp"
#include "sdk/BaseManager.hpp"
#include "services/ads/AdNetwork.hpp"

namespace engine {
class Image;
}

namespace Vexkit {

enum class BooleanOverride { NoOverride = 0, True = 1, False = 2 };

// The kit's advertisements: an interstitial under a real-time countdown (standing still while the flirt book is
// open, and never shown on the first request of a run), rewarded videos that tell the caller whether the reward
// was earned, and a banner. Game time stands still while a full-screen ad is on screen.
class AdsManager : public BaseManager {
public:
    static constexpr std::string_view DATA_PRIVACY_URL = "https://privacy.vexkit.example/policy";
    static constexpr double REVENUE_THRESHOLD = 0.0001;        // US dollars: smaller sums wait in the table
    static constexpr float LOAD_RETRY_SECONDS = 2.0f;           // game time after a failed load
    static constexpr std::string_view BANNER_PLACEMENT = "MY_BANNER_PLACEMENT";

    int GetExecutionOrder() const override { return -10; }

    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }
    // The action later gets whether the reward was earned: false at once when no video is ready.
    bool ShowRewarded(const std::function<void(bool)>& action);
    bool IsInterstitialAdReady(bool ignoreDelay = false) const;
    bool IsInterstitial(bool ignoreDelay = false) const;
    // The action always runs: at once when nothing shows, otherwise when the interstitial closes.
    bool ShowInterstitial(const std::function<void()>& action, float delay = 0.0f, bool force = false);
    float GetInterstitialDelay() const;
    bool ShouldUseFirstInterDelay() const;
    void ResetInterstitialDelay();
    void LoadInterstitial();
    void LoadRewardedAd();
    void HideBanner(bool hide);
    void SetBannerTransparency();
    void TimeScaleOff();
    void TimeScaleOn();
    bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
    bool IsAdsShow() const { return true; }
    std::string GetAppTrackingStatus() const { return ""; }
    void SetFlirtBookStatus(bool value) { _isFlirtBookOpen = value; }
    void DebugLogError(std::string_view message) const;

    // Revenue of a paid impression: the session's record, and the analytics event once the sum is big enough.
    AdData OnAdRevenuePaidEvent(const std::string& adUnitId, const services::ads::AdInfo& info) const;
    void OnAdRevenuePaidEventAnalytics(const std::string& adUnitId, const services::ads::AdInfo& info);
    // The privacy button: the consent dialog in the consent region, the privacy page everywhere else and
    // whenever the dialog fails.
    void DisplayGDPR();

    float delayInterstitial() const { return _delayInterstitial; }
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void bannerTransparencyOverride(BooleanOverride value);
    float GetBannerBackdropColour() const { return _bannerBackdropColour; }  // every channel: 1 white, 0 clear
    const std::map<std::string, double>& GetTooSmallRevenues() const { return _tooSmallRevenuesQB; }
    const std::optional<services::ads::SdkConfiguration>& GetSdkConfiguration() const { return _sdkConfiguration; }
    services::ads::AdNetwork* GetNetwork() const { return _network.get(); }  // null before the creation step

    // Set in the template.
    engine::Ref<engine::Image> iInterstitial;  // the announcement shown before an interstitial
    engine::Ref<engine::Image> iBanner;        // the backdrop behind the banner
    services::ads::AdNetworkConfig networkConfig;

    float delayInterstitialOverride = -1.0f;  // seconds; replaces the interval when 0 or more
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;
    bool _isFlirtBookOpen = false;  // the game writes it while the flirt book is open: the countdown waits

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroyNotQuitting() override;

private:
    const VXConfig& Config() const;
    AnalyticsManager* Analytics() const;
    void StartMediationSdk();
    void OnSdkStarted(const services::ads::SdkConfiguration& configuration);
    void LoadTooSmallRevenues();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SubscribeRevenue(services::ads::UnitEvents& events);
    void _ShowInterstitial();
    void SetAnnouncementVisible(bool visible);
    void RetryLoadLater(void (AdsManager::*load)());
    void FinishInterstitialRequest();
    void FinishRewardedRequest(bool earned);

    void OnInterstitialLoadFailed(const std::string& adUnitId, const services::ads::AdError& error);
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const services::ads::AdError& error,
                                     const services::ads::AdInfo& info);
    void OnInterstitialDisplayed(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnInterstitialHidden(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnInterstitialClicked(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnInterstitialRevenuePaid(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& adUnitId, const services::ads::AdError& error);
    void OnRewardedDisplayFailed(const std::string& adUnitId, const services::ads::AdError& error,
                                 const services::ads::AdInfo& info);
    void OnRewardedDisplayed(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRewardedHidden(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRewardedReceived(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRewardedClicked(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRewardedRevenuePaid(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnBannerLoaded(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnBannerClicked(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnBannerRevenuePaid(const std::string& adUnitId, const services::ads::AdInfo& info);
    void OnRevenuePaidAnalytics(const std::string& adUnitId, const services::ads::AdInfo& info);

    std::unique_ptr<services::ads::AdNetwork> _network;
    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    std::function<void(bool)> _aRewarded;
    std::function<void()> _aInterstitial;
    bool _interstitialPending = false;  // an accepted interstitial has not closed or failed yet
    bool _rewardedPending = false;      // a shown rewarded video has not closed or failed yet
    bool _finishRewarded = false;
    float _delayInterstitial = 0.0f;  // seconds of real time; an interstitial may show at or below 0
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _canDisplayInterstitial = false;
    std::optional<services::ads::SdkConfiguration> _sdkConfiguration;
    bool _timeStopped = false;  // TimeScaleOff ran and TimeScaleOn has not yet
    float _onDisplayTimeScale = 1.0f;
    float _bannerBackdropColour = 1.0f;
    std::map<std::string, double> _tooSmallRevenuesQB;
};

}  // namespace Vexkit
