/*
 * Simulates an advertising network in the process: fills come from scripts or a seeded generator,
 * and delays, revenue and durations from the configuration. A unit goes from Idle through Loading
 * to Ready, and back to Idle when it is shown. The public calls do not run callbacks themselves:
 * Post queues them, and RunPhase, which the engine calls after the constructor has joined it,
 * delivers them on a later frame. Each phase moves the overlay's clock, delivers what is due and
 * then refreshes the view from the shared state.
 */
#include "services/ads/AdNetwork.hpp"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace services::ads {
namespace {

// splitmix64: small, and the same on every platform, so scripted runs repeat exactly
uint64_t NextState(uint64_t& state) {
    // The caller's state only advances by a constant; the shifts and multiplications mix a copy of
    // it. The arithmetic is unsigned, so its wrap-around is well defined.
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

AdNetwork::AdNetwork(AdNetworkConfig config) : _config(std::move(config)) {
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    _fillState = static_cast<uint64_t>(static_cast<uint32_t>(_config.seed));
    if (engine::Engine* current = engine::Engine::TryCurrent()) {
        _frame = current->Join(engine::Module::Ads, *this);
        // The view's controls call the same Tap methods that code can call directly, so both ways
        // follow the same checks.
        _view = std::make_unique<AdOverlay>(AdOverlay::Controls{
            [this] { TapClose(); }, [this] { TapAdvertisement(); }, [this] { TapBanner(); },
            [this] { TapConsent(true); }, [this] { TapConsent(false); }, [this] { CloseMediationDebugger(); }});
    } else {
        engine::Log::Error("AdNetwork: no engine runs; no callback will ever arrive");
    }
}

AdNetwork::~AdNetwork() = default;

void AdNetwork::SetExtraParameter(std::string_view key, std::string_view value) {
    _extraParameters.insert_or_assign(std::string(key), std::string(value));
}

std::string AdNetwork::GetExtraParameter(std::string_view key) const {
    auto it = _extraParameters.find(key);
    return it != _extraParameters.end() ? it->second : std::string();
}

void AdNetwork::Initialize(std::function<void(const SdkConfiguration&)> onStarted) {
    // _starting covers the start delay and _initialized the time after it. The callback of a
    // refused call is dropped, not queued.
    if (_initialized || _starting) {
        engine::Log::Warning("AdNetwork: Initialize called again; the network starts once");
        return;
    }
    _starting = true;
    Trace("starting");
    Post(_config.startDelaySeconds, [this, onStarted = std::move(onStarted)] {
        _starting = false;
        // Set only when the delay has passed: until then Load answers NOT_INITIALIZED and IsReady
        // is false.
        _initialized = true;
        Trace("started");
        if (onStarted) {
            onStarted(SdkConfiguration{_config.countryCode, _config.GetConsentGeography()});
        }
    });
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position, bool adaptive) {
    // There is one banner at a time: a new one replaces the last and starts hidden and not loaded,
    // with an empty placement.
    _banner = Banner{adUnitId, "", position, adaptive, false, false};
    // Set to Idle, as Load returns early for a unit in any other state.
    _units[adUnitId] = Unit{AdFormat::Banner, UnitState::Idle};
    Load(AdFormat::Banner, adUnitId);
}

void AdNetwork::SetBannerPlacement(const std::string& adUnitId, std::string_view placement) {
    if (_banner.adUnitId == adUnitId) {
        _banner.placement = placement;
    }
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    if (_banner.adUnitId == adUnitId) {
        _banner.shown = true;
    }
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    if (_banner.adUnitId == adUnitId) {
        _banner.shown = false;
    }
}

bool AdNetwork::TapClose() {
    if (!_overlay.visible || !_overlay.closeAvailable) {
        return false;
    }
    Close();
    return true;
}

void AdNetwork::TapAdvertisement() {
    if (!_overlay.visible) {
        return;
    }
    const AdFormat format = _overlay.format;
    // The id and info are captured as copies, because another ad may have replaced _overlay by the
    // time the click is delivered.
    Post(0.0, [this, format, id = _overlay.adUnitId, info = _overlayInfo] { EventsOf(format).clicked.Invoke(id, info); });
}

void AdNetwork::TapBanner() {
    if (!_banner.shown || !_banner.loaded) {
        return;
    }
    AdInfo info = MakeInfo(AdFormat::Banner, _banner.adUnitId, _banner.placement, 0.0);
    Post(0.0, [this, id = _banner.adUnitId, info] { BannerEvents().clicked.Invoke(id, info); });
}

void AdNetwork::ShowConsentDialogForExistingUser(ConsentDone onDone) {
    ++_consentDialogs;
    // The open dialog keeps its own callback; only the new request fails. This test comes first,
    // so such a request does not use up a scripted failure.
    if (_panels.consentShown) {
        Post(0.0, [onDone = std::move(onDone)] {
            if (onDone) {
                onDone(AdError{CONSENT_FAILED, "the consent dialog is already on screen"});
            }
        });
        return;
    }
    // The exchange makes the scripted failure work once; the next request shows the dialog.
    if (std::exchange(_scriptedConsentFailure, false)) {
        Post(0.0, [onDone = std::move(onDone)] {
            if (onDone) {
                onDone(AdError{CONSENT_FAILED, "the consent dialog could not be shown"});
            }
        });
        return;
    }
    Trace("showing the consent dialog");
    _panels.consentShown = true;
    _consentDone = std::move(onDone);
}

void AdNetwork::TapConsent(bool accepted) {
    if (!_panels.consentShown) {
        return;
    }
    _panels.consentShown = false;
    _consentAnswer = accepted;
    Trace(accepted ? "consent given" : "consent refused");
    // The exchange empties _consentDone, so one answer is reported once and the callback may ask
    // for a new dialog. Acceptance and refusal both report no error; the choice itself is in
    // _consentAnswer.
    Post(0.0, [onDone = std::exchange(_consentDone, nullptr)] {
        if (onDone) {
            onDone(std::nullopt);
        }
    });
}

void AdNetwork::ShowMediationDebugger() {
    _panels.debuggerShown = true;
    _panels.debuggerText = DescribeUnits();
}

void AdNetwork::CloseMediationDebugger() { _panels.debuggerShown = false; }

void AdNetwork::ScriptConsentFailure() { _scriptedConsentFailure = true; }

std::string AdNetwork::DescribeUnits() const {
    std::string text = fmt::format("{} {}\nuser {}\n", NAME, _initialized ? "started" : "not started", _userId);
    for (const auto& [id, unit] : _units) {
        const char* state = unit.state == UnitState::Ready ? "ready" : unit.state == UnitState::Loading ? "loading" : "idle";
        text += fmt::format("{} {}: {}\n", FormatLabel(unit.format), id, state);
    }
    return text;
}

void AdNetwork::ScriptLoads(AdFormat format, std::vector<LoadOutcome> outcomes) {
    for (const LoadOutcome outcome : outcomes) {
        _scripted[IndexOf(format)].push_back(outcome);
    }
}

void AdNetwork::ScriptDisplayFailure(AdFormat format) { _scriptedDisplayFailure[IndexOf(format)] = true; }

// Held within [0, 1]: 1.5 becomes 1 and -0.2 becomes 0. As draws lie in [0, 1), a rate of 0 never
// fills and a rate of 1 fills on every unscripted draw.
void AdNetwork::SetFillRate(float fillRate) { _config.fillRate = fillRate < 0.0f ? 0.0f : (fillRate > 1.0f ? 1.0f : fillRate); }

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!_initialized) {
        Post(0.0, [this, format, adUnitId] {
            EventsOf(format).loadFailed.Invoke(adUnitId, AdError{NOT_INITIALIZED, "the network has not started"});
        });
        return;
    }
    Unit& unit = _units[adUnitId];
    unit.format = format;
    if (unit.state != UnitState::Idle) {
        return;  // already loading or loaded: the pending answer stands
    }
    unit.state = UnitState::Loading;
    // Drawn at the request, not at the answer, so scripted outcomes pair with loads in request
    // order and a later SetFillRate leaves a pending load alone.
    const bool filled = DrawFill(format);
    Trace(fmt::format("loading {} '{}'", FormatLabel(format), adUnitId));
    Post(_config.loadDelaySeconds, [this, format, adUnitId, filled] { FinishLoad(format, adUnitId, filled); });
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return _initialized && it != _units.end() && it->second.format == format && it->second.state == UnitState::Ready;
}

void AdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info = MakeInfo(format, adUnitId, placement, 0.0);
    // The helper captures by reference because it runs only inside Show; the callback it posts
    // outlives the call and takes copies.
    const auto fail = [this, format, &adUnitId, &info](int code, const char* message) {
        Post(0.0, [this, format, adUnitId, info, error = AdError{code, message}] {
            EventsOf(format).displayFailed.Invoke(adUnitId, error, info);
        });
    };
    // The order of the checks decides what a failure costs. Without a loaded ad, or with another
    // one on screen, the unit and a scripted failure stay as they were; the scripted failure
    // itself uses up the loaded ad.
    if (!IsReady(format, adUnitId)) {
        fail(NOT_READY, "no ad is loaded");
        return;
    }
    if (_overlay.visible) {
        fail(ANOTHER_AD_SHOWING, "another ad is on screen");
        return;
    }
    if (std::exchange(_scriptedDisplayFailure[IndexOf(format)], false)) {
        _units[adUnitId].state = UnitState::Idle;
        fail(DISPLAY_FAILED, "the ad could not be shown");
        return;
    }
    _units[adUnitId].state = UnitState::Idle;  // an ad is shown once
    const bool rewarded = format == AdFormat::Rewarded;
    const float seconds = rewarded ? _config.rewardedSeconds : _config.interstitialSeconds;
    const float closeAfter = rewarded ? _config.rewardedCloseAfterSeconds : _config.interstitialCloseAfterSeconds;
    // The countdown starts at the ad's full length. A close delay of zero or less makes the close
    // button available from the start.
    _overlay = Overlay{true, format, adUnitId, seconds, closeAfter <= 0.0f, false};
    _overlayInfo = info;
    // Remembered so that RunPhase does not charge the ad with the time of the frame in which it
    // appeared.
    _overlayShownFrame = engine::Time::frameCount();
    _overlayPlayedThrough = false;
    Trace(fmt::format("showing {} '{}'", FormatLabel(format), adUnitId));
    const AdInfo paid = MakeInfo(format, adUnitId, placement, rewarded ? _config.rewardedRevenue : _config.interstitialRevenue);
    // Posted before the revenue with the same due time; delivery keeps the queue's order, so
    // listeners hear of the display first.
    Post(0.0, [this, format, adUnitId, info] { EventsOf(format).displayed.Invoke(adUnitId, info); });
    Post(0.0, [this, format, adUnitId, paid] { EventsOf(format).revenuePaid.Invoke(adUnitId, paid); });
}

void AdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId, bool filled) {
    auto it = _units.find(adUnitId);
    // An answer counts only while its unit is still Loading; otherwise it is dropped with no
    // callback.
    if (it == _units.end() || it->second.state != UnitState::Loading) {
        return;
    }
    it->second.state = filled ? UnitState::Ready : UnitState::Idle;
    Trace(fmt::format("{} '{}' {}", FormatLabel(format), adUnitId, filled ? "loaded" : "did not fill"));
    UnitEvents& events = EventsOf(format);
    if (!filled) {
        events.loadFailed.Invoke(adUnitId, AdError{NO_FILL, "No fill"});
    } else {
        events.loaded.Invoke(adUnitId, MakeInfo(format, adUnitId, "", 0.0));
    }
    // Only the current banner goes on to revenue and refresh; other formats, and a banner since
    // replaced by one with another id, end here.
    if (format != AdFormat::Banner || adUnitId != _banner.adUnitId) {
        return;
    }
    // Once loaded, a banner stays so: a refresh that does not fill leaves it on screen. Revenue is
    // paid for a filled load while the banner is shown.
    _banner.loaded = _banner.loaded || filled;
    if (filled && _banner.shown) {
        events.revenuePaid.Invoke(adUnitId, MakeInfo(format, adUnitId, _banner.placement, _config.bannerRevenue));
    }
    // Reached after a failed load too, so an unfilled banner is tried again at the next interval.
    ScheduleBannerRefresh();
}

void AdNetwork::ScheduleBannerRefresh() {
    // A refresh time of zero or less turns refreshing off, and the flag allows one queued refresh
    // at a time; without it, each finished load could add another chain of refreshes.
    if (_config.bannerRefreshSeconds <= 0.0f || _bannerRefreshQueued) {
        return;
    }
    _bannerRefreshQueued = true;
    Post(_config.bannerRefreshSeconds, [this] {
        _bannerRefreshQueued = false;
        auto it = _units.find(_banner.adUnitId);
        if (it != _units.end() && it->second.state == UnitState::Ready) {
            // A Ready unit has to go back to Idle, or Load would return at once and the refresh
            // chain would stop.
            it->second.state = UnitState::Idle;
        }
        Load(AdFormat::Banner, _banner.adUnitId);
    });
}

bool AdNetwork::DrawFill(AdFormat format) {
    std::deque<LoadOutcome>& scripted = _scripted[IndexOf(format)];
    // Scripted outcomes go first, oldest first, and leave the generator's state alone, so they do
    // not shift the random draws that follow.
    if (!scripted.empty()) {
        const LoadOutcome outcome = scripted.front();
        scripted.pop_front();
        return outcome == LoadOutcome::Fill;
    }
    // The shift leaves 24 bits, which a float holds exactly, and 16777216 is 2 to the 24th. A
    // value of 8388608 gives 0.5, which fills at a rate of 0.6 but not at 0.5.
    const float draw = static_cast<float>(NextState(_fillState) >> 40) / 16777216.0f;  // [0, 1)
    return draw < _config.fillRate;
}

AdInfo AdNetwork::MakeInfo(AdFormat format, const std::string& adUnitId, const std::string& placement, double revenue) {
    const std::string label(FormatLabel(format));
    // Each call raises the serial, so two infos for the same unit carry different creative ids.
    return AdInfo{adUnitId, label, _config.networkName, _config.networkName + "-" + label, placement,
                  fmt::format("{}-{}", label, ++_creativeSerial), revenue};
}

void AdNetwork::Close() {
    if (!_overlay.visible) {
        return;
    }
    // Only the flags are cleared; the format, the id and the info stay for the trace and the
    // hidden event.
    _overlay.visible = false;
    _overlay.closeAvailable = false;
    Trace(fmt::format("closed {} '{}'", FormatLabel(_overlay.format), _overlay.adUnitId));
    Post(0.0, [this, format = _overlay.format, id = _overlay.adUnitId, info = _overlayInfo] {
        EventsOf(format).hidden.Invoke(id, info);
    });
}

void AdNetwork::Post(double delaySeconds, std::function<void()> deliver) {
    // The posting frame is kept beside the due time, so even a delay of 0 waits for a later frame
    // and the caller has returned before its callback runs.
    _pending.push_back({engine::Time::unscaledTime() + delaySeconds, engine::Time::frameCount(), std::move(deliver)});
}

void AdNetwork::RunPhase(engine::Phase /*phase*/) {
    if (_overlay.visible && _overlayShownFrame != engine::Time::frameCount()) {
        AdvanceOverlay(engine::Time::unscaledDeltaTime());
    }
    // Runs after the overlay has advanced; events posted in that step wait for a later frame, like
    // any other.
    DeliverDue();
    if (_panels.debuggerShown) {
        _panels.debuggerText = DescribeUnits();
    }
    if (_view) {
        _view->Refresh(_overlay, _banner, _panels);
    }
}

void AdNetwork::AdvanceOverlay(float deltaSeconds) {
    const bool rewarded = _overlay.format == AdFormat::Rewarded;
    const float seconds = rewarded ? _config.rewardedSeconds : _config.interstitialSeconds;
    const float closeAfter = rewarded ? _config.rewardedCloseAfterSeconds : _config.interstitialCloseAfterSeconds;
    _overlay.secondsLeft -= deltaSeconds;
    // The difference is the time played: for a 30 second ad that may close after 5, the button
    // appears once 25 seconds are left.
    if (seconds - _overlay.secondsLeft >= closeAfter) {
        _overlay.closeAvailable = true;
    }
    // The flag lets this block run once per ad, so the reward is posted once although secondsLeft
    // goes on falling below zero.
    if (!_overlayPlayedThrough && _overlay.secondsLeft <= 0.0f) {
        _overlayPlayedThrough = true;
        _overlay.closeAvailable = true;
        if (rewarded) {
            _overlay.rewardEarned = true;
            Post(0.0, [this, id = _overlay.adUnitId, info = _overlayInfo] { RewardedEvents().rewardReceived.Invoke(id, info); });
        }
    }
    // Below zero, secondsLeft counts the time since the end: with an automatic close after 2
    // seconds, the ad closes at -2. A negative setting turns this off. The reward is already
    // queued by now, so it arrives before the hidden event.
    if (_overlayPlayedThrough && _config.autoCloseAfterSeconds >= 0.0f &&
        -_overlay.secondsLeft >= _config.autoCloseAfterSeconds) {
        Close();
    }
}

void AdNetwork::DeliverDue() {
    const double now = engine::Time::unscaledTime();
    const int64_t frame = engine::Time::frameCount();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    // Splits the queue without reordering it: callbacks due in the same phase run in the order
    // they were posted, not by due time.
    for (Pending& p : _pending) {
        (p.postedFrame < frame && p.dueRealSeconds <= now ? due : waiting).push_back(std::move(p));
    }
    _pending = std::move(waiting);  // callbacks may post again: those wait for a later frame
    for (Pending& p : due) {
        // Caught for each callback, so one that throws a standard exception does not keep the rest
        // of the batch from running.
        try {
            p.deliver();
        } catch (const std::exception& e) {
            engine::Log::Error("AdNetwork: a callback failed: {}", e.what());
        }
    }
}

void AdNetwork::Trace(std::string_view what) const {
    if (_verbose) {
        engine::Log::Debug("[AdNetwork] {}", what);
    }
}

}  // namespace services::ads
