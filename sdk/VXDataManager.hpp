#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/BaseManager.hpp"

// The kit's persisted values (decorated keys, see Orvexa::ADataManager) and the milestones that counter steps
// send to the attribution and analytics services, once per install.
class VXDataManager : public BaseManager {
public:
    static constexpr std::string_view PLAYER_LAUNCH_COUNT = "VX_PLAYER_LAUNCH_COUNT";
    static constexpr std::string_view PLAYER_GAME_COUNT = "VX_PLAYER_GAME_COUNT";
    static constexpr std::string_view ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr std::string_view AB_PLAYER_SAMPLE = "VX_PLAYER_SAMPLE";
    static constexpr std::string_view QUILLBANK_REVENUE = "QUILLBANK_REVENUE";
    static constexpr std::string_view LANGUAGE = "LANGUAGE";
    static constexpr std::string_view INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr std::string_view REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr std::string_view TIMESTAMP = "TIMESTAMP";
    static constexpr std::string_view DEBUG_OPENED = "DEBUG_OPENED";
    static constexpr std::string_view MMP_EVENT = "MMP_EVENT_";

    int GetExecutionOrder() const override { return -15; }

    int32_t GetTimestamp() const;  // Unix seconds
    int32_t GetDiffTimestamp() const;

    static int32_t GetPlayerLaunchCount();
    static void SetPlayerLaunchCount(int32_t count);
    static int32_t IncrementPlayerLaunchCount();  // gives the new count
    static int32_t GetPlayerGameCount();
    static void SetPlayerGameCount(int32_t count);
    static int32_t IncrementPlayerGameCount();
    static std::string GetAdvertisingId();
    static void SetAdvertisingId(std::string_view id);
    static std::string GetPlayerSample();
    static void SetPlayerSample(std::string_view sample);
    static bool HasPlayerSample();
    static void DeletePlayerSample();
    // The small-revenue table; stored text that does not read as one gives an empty table, with a log line.
    static std::map<std::string, double> GetQuillbankRevenue();
    static void SetQuillbankRevenue(const std::map<std::string, double>& revenues);
    static std::string GetLanguage();
    static void SetLanguage(std::string_view code);
    static bool HasLanguage();
    static int32_t GetInterstitialsNb();
    int32_t IncrementInterstitialsNb();
    static int32_t GetRewardedsNb();
    int32_t IncrementRewardedsNb();
    void IncrementLevelPlayed(int32_t level, bool win);
    static bool GetDebugWindowOpened();
    static void SetDebugWindowOpened(bool value);
    static bool IsMmpEventSent(std::string_view name);
    static void SetMmpEventSent(std::string_view name, bool value);
    void CheckMmpEvent(int32_t value, const std::vector<int32_t>& milestones, std::string_view suffix);

    // Where Unix time comes from, in milliseconds; the system clock unless a test or the app sets another.
    std::function<int64_t()> unixMillisecondsSource;

protected:
    void OnCreate() override;

private:
    std::vector<int32_t> _interstitialsWatchedMilestones{10, 15, 20};
    std::vector<int32_t> _rewardedsWatchedMilestones{2, 5, 7};
    std::vector<int32_t> _levelsReachedMilestones{3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};
};
