/*
 * Shows interstitials, rewarded videos and a banner through one AdNetwork and reports back to the
 * caller that asked. OnCreate builds the network and starts its SDK; units get their handlers and
 * first loads once OnSdkStarted runs. A show call stores the caller's action and raises a pending
 * flag; the hidden or display-failed event lowers it, runs the action and loads the next ad. A
 * countdown run by Update spaces the interstitials, and game time can stop while a full-screen ad
 * is up. Small revenues are summed until they are worth an event.
 */
#include "sdk/AdsManager.hpp"

#include <cmath>
#include <exception>

#include "engine/Action.hpp"
#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/VXConfig.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"

namespace Vexkit {

using services::ads::AdError;
using services::ads::AdInfo;

bool AdsManager::IsRewardedAdReady() const {
    // The enable flag is raised in SetUpRewarded, so this stays false until the SDK has started
    // and a unit id is configured.
    return _isEnableRewarded && _network && _network->IsRewardedAdReady(Config().AndroidRewarded);
}

bool AdsManager::ShowRewarded(const std::function<void(bool)>& action) {
    // the caller's action is kept only for a video that really shows, so a refused request never takes the
    // place of the action of a video still on screen
    if (_rewardedPending || !IsRewardedAdReady()) {
        // A refusal is answered at once with false, so a caller waiting for its action is not left
        // hanging.
        if (action) {
            action(false);
        }
        return false;
    }
    _aRewarded = action;
    _rewardedPending = true;
    // Cleared for each show, or the reward of an earlier video would pay for this one.
    _finishRewarded = false;
    // The request is recorded before this call, so an event raised from inside it already finds
    // the action to answer.
    _network->ShowRewardedAd(Config().AndroidRewarded);
    return true;
}

bool AdsManager::IsInterstitialAdReady(bool ignoreDelay) const {
    // Either a finished countdown or ignoreDelay opens the time gate; neither replaces the check
    // that an ad is loaded.
    return _isEnableInterstitial && (_delayInterstitial <= 0.0f || ignoreDelay) && _network &&
           _network->IsInterstitialReady(Config().AndroidInterstitial);
}

bool AdsManager::IsInterstitial(bool ignoreDelay) const {
    return _canDisplayInterstitial && IsInterstitialAdReady(ignoreDelay);
}

bool AdsManager::ShowInterstitial(const std::function<void()>& action, float delay, bool force) {
    // the first request of a run only arms the gate; one accepted interstitial at a time
    if (!_canDisplayInterstitial || _interstitialPending || !IsInterstitialAdReady(force)) {
        _canDisplayInterstitial = true;
        // A refused request still runs the action, so the caller's flow goes on without an ad.
        if (action) {
            action();
        }
        return false;
    }
    // The sign of the delay chooses the announcement: 2 shows it for two seconds before the ad, 0
    // shows it and asks for the ad at once, and -1 asks for the ad without it.
    SetAnnouncementVisible(delay >= 0.0f);
    _aInterstitial = action;
    _interstitialPending = true;
    if (delay > 0.0f) {
        // The pending flag is already up, so a second request made during the wait is refused. The
        // reference is tested because the manager may be gone when the call comes.
        engine::Engine::Current().CallLater(delay, [self = engine::Ref<AdsManager>(this)] {
            if (self) {
                self->_ShowInterstitial();
            }
        });
    } else {
        _ShowInterstitial();
    }
    return true;
}

float AdsManager::GetInterstitialDelay() const {
    // The first-launch delay wins over the override, and the override over the config. With 60, 20
    // and 45 in that order, the first interstitial waits 60 and later ones 20. A negative override
    // means none, while 0 is a real one and means no wait.
    if (ShouldUseFirstInterDelay()) {
        return Config().firstInterstitialDelay;
    }
    if (delayInterstitialOverride >= 0.0f) {
        return delayInterstitialOverride;
    }
    return Config().InterstitialInterval;
}

bool AdsManager::ShouldUseFirstInterDelay() const {
    const VXConfig& config = Config();
    // Holds on the first launch until an interstitial has been counted. OnInterstitialDisplayed
    // does the counting, so the delay read when that ad closes already follows the other rules.
    return VXDataManager::GetPlayerLaunchCount() == 1 && VXDataManager::GetInterstitialsNb() == 0 &&
           config.useCustomFirstInterDelay && config.firstInterstitialDelay > 0.0f;
}

void AdsManager::ResetInterstitialDelay() { _delayInterstitial = GetInterstitialDelay(); }

void AdsManager::LoadInterstitial() {
    // The network needs no test of its own here: the flag is raised in SetUpInterstitial, when the
    // network already exists.
    if (_isEnableInterstitial) {
        _network->LoadInterstitial(Config().AndroidInterstitial);
    }
}

void AdsManager::LoadRewardedAd() {
    if (_isEnableRewarded) {
        _network->LoadRewardedAd(Config().AndroidRewarded);
    }
}

void AdsManager::HideBanner(bool hide) {
    // The banner unit is created in SetUpBanner, so before that there is nothing to show or hide.
    if (!_isEnableBanner) {
        VXConfig::LogWarning("[Ads] not init");
        return;
    }
    if (hide) {
        _network->HideBanner(Config().AndroidBanner);
    } else {
        _network->ShowBanner(Config().AndroidBanner);
    }
    if (iBanner) {
        iBanner->GetGameObject().SetActive(!hide);
    }
}

void AdsManager::SetBannerTransparency() {
    // An explicit override wins; NoOverride falls back to the config.
    switch (_bannerTransparencyOverride) {
        case BooleanOverride::True: _bannerBackdropColour = 0.0f; break;
        case BooleanOverride::False: _bannerBackdropColour = 1.0f; break;
        case BooleanOverride::NoOverride: _bannerBackdropColour = Config().TransparentBannerBackground ? 0.0f : 1.0f; break;
    }
    if (iBanner) {
        const float c = _bannerBackdropColour;
        // One number fills red, green, blue and alpha: 1 gives opaque white, 0 a fully transparent
        // image.
        iBanner->color = engine::Color{c, c, c, c};
    }
}

void AdsManager::TimeScaleOff() {
    if (!Config().PauseGameDuringAd || _timeStopped) {
        return;  // a second stop would save 0 and never give the game its time back
    }
    // The scale is saved before it is zeroed: a game running at 2 goes to 0 for the ad and returns
    // to 2 in TimeScaleOn.
    _onDisplayTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    _timeStopped = true;
}

void AdsManager::TimeScaleOn() {
    if (!_timeStopped) {
        return;  // nothing was stopped: a close without a display must not set a stale scale
    }
    engine::Time::SetTimeScale(_onDisplayTimeScale);
    _timeStopped = false;
}

void AdsManager::DebugLogError(std::string_view message) const { engine::Log::Error("[Vexkit - Ads] {}", message); }

void AdsManager::bannerTransparencyOverride(BooleanOverride value) {
    _bannerTransparencyOverride = value;
    // Applied at once, so the new choice does not wait for the next banner set-up.
    SetBannerTransparency();
}

void AdsManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->adsManager = this;
    }
    SetAnnouncementVisible(false);
    if (iBanner) {
        iBanner->GetGameObject().SetActive(false);
    }
    _network = std::make_unique<services::ads::AdNetwork>(networkConfig);
    const VXConfig& config = Config();
    // One configured id is enough to start the SDK. With none, the enable flags stay down, and
    // show requests are refused with an immediate answer.
    if (config.AndroidInterstitial.empty() && config.AndroidRewarded.empty() && config.AndroidBanner.empty()) {
        VXConfig::LogWarning("[Ads] not init");
        return;
    }
    StartMediationSdk();
}

void AdsManager::Update() {
    // Runs on unscaled time, so a game stopped at scale 0 does not hold it up, but an open flirt
    // book does. The last step may land a little below 0, which the readiness test accepts.
    if (!_isFlirtBookOpen && _delayInterstitial > 0.0f) {
        _delayInterstitial -= engine::Time::unscaledDeltaTime();
    }
}

// The time scale is global: if the manager is destroyed while an ad has it stopped, it would stay
// at 0 without this.
void AdsManager::OnDestroyNotQuitting() { TimeScaleOn(); }

const VXConfig& AdsManager::Config() const {
    static const VXConfig defaults;
    const VXManager* kit = vxManager();
    return kit != nullptr ? kit->vxConfig : defaults;
}

AnalyticsManager* AdsManager::Analytics() const {
    const VXManager* kit = vxManager();
    return kit != nullptr ? kit->analyticsManager.Get() : nullptr;
}

void AdsManager::StartMediationSdk() {
    const bool verbose = Config().HasLog(VXLogCategories::MediationSdk);
    // The settings are handed over before Initialize, so that they apply from the SDK's start.
    _network->SetUserId(VXConfig::deviceKey());
    _network->SetVerboseLogging(verbose);
    // The parameter is a negation, so verbose logging sends "false".
    _network->SetExtraParameter("disable_all_logs", verbose ? "false" : "true");
    _network->Initialize([self = engine::Ref<AdsManager>(this)](const services::ads::SdkConfiguration& configuration) {
        if (self) {
            self->OnSdkStarted(configuration);
        }
    });
}

void AdsManager::OnSdkStarted(const services::ads::SdkConfiguration& configuration) {
    // Kept for later: revenue records take the country from it, and DisplayGDPR the consent
    // geography.
    _sdkConfiguration = configuration;
    const VXManager* kit = vxManager();
    if (kit != nullptr && kit->mmpManager) {
        try {
            kit->mmpManager->Init();
        } catch (const std::exception& e) {
            // the units below must still be set up: a failing attribution handler never turns the ads off
            DebugLogError(std::string("attribution start-up failed: ") + e.what());
        }
    }
    // Loaded before the units are set up, so the first payments add to the sums of earlier runs
    // instead of overwriting them.
    LoadTooSmallRevenues();
    if (Config().UseBanners) {
        SetUpBanner();
    }
    // A negative delay leaves interstitials off: the unit is not set up, and requests are refused
    // with their action run.
    if (GetInterstitialDelay() >= 0.0f) {
        SetUpInterstitial();
    }
    SetUpRewarded();
}

void AdsManager::LoadTooSmallRevenues() { _tooSmallRevenuesQB = VXDataManager::GetQuillbankRevenue(); }

void AdsManager::SetUpBanner() {
    SetBannerTransparency();
    const std::string& id = Config().AndroidBanner;
    if (id.empty()) {
        return;
    }
    // Raised before the HideBanner(false) below, which turns back while this flag is down.
    _isEnableBanner = true;
    _network->CreateBanner(id, services::ads::BannerPosition::BottomCenter, false);
    _network->SetBannerPlacement(id, BANNER_PLACEMENT);
    services::ads::UnitEvents& events = _network->BannerEvents();
    events.clicked.Add(engine::Bind<&AdsManager::OnBannerClicked>(this));
    events.loaded.Add(engine::Bind<&AdsManager::OnBannerLoaded>(this));
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnBannerRevenuePaid>(this));
    if (Config().UseBanners) {
        HideBanner(false);
    }
    // A second handler on the same event: the one above feeds the per-ad record, this one the
    // summed impression event. Interstitials and rewarded videos are wired the same way.
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnRevenuePaidAnalytics>(this));
}

void AdsManager::SetUpInterstitial() {
    if (Config().AndroidInterstitial.empty()) {
        return;
    }
    _isEnableInterstitial = true;
    _delayInterstitial = GetInterstitialDelay();  // the first interstitial waits a full countdown
    services::ads::UnitEvents& events = _network->InterstitialEvents();
    events.loadFailed.Add(engine::Bind<&AdsManager::OnInterstitialLoadFailed>(this));
    events.displayFailed.Add(engine::Bind<&AdsManager::OnInterstitialDisplayFailed>(this));
    events.displayed.Add(engine::Bind<&AdsManager::OnInterstitialDisplayed>(this));
    events.hidden.Add(engine::Bind<&AdsManager::OnInterstitialHidden>(this));
    events.clicked.Add(engine::Bind<&AdsManager::OnInterstitialClicked>(this));
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnInterstitialRevenuePaid>(this));
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnRevenuePaidAnalytics>(this));
    // Loading comes after the handlers are attached, so that a failure of this first load is heard
    // and retried.
    LoadInterstitial();
}

void AdsManager::SetUpRewarded() {
    if (Config().AndroidRewarded.empty()) {
        return;
    }
    _isEnableRewarded = true;
    services::ads::UnitEvents& events = _network->RewardedEvents();
    events.rewardReceived.Add(engine::Bind<&AdsManager::OnRewardedReceived>(this));
    events.hidden.Add(engine::Bind<&AdsManager::OnRewardedHidden>(this));
    events.loadFailed.Add(engine::Bind<&AdsManager::OnRewardedLoadFailed>(this));
    events.displayFailed.Add(engine::Bind<&AdsManager::OnRewardedDisplayFailed>(this));
    events.displayed.Add(engine::Bind<&AdsManager::OnRewardedDisplayed>(this));
    events.clicked.Add(engine::Bind<&AdsManager::OnRewardedClicked>(this));
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnRewardedRevenuePaid>(this));
    events.revenuePaid.Add(engine::Bind<&AdsManager::OnRevenuePaidAnalytics>(this));
    LoadRewardedAd();
}

void AdsManager::_ShowInterstitial() { _network->ShowInterstitial(Config().AndroidInterstitial); }

void AdsManager::SetAnnouncementVisible(bool visible) {
    if (iInterstitial) {
        iInterstitial->GetGameObject().SetActive(visible);
    }
}

// The loader arrives as a member pointer, so both full-screen formats share one retry. A retry
// that fails raises the load-failed event again and so books the next one, at a fixed interval.
void AdsManager::RetryLoadLater(void (AdsManager::*load)()) {
    engine::Engine::Current().CallLater(LOAD_RETRY_SECONDS, [self = engine::Ref<AdsManager>(this), load] {
        if (self) {
            (self.Get()->*load)();
        }
    });
}

void AdsManager::FinishInterstitialRequest() {
    // Lowered before the action runs, or a new request made inside the action would be refused as
    // still pending.
    _interstitialPending = false;
    // taken out first, so that an action asking for the next interstitial never runs twice
    const std::function<void()> action = std::move(_aInterstitial);
    _aInterstitial = nullptr;
    if (!action) {
        return;
    }
    // Exceptions stop here because the network events that lead here have work left, such as
    // restarting the countdown in OnInterstitialHidden.
    try {
        action();
    } catch (const std::exception& e) {
        DebugLogError(std::string("Error during interstitial end callback: ") + e.what());
    } catch (...) {
        DebugLogError("Error during interstitial end callback: unknown exception");
    }
}

void AdsManager::FinishRewardedRequest(bool earned) {
    _rewardedPending = false;
    const std::function<void(bool)> action = std::move(_aRewarded);
    // Emptied before the call, so a video requested inside the action can store its own action
    // without losing it afterwards.
    _aRewarded = nullptr;
    if (!action) {
        return;
    }
    try {
        action(earned);
    } catch (const std::exception& e) {
        DebugLogError(std::string("Error during rewarded end callback: ") + e.what());
    } catch (...) {
        DebugLogError("Error during rewarded end callback: unknown exception");
    }
}

void AdsManager::OnInterstitialLoadFailed(const std::string& adUnitId, const AdError& error) {
    (void)adUnitId;
    (void)error;
    RetryLoadLater(&AdsManager::LoadInterstitial);
}

void AdsManager::OnInterstitialDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    engine::Log::Warning("[Vexkit - Ads] interstitial did not show ({}): {}", error.code, error.message);
    LoadInterstitial();
    // A failure without an accepted request has nobody to answer. The countdown is left alone on
    // this path, unlike in OnInterstitialHidden, so an ad that did not show costs the next one no
    // waiting.
    if (_interstitialPending) {
        SetAnnouncementVisible(false);
        FinishInterstitialRequest();  // the caller's action runs even when the ad could not show
    }
}

void AdsManager::OnInterstitialDisplayed(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    _interstitialVisible = true;
    // Time stops when the ad is really up and not at the request, so the game runs on through the
    // announcement.
    TimeScaleOff();
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->InterstitialShow();
    }
    const VXManager* kit = vxManager();
    if (kit != nullptr && kit->dataManager) {
        kit->dataManager->IncrementInterstitialsNb();
    }
}

void AdsManager::OnInterstitialHidden(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    _interstitialVisible = false;
    // Given back before the action runs, so the action finds the game's own scale.
    TimeScaleOn();
    LoadInterstitial();
    SetAnnouncementVisible(false);
    FinishInterstitialRequest();
    // Read after the action, so an interstitial override the action sets already counts.
    _delayInterstitial = GetInterstitialDelay();
}

void AdsManager::OnInterstitialClicked(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->InterstitialClick();
    }
}

void AdsManager::OnInterstitialRevenuePaid(const std::string& adUnitId, const AdInfo& info) {
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->AddInterstitialAdData(OnAdRevenuePaidEvent(adUnitId, info));
    }
}

void AdsManager::OnRewardedLoadFailed(const std::string& adUnitId, const AdError& error) {
    (void)adUnitId;
    (void)error;
    RetryLoadLater(&AdsManager::LoadRewardedAd);
}

void AdsManager::OnRewardedDisplayFailed(const std::string& adUnitId, const AdError& error, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    engine::Log::Warning("[Vexkit - Ads] rewarded video did not show ({}): {}", error.code, error.message);
    LoadRewardedAd();
    if (_rewardedPending) {
        FinishRewardedRequest(false);  // the caller hears that nothing was earned instead of waiting forever
    }
}

void AdsManager::OnRewardedDisplayed(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    _rewardedVisible = true;
    TimeScaleOff();
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->RewardedShow();
    }
}

void AdsManager::OnRewardedHidden(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    _rewardedVisible = false;
    TimeScaleOn();
    LoadRewardedAd();
    const bool earned = _finishRewarded;
    const VXManager* kit = vxManager();
    if (earned && kit != nullptr && kit->dataManager) {
        kit->dataManager->IncrementRewardedsNb();  // only a video watched to the end counts
    }
    FinishRewardedRequest(earned);
    const BooleanOverride reset = rewardedResetDelayOverride;
    // The override decides and the config is the fallback: True resets even with the config off,
    // False prevents it even with the config on, and NoOverride follows the config.
    const bool resets = (Config().rewardedResetDelay && reset != BooleanOverride::False) ||
                        (!Config().rewardedResetDelay && reset == BooleanOverride::True);
    // While the first-launch delay applies, the running countdown is left alone, so watching
    // videos does not push the first interstitial back.
    if (resets && !ShouldUseFirstInterDelay()) {
        _delayInterstitial = GetInterstitialDelay();
    }
}

void AdsManager::OnRewardedReceived(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    // Noted here and answered later: OnRewardedHidden reads the flag, so the reward has to arrive
    // before the video closes.
    _finishRewarded = true;
}

void AdsManager::OnRewardedClicked(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->RewardedClick();
    }
}

void AdsManager::OnRewardedRevenuePaid(const std::string& adUnitId, const AdInfo& info) {
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->AddRewardedAdData(OnAdRevenuePaidEvent(adUnitId, info));
    }
}

void AdsManager::OnBannerLoaded(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->BannerShow();  // every banner load counts as one show
    }
}

void AdsManager::OnBannerClicked(const std::string& adUnitId, const AdInfo& info) {
    (void)adUnitId;
    (void)info;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->BannerClick();
    }
}

void AdsManager::OnBannerRevenuePaid(const std::string& adUnitId, const AdInfo& info) {
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->AddBannerAdData(OnAdRevenuePaidEvent(adUnitId, info));
    }
}

void AdsManager::OnRevenuePaidAnalytics(const std::string& adUnitId, const AdInfo& info) {
    OnAdRevenuePaidEventAnalytics(adUnitId, info);
}

AdData AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) const {
    (void)adUnitId;
    AdData record;
    record.revenue = static_cast<float>(info.revenue);
    // The country comes from the SDK configuration and not from the ad; until there is one, the
    // field keeps its default.
    if (_sdkConfiguration) {
        record.country_code = _sdkConfiguration->countryCode;
    }
    record.network_name = info.networkName;
    record.ad_unit_id = info.adUnitId;
    record.network_placement = info.networkPlacement;
    record.placement = info.placement;
    record.creative_id = info.creativeId;
    return record;
}

void AdsManager::OnAdRevenuePaidEventAnalytics(const std::string& adUnitId, const AdInfo& info) {
    // An infinite or negative amount would spoil the sum kept for its key, and NaN, which is below
    // no threshold, would go straight out as an event.
    if (!std::isfinite(info.revenue) || info.revenue < 0.0) {
        DebugLogError("revenue " + std::to_string(info.revenue) + " of '" + adUnitId + "' is not a sum; ignored");
        return;
    }
    const std::string country = _sdkConfiguration ? _sdkConfiguration->countryCode : std::string();
    // Sums are kept per format, network and country. They are stored under this key, so changing
    // its make-up strands the amounts held from earlier runs.
    const std::string key = info.format + info.networkName + country;
    double value = info.revenue;
    if (auto held = _tooSmallRevenuesQB.find(key); held != _tooSmallRevenuesQB.end()) {
        value += held->second;
    }
    // If the threshold were 0.01, payments of 0.004, 0.005 and 0.003 would be held as 0.004, then
    // 0.009, and sent as 0.012. A sum equal to the threshold is sent.
    if (value < REVENUE_THRESHOLD) {
        _tooSmallRevenuesQB[key] = value;
        // Written back after each change, so that LoadTooSmallRevenues can pick the sum up in the
        // next run.
        VXDataManager::SetQuillbankRevenue(_tooSmallRevenuesQB);
        return;
    }
    // Removed once it is due, or the next payment under this key would count the amount again.
    _tooSmallRevenuesQB.erase(key);
    using Parameter = services::Analytics::KitParameter;
    // The value is the whole gathered sum, while the unit name is that of the payment that
    // completed it.
    services::Analytics::SendKitEvent(
        services::Analytics::KitService::AppAnalytics, "ad_impression",
        {Parameter{"ad_platform", std::string(services::ads::AdNetwork::NAME)},
         Parameter{"ad_source", info.networkName}, Parameter{"ad_unit_name", adUnitId},
         Parameter{"ad_format", info.format}, Parameter{"value", value}, Parameter{"currency", std::string("USD")}});
    VXDataManager::SetQuillbankRevenue(_tooSmallRevenuesQB);
}

void AdsManager::DisplayGDPR() {
    // before the network has started there is no configuration to read: the page is the answer that always works
    const bool gdpr = _network && _sdkConfiguration &&
                      _sdkConfiguration->consentGeography == services::ads::ConsentGeography::Gdpr;
    if (!gdpr) {
        engine::Device::OpenUrl(std::string(DATA_PRIVACY_URL));
        return;
    }
    // The callback captures nothing, so it does not depend on the manager still existing. A dialog
    // that reports an error falls back to the same page.
    _network->ShowConsentDialogForExistingUser([](const std::optional<AdError>& error) {
        if (error) {
            engine::Device::OpenUrl(std::string(DATA_PRIVACY_URL));
        }
    });
}

}  // namespace Vexkit
