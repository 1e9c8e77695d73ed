#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One paid advertising impression, as the session report carries it.
struct AdData {
    float revenue = 0.0f;  // US dollars
    std::string country_code;
    std::string currency;  // never set
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

// One game (level) of a session.
struct GameData {
    int32_t level = 0;
    std::string data = "{}";
    std::string status = "START";  // "START", "WIN" or "LOSE"
    int32_t playtime = 0;          // milliseconds of game clock, 0 while open
};

// The session record: event counts, games and revenue records.
struct SessionData {
    int32_t nb_start = 0;  // games started minus games finished
    int32_t nb_win = 0;
    int32_t nb_lose = 0;
    std::map<std::string, int32_t> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};
