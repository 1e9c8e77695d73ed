#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameModule.hpp"
#include "services/ads/AdNetworkConfig.hpp"
#include "services/ads/AdOverlay.hpp"
#include "services/ads/AdTypes.hpp"

namespace services::ads {

// Stand-in for the ads mediation network: units load after a delay and may fail to fill; a shown ad puts a
// full-screen panel over the game with a countdown and a close control; the banner is a strip. Every callback
// is raised on the main loop in a later frame than the call that caused it, never inside that call.
// It joins the engine's frame in the ads slot, after the tweens, and leaves it when it goes.
class AdNetwork : private engine::FrameModule {
public:
    static constexpr std::string_view NAME = "HouseMediation";

    explicit AdNetwork(AdNetworkConfig config);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Set-up.
    void SetUserId(std::string_view userId) { _userId = userId; }
    const std::string& GetUserId() const { return _userId; }
    void SetVerboseLogging(bool verbose) { _verbose = verbose; }
    bool IsVerboseLogging() const { return _verbose; }
    void SetExtraParameter(std::string_view key, std::string_view value);
    std::string GetExtraParameter(std::string_view key) const;  // "" when never set
    void Initialize(std::function<void(const SdkConfiguration&)> onStarted);
    bool IsInitialized() const { return _initialized; }

    // Full-screen units, by unit id.
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(AdFormat::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(AdFormat::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }

    // The banner: created once, loads at once and again every refresh period.
    void CreateBanner(const std::string& adUnitId, BannerPosition position, bool adaptive);
    void SetBannerPlacement(const std::string& adUnitId, std::string_view placement);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    UnitEvents& InterstitialEvents() { return _events[0]; }
    UnitEvents& RewardedEvents() { return _events[1]; }
    UnitEvents& BannerEvents() { return _events[2]; }

    // What the player sees and does.
    const Overlay& GetOverlay() const { return _overlay; }
    const AdOverlay* GetOverlayView() const { return _view.get(); }  // null without an engine
    bool TapClose();          // false while the close control is not there
    void TapAdvertisement();  // a click on the shown ad
    const Banner& GetBanner() const { return _banner; }
    void TapBanner();

    // The consent service: a modal dialog over the game asking a user of the consent region. The answer comes
    // to onDone in a later frame: no error once the player answered, an error when the dialog could not show.
    using ConsentDone = std::function<void(const std::optional<AdError>&)>;
    void ShowConsentDialogForExistingUser(ConsentDone onDone);
    void TapConsent(bool accepted);        // the dialog's two buttons
    std::optional<bool> GetConsentAnswer() const { return _consentAnswer; }  // the player's last answer
    int GetConsentDialogCount() const { return _consentDialogs; }              // dialogs asked for
    // The mediation debugger: a panel listing the units and their states, over everything until closed.
    void ShowMediationDebugger();
    void CloseMediationDebugger();
    const NetworkPanels& GetPanels() const { return _panels; }

    // Scripting for tests: the next loads of a format take these outcomes, in order, before the fill rate.
    void ScriptLoads(AdFormat format, std::vector<LoadOutcome> outcomes);
    void ScriptDisplayFailure(AdFormat format);  // the next show of that format fails to display
    void ScriptConsentFailure();                  // the next consent dialog fails to show
    void SetFillRate(float fillRate);            // 0..1
    const AdNetworkConfig& GetConfig() const { return _config; }
    size_t PendingCallbackCount() const { return _pending.size(); }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
    };
    struct Pending {
        double dueRealSeconds = 0.0;
        int64_t postedFrame = 0;
        std::function<void()> deliver;
    };

    static size_t IndexOf(AdFormat format) { return static_cast<size_t>(format); }
    UnitEvents& EventsOf(AdFormat format) { return _events[IndexOf(format)]; }
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void FinishLoad(AdFormat format, const std::string& adUnitId, bool filled);
    void ScheduleBannerRefresh();
    bool DrawFill(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId, const std::string& placement, double revenue);
    void Close();
    void Post(double delaySeconds, std::function<void()> deliver);
    void RunPhase(engine::Phase phase) override;  // the overlay's countdown, then the due callbacks
    void AdvanceOverlay(float deltaSeconds);
    void DeliverDue();
    void Trace(std::string_view what) const;
    std::string DescribeUnits() const;

    AdNetworkConfig _config;
    engine::ModuleRegistration _frame;  // the engine's frames drive the callbacks
    std::string _userId;
    bool _verbose = false;
    std::map<std::string, std::string, std::less<>> _extraParameters;
    bool _initialized = false;
    bool _starting = false;
    UnitEvents _events[3];
    std::map<std::string, Unit, std::less<>> _units;
    std::deque<LoadOutcome> _scripted[3];
    bool _scriptedDisplayFailure[3] = {false, false, false};
    uint64_t _fillState = 0;  // generator of fill draws
    Overlay _overlay;
    AdInfo _overlayInfo;
    int64_t _overlayShownFrame = 0;
    bool _overlayPlayedThrough = false;
    Banner _banner;
    NetworkPanels _panels;
    ConsentDone _consentDone;
    std::optional<bool> _consentAnswer;
    int _consentDialogs = 0;
    bool _scriptedConsentFailure = false;
    bool _bannerRefreshQueued = false;
    int _creativeSerial = 0;
    std::vector<Pending> _pending;
    std::unique_ptr<AdOverlay> _view;  // last: it goes first, before the state its controls reach
};

}  // namespace services::ads
