/*
 * Reads and writes the kit's persisted values through a static key-value store, and turns some
 * counter steps into milestone events that go out once. Most getters and setters pass straight to
 * the store, with a default for a missing key; the Increment methods for launches, games and ads
 * read the count, add one, write it back and return it. Watched ads and won levels go on to
 * CheckMmpEvent, which keeps one stored flag per event name. OnCreate writes the first-run time,
 * from which GetDiffTimestamp later measures.
 */
#include "sdk/VXDataManager.hpp"

#include <algorithm>

#include <chrono>

#include "engine/Log.hpp"
#include "sdk/Abstracts/ADataManager.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"

namespace {
using Store = Orvexa::ADataManager;

// 32-bit wrap-around, as the store's integers are 32-bit signed
int32_t Next(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) + 1U); }

// One flag per event name: "10_interstitials_watched" is stored under
// "MMP_EVENT_10_interstitials_watched".
std::string MmpKey(std::string_view name) { return std::string(VXDataManager::MMP_EVENT) + std::string(name); }

void LogAppAnalyticsEvent(std::string_view name) {
    services::Analytics::SendKitEvent(services::Analytics::KitService::AppAnalytics, name);
}
}  // namespace

void VXDataManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->dataManager = this;
    }
    // Written only when absent, so later launches keep the time of the first run; a rewrite here
    // would restart GetDiffTimestamp from zero at each launch.
    if (!Store::HasKey(TIMESTAMP)) {
        Store::SetInt(TIMESTAMP, GetTimestamp());
    }
}

int32_t VXDataManager::GetTimestamp() const {
    const int64_t milliseconds =
        unixMillisecondsSource ? unixMillisecondsSource()
                               : std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    // Whole seconds: the division drops the milliseconds, so 5999 gives 5.
    return static_cast<int32_t>(milliseconds / 1000);
}

// The first-run time is a past second since 1970: a stored value outside [0, now] is damage, read at its edge.
int32_t VXDataManager::GetDiffTimestamp() const {
    const int32_t now = GetTimestamp();
    const int32_t stored = Store::GetInt(TIMESTAMP, 0);
    // std::clamp needs its upper bound to be no less than its lower one, hence the max with 0.
    // With now at 1000, a stored 1500 is read as 1000 (difference 0) and a stored -5 as 0
    // (difference 1000).
    const int32_t firstRun = std::clamp(stored, 0, std::max(now, 0));
    if (firstRun != stored) {
        // The stored value is left as it is, so the warning comes back at each call while the
        // damage lasts.
        engine::Log::Warning("[Vexkit - Data] \"{}\" holds {}, reading {}", TIMESTAMP, stored, firstRun);
    }
    return now - firstRun;
}

int32_t VXDataManager::GetPlayerLaunchCount() { return Store::GetInt(PLAYER_LAUNCH_COUNT, 0); }

void VXDataManager::SetPlayerLaunchCount(int32_t count) { Store::SetInt(PLAYER_LAUNCH_COUNT, count); }

int32_t VXDataManager::IncrementPlayerLaunchCount() {
    // A missing key reads as 0, so the first call stores and returns 1.
    const int32_t count = Next(GetPlayerLaunchCount());
    SetPlayerLaunchCount(count);
    return count;
}

int32_t VXDataManager::GetPlayerGameCount() { return Store::GetInt(PLAYER_GAME_COUNT, 0); }

void VXDataManager::SetPlayerGameCount(int32_t count) { Store::SetInt(PLAYER_GAME_COUNT, count); }

int32_t VXDataManager::IncrementPlayerGameCount() {
    const int32_t count = Next(GetPlayerGameCount());
    SetPlayerGameCount(count);
    return count;
}

std::string VXDataManager::GetAdvertisingId() { return Store::GetString(ADVERTISING_ID, ""); }

void VXDataManager::SetAdvertisingId(std::string_view id) { Store::SetString(ADVERTISING_ID, id); }

std::string VXDataManager::GetPlayerSample() { return Store::GetString(AB_PLAYER_SAMPLE, ""); }

void VXDataManager::SetPlayerSample(std::string_view sample) { Store::SetString(AB_PLAYER_SAMPLE, sample); }

bool VXDataManager::HasPlayerSample() { return Store::HasKey(AB_PLAYER_SAMPLE); }

void VXDataManager::DeletePlayerSample() { Store::DeleteKey(AB_PLAYER_SAMPLE); }

std::map<std::string, double> VXDataManager::GetQuillbankRevenue() {
    engine::Result<std::map<std::string, double>> revenues =
        Store::GetObject<std::map<std::string, double>>(QUILLBANK_REVENUE, "{}");
    // A missing key reads as "{}", an empty object, while damaged text ends up here; the stored
    // text stays until the next SetQuillbankRevenue.
    if (!revenues) {
        engine::Log::Warning("[Vexkit - Data] \"{}\" holds text that is not a revenue table ({}); starting from an empty one",
                             QUILLBANK_REVENUE, revenues.Error());
        return {};
    }
    return std::move(revenues).Value();
}

void VXDataManager::SetQuillbankRevenue(const std::map<std::string, double>& revenues) {
    Store::SetObject(QUILLBANK_REVENUE, revenues);
}

// "EN" also answers for a missing key; HasLanguage tells a stored choice from this default.
std::string VXDataManager::GetLanguage() { return Store::GetString(LANGUAGE, "EN"); }

void VXDataManager::SetLanguage(std::string_view code) { Store::SetString(LANGUAGE, code); }

bool VXDataManager::HasLanguage() { return Store::HasKey(LANGUAGE); }

int32_t VXDataManager::GetInterstitialsNb() { return Store::GetInt(INTERSTITIALS_NB, 0); }

int32_t VXDataManager::IncrementInterstitialsNb() {
    const int32_t count = Next(GetInterstitialsNb());
    // Stored before the milestone check, so the flush after a sent milestone comes when the new
    // count is already in the store.
    Store::SetInt(INTERSTITIALS_NB, count);
    CheckMmpEvent(count, _interstitialsWatchedMilestones, "_interstitials_watched");
    return count;
}

int32_t VXDataManager::GetRewardedsNb() { return Store::GetInt(REWARDEDS_NB, 0); }

int32_t VXDataManager::IncrementRewardedsNb() {
    const int32_t count = Next(GetRewardedsNb());
    Store::SetInt(REWARDEDS_NB, count);
    CheckMmpEvent(count, _rewardedsWatchedMilestones, "_rewardeds_watched");
    return count;
}

// No level count is kept: the level number itself is compared with the milestones. Winning level 5
// sends "5_level_reached", winning level 4 sends no milestone, and a lost level only logs the
// finish.
void VXDataManager::IncrementLevelPlayed(int32_t level, bool win) {
    if (win) {
        CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
    }
    LogAppAnalyticsEvent("vx_level_finished");
}

bool VXDataManager::GetDebugWindowOpened() { return Store::GetBool(DEBUG_OPENED, false); }

void VXDataManager::SetDebugWindowOpened(bool value) { Store::SetBool(DEBUG_OPENED, value); }

bool VXDataManager::IsMmpEventSent(std::string_view name) { return Store::GetBool(MmpKey(name), false); }

void VXDataManager::SetMmpEventSent(std::string_view name, bool value) { Store::SetBool(MmpKey(name), value); }

void VXDataManager::CheckMmpEvent(int32_t value, const std::vector<int32_t>& milestones, std::string_view suffix) {
    for (const int32_t milestone : milestones) {
        // Only an exact match counts: with milestones 10, 15 and 20, a value of 10 sends and 11
        // does nothing.
        if (milestone != value) {
            continue;
        }
        const std::string name = std::to_string(value) + std::string(suffix);
        // A value can come round again, as when level 5 is won twice; the stored flag stops the
        // second send.
        if (IsMmpEventSent(name)) {
            return;
        }
        const VXManager* kit = vxManager();
        if (kit != nullptr && kit->mmpManager) {
            kit->mmpManager->SendEvent(name);
        }
        SetMmpEventSent(name, true);
        // flushed at once: a process killed before the next flush would send this milestone a second time
        Store::ForceSave();
        // The analytics name has a prefix that the attribution name lacks: "vx_5_level_reached"
        // against "5_level_reached".
        LogAppAnalyticsEvent("vx_" + name);
        return;
    }
}
