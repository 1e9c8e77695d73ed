#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The records of the publisher's session report. A text that was never set is written as null, so those are
// optional; the members follow the report's order.

// One paid advertising impression.
struct AdData {
    float revenue = 0.0f;  // US dollars
    std::optional<std::string> country_code;
    std::optional<std::string> currency;  // never set
    std::optional<std::string> network_name;
    std::optional<std::string> ad_unit_id;
    std::optional<std::string> network_placement;
    std::optional<std::string> placement;
    std::optional<std::string> creative_id;
};

// What the attribution adapter learnt from its vendor (the deferred deep link).
struct MmpVendorData {
    bool is_init = false;
    std::optional<std::string> advertising_id;
    std::optional<std::string> ad_network;
    std::optional<std::string> campaign_id;
    std::optional<std::string> campaign_name;
    std::optional<std::string> site_id;
    std::optional<std::string> referrer;
    std::optional<std::string> deferred_deeplink_url;
    bool clicked_link = false;  // reported under the vendor's own key, "clicked_" + vendor + "_link"
    bool is_first_session = false;
};

// One game (level) of a session.
struct GameData {
    int32_t level = 0;
    std::string data = "{}";
    std::string status = "START";  // "START", "WIN" or "LOSE"
    int32_t playtime = 0;          // milliseconds of game clock, 0 while open
};

// One stretch of foreground use: event counts, games and revenue records, and the figures of its end.
struct SessionData {
    std::optional<std::string> key;  // a version-4 GUID
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int32_t consent_flow_status = 0;
    int32_t nb_start = 0;  // games started minus games finished
    int32_t nb_win = 0;
    int32_t nb_lose = 0;
    int32_t playtime = 0;     // milliseconds of game clock
    int32_t time_load = 0;    // seconds of real time of the run's first frames
    int32_t time_no_ads = 0;  // seconds of real time without a full-screen ad since the run began
    int32_t time_ads = 0;
    int32_t fps = 0;
    int32_t fps_no_ads = 0;
    int32_t fps_ads = 0;
    std::optional<std::string> app_tracking_status;
    std::optional<std::string> push_notif_status;  // never set
    std::optional<MmpVendorData> vendor;  // null without an attribution adapter
    std::optional<std::string> bundleID;
    std::optional<std::string> mmp;
    std::optional<std::string> mediation;
    std::optional<std::string> installerName;
    std::optional<std::string> subplatform;
    std::map<std::string, int32_t> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};

enum class e_Platforms { None = 0, Ios = 1, Android = 2 };

// The document posted to the publisher: the device and the game, and the session being posted.
struct AppData {
    std::optional<std::string> device_key;
    int32_t device_platform = static_cast<int32_t>(e_Platforms::Android);
    std::optional<std::string> device_advertising_id;
    std::optional<std::string> device_model;
    std::optional<std::string> device_os_version;
    int32_t device_memory_size = 0;  // megabytes
    int32_t device_processor_count = 0;
    int32_t device_processor_frequency = 0;  // MHz
    std::optional<std::string> device_processor_type;
    std::optional<std::string> game_key;
    std::optional<std::string> game_version;
    std::optional<std::string> game_ab_testing;
    std::optional<std::string> sdk_version;
    std::unique_ptr<SessionData> session;  // the open session, or none
};
