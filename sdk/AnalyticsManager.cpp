/*
 * Collects events, played games and ad records in the session held by _appData and sends it as
 * JSON when the app pauses or quits. Start fills the device and game fields and opens the first
 * session; game starts, events and ad records reach theirs through GetSession, which opens one on
 * demand. Update sorts frame times into load, ad and no-ad totals, which are not reset between
 * sessions, so a later report carries the totals of the run so far. SessionEnd completes the
 * session, posts it and drops it, and a return from the background opens the next.
 */
#include "sdk/AnalyticsManager.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "sdk/ABTestingManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsJson.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/Mmp/MmpVendorManager.hpp"
#include "sdk/RequestManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"

namespace {

constexpr std::string_view SUBPLATFORM = "GooglePlay";  // the store the build is made for
// Valid ids run from 0 to one below this, so 63 is the last.
constexpr int32_t CUSTOM_EVENT_COUNT = 64;

// Nearest integer, halves to even.
int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// No frames or no time gives 0 rather than a division by zero. 125 frames in 2 seconds are 62.5,
// which rounds to the even 62.
int32_t Rate(int32_t frames, double seconds) {
    if (frames == 0 || seconds == 0.0) {
        return 0;
    }
    return RoundHalfEven(static_cast<float>(frames) / static_cast<float>(seconds));
}

// Changes the ASCII letters alone, whatever the locale; other bytes pass through as they are.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// One step of the SplitMix64 generator. The state is advanced through the reference, so two calls
// in a row give different numbers and the same seed repeats the same sequence.
uint64_t Mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void AnalyticsManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->analyticsManager = this;
    }
}

void AnalyticsManager::Start() {
    // Comes before SessionStart because it seeds the generator from which a new session draws its
    // key.
    BuildAppData();
    SessionStart();
    // From here on OnApplicationPause reacts; a pause reported earlier is ignored.
    _onStart = true;
}

void AnalyticsManager::Update() {
    // Unscaled time, so a slowed or stopped game clock doesn't distort the frame figures.
    const double dt = engine::Time::unscaledDeltaTime();
    if (std::exchange(_returning, false)) {
        return;  // the background span, in whichever figure it would have landed
    }
    // The first TIME_LOAD_NB counted frames feed the load time alone; the eleventh is the first to
    // enter the ad or no-ad totals.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += dt;
        ++_timeNb;
        return;
    }
    const VXManager* kit = vxManager();
    if (kit != nullptr && kit->adsManager && kit->adsManager->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += dt;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += dt;
        ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!_onStart) {
        return;
    }
    if (paused) {
        SessionEnd();
    } else {
        SessionStart();
        _returning = true;
    }
}

void AnalyticsManager::OnQuit() {
    // The base sets isQuitting. If a pause has already ended the session, SessionEnd finds none
    // and nothing is sent twice.
    BaseManager::OnQuit();
    SessionEnd();
}

void AnalyticsManager::BuildAppData() {
    const engine::Device::Info& device = engine::Device::Get();
    _appData.device_key = engine::Device::UniqueIdentifier();
    _appData.device_platform = static_cast<int32_t>(e_Platforms::Android);
    _appData.device_advertising_id = VXDataManager::GetAdvertisingId();
    _appData.device_model = device.deviceModel;
    _appData.device_os_version = device.operatingSystem;
    _appData.device_memory_size = device.systemMemoryMegabytes;
    _appData.device_processor_count = device.processorCount;
    _appData.device_processor_frequency = device.processorFrequencyMegahertz;
    _appData.device_processor_type = device.processorType;
    VXManager* kit = vxManager();
    if (kit != nullptr) {
        _appData.game_key = kit->vxConfig.gameVxId;
        if (kit->abTestingManager) {
            _appData.game_ab_testing = kit->abTestingManager->GetPlayerSample();
        }
    }
    _appData.game_version = device.applicationVersion;
    _appData.sdk_version = std::string(VXConfig::VERSION);
    // session keys differ between devices and between the sessions of one device
    _guidState = std::hash<std::string>{}(*_appData.device_key) ^
                 (static_cast<uint64_t>(VXDataManager::GetPlayerLaunchCount()) << 32);
}

void AnalyticsManager::OnGameStarted(int32_t level) {
    SessionData& session = GetSession();
    // A game still open when another starts gets its playtime here but keeps the status START.
    if (_gameIndex >= 0 && static_cast<size_t>(_gameIndex) < session.games.size()) {
        session.games[static_cast<size_t>(_gameIndex)].playtime = GetPlaytime(_gamePlaytime);
    }
    session.games.push_back(GameData{level, "{}", "START", 0});
    _gameIndex = static_cast<int32_t>(session.games.size()) - 1;
    _gamePlaytime = engine::Time::time();
    // Counts games started and not finished, since OnGameFinished takes one off again: three
    // starts, one win and one loss leave 1 here, 1 win and 1 loss.
    ++session.nb_start;
    Changed();
}

void AnalyticsManager::OnGameFinished(bool levelComplete, std::string data) {
    // Without an open game there is nothing to finish, so a second call for the same game, or one
    // for a game begun in an earlier session, changes nothing.
    if (_gameIndex < 0 || !_appData.session || static_cast<size_t>(_gameIndex) >= _appData.session->games.size()) {
        return;
    }
    SessionData& session = *_appData.session;
    GameData& game = session.games[static_cast<size_t>(_gameIndex)];
    game.data = std::move(data);
    game.playtime = GetPlaytime(_gamePlaytime);
    --session.nb_start;
    if (levelComplete) {
        game.status = "WIN";
        ++session.nb_win;
    } else {
        game.status = "LOSE";
        ++session.nb_lose;
    }
    _gameIndex = -1;
    Changed();
}

// Counts for the same name add up within one session and begin anew in the next.
void AnalyticsManager::AddEvent(std::string_view name, int32_t count) {
    GetSession().events[std::string(name)] += count;
    Changed();
}

void AnalyticsManager::AddCustomEvent(int32_t id, int32_t count) {
    if (id < 0 || id >= CUSTOM_EVENT_COUNT) {
        engine::Log::Error("[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please "
                           "have it between 0 and 63 included");
        return;
    }
    AddEvent("custom_event_" + std::to_string(id), count);
}

// Like the three methods below, it opens a session if none is open, so a record that arrives
// between two sessions starts the next one.
void AnalyticsManager::AddInterstitialAdData(AdData record) {
    GetSession().ads_interstitial.push_back(std::move(record));
    Changed();
}

void AnalyticsManager::AddRewardedAdData(AdData record) {
    GetSession().ads_rewarded.push_back(std::move(record));
    Changed();
}

void AnalyticsManager::AddBannerAdData(AdData record) {
    GetSession().ads_banner.push_back(std::move(record));
    Changed();
}

void AnalyticsManager::AddInappAdAdData(AdData record) {
    GetSession().ads_inapp.push_back(std::move(record));
    Changed();
}

// The returned reference is good until SessionEnd drops the session, so callers should fetch it
// anew rather than keep it.
SessionData& AnalyticsManager::GetSession() {
    if (!_appData.session) {
        _appData.session = std::make_unique<SessionData>();
        SessionData& session = *_appData.session;
        // The start of the session's playtime, taken at creation along with the fields that stay
        // fixed for its whole life.
        _sessionPlaytime = engine::Time::time();
        session.key = CreateGUIDV4();
        session.bundleID = engine::Device::Get().applicationIdentifier;
        session.mmp = GetMMP();
        session.mediation = Upper(std::string(services::ads::AdNetwork::NAME));
        session.installerName = engine::Device::Get().installerName;
        session.subplatform = std::string(SUBPLATFORM);
    }
    SessionData& session = *_appData.session;
    const VXManager* kit = vxManager();
    const MmpManager* mmp = kit != nullptr ? kit->mmpManager.Get() : nullptr;
    const auto* vendor = mmp != nullptr && kit->vxConfig.MmpVendorEnabled
                             ? static_cast<const MmpVendorManager*>(mmp->mmpVendorManager.Get())
                             : nullptr;
    // Taken again on every call, so the session carries what the adapter holds by then; it is left
    // out when the vendor is disabled or has no manager.
    session.vendor = vendor != nullptr ? std::optional<MmpVendorData>(vendor->vendorData) : std::nullopt;
    return session;
}

void AnalyticsManager::SessionStart() {
    // A session already opened by an early event is kept, with its key and its start time.
    if (!_appData.session) {
        GetSession();
    }
}

void AnalyticsManager::SessionEnd() {
    if (!_appData.session) {
        return;
    }
    // Goes through GetSession rather than the pointer to refresh the vendor record before the
    // report is written.
    SessionData& session = GetSession();
    // Read again because the identifier may have changed since BuildAppData.
    _appData.device_advertising_id = VXDataManager::GetAdvertisingId();
    const VXManager* kit = vxManager();
    session.is_first = kit != nullptr && kit->IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = false;
    session.consent_flow_status = 0;
    session.playtime = GetPlaytime(_sessionPlaytime);
    session.time_load = RoundHalfEven(_timeLoad);
    session.time_ads = RoundHalfEven(_fpsAdsTime);
    session.time_no_ads = RoundHalfEven(_fpsNoAdsTime);
    session.fps = GetFps();
    session.fps_ads = GetFpsAds();
    session.fps_no_ads = GetFpsNoAds();
    session.app_tracking_status = kit != nullptr && kit->adsManager ? kit->adsManager->GetAppTrackingStatus() : "";
    // the list is often empty: a session without games has no open entry to close
    if (!session.games.empty() && session.games.back().playtime == 0) {
        session.games.back().playtime = GetPlaytime(_gamePlaytime);
    }
    if (kit != nullptr && kit->requestManager) {
        // The JSON is written from _appData, so this has to come before the session is dropped
        // below.
        kit->requestManager->SendPost(GetUrlEmpty("session"), GetAppJson(), nullptr);
    } else {
        engine::Log::Warning("[Vexkit] no RequestManager on the kit: the session report is not sent");
    }
    _appData.session = nullptr;
    // The index pointed into the dropped session's list; left as it was, it could match a game of
    // the next session.
    _gameIndex = -1;
}

// Adds frames and times before dividing, so longer spans weigh more: 600 frames in 10 seconds
// without ads and 60 in 2 seconds with ads give 660 / 12 = 55, not the mean of 60 and 30.
int32_t AnalyticsManager::GetFps() const { return Rate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime); }

int32_t AnalyticsManager::GetFpsNoAds() const { return Rate(_fpsNoAdsNb, _fpsNoAdsTime); }

int32_t AnalyticsManager::GetFpsAds() const { return Rate(_fpsAdsNb, _fpsAdsTime); }

std::string AnalyticsManager::GetMMP() const {
    const VXManager* kit = vxManager();
    if (kit == nullptr || !kit->vxConfig.MmpVendorEnabled) {
        return "";
    }
    return Upper(std::string(services::attribution::AttributionSdk::VENDOR_NAME));
}

int32_t AnalyticsManager::GetPlaytime(double start) const {
    // Fractions of a millisecond are cut off: a start at 30.0 and a clock at 42.5 give 12500.
    return static_cast<int32_t>((engine::Time::time() - start) * 1000.0);
}

std::string AnalyticsManager::GetSessionJson() {
    // Opens a session if there is none, unlike GetAppJson, which writes _appData as it stands.
    return AnalyticsJson::Session(GetSession(), MmpVendorManager::VendorName()).Dump();
}

std::string AnalyticsManager::GetAppJson() { return AnalyticsJson::Write(_appData, MmpVendorManager::VendorName()); }

std::string AnalyticsManager::GetUrlEmpty(std::string_view path) const {
    return Vexkit::RequestManager::GetUrlEmptyStatic("analytics/" + std::string(path));
}

// The first number fills the groups of 8, 4 and 4 digits, the second those of 4 and 12. Each mask
// clears the bits that the OR then sets: a leading F in the second number becomes 3 and then B, so
// the fourth group begins with 8, 9, a or b.
std::string AnalyticsManager::CreateGUIDV4() {
    const uint64_t high = (Mix(_guidState) & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    const uint64_t low = (Mix(_guidState) & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;   // the RFC variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFFu, high & 0xFFFFu,
                       low >> 48, low & 0xFFFFFFFFFFFFULL);
}

void AnalyticsManager::Changed() {
    // Decided at compile time: with SHOW_DEBUG false the session's JSON is not even built, so
    // calling this after each change costs nothing.
    if constexpr (SHOW_DEBUG) {
        engine::Log::Info("DebugSession {}", GetSessionJson());
    }
}
