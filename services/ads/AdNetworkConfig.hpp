#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/JsonUtility.hpp"
#include "services/ads/AdTypes.hpp"

namespace services::ads {

// How the stand-in network behaves: its delays, fill rate, ad lengths and revenues.
struct AdNetworkConfig {
    static constexpr std::string_view RESOURCE_PATH = "Vexkit/AdNetwork";

    float startDelaySeconds = 0.5f;  // real seconds from Initialize to the start callback
    float loadDelaySeconds = 1.0f;   // real seconds from a load request to loaded or load failed
    float fillRate = 1.0f;           // 0..1, chance that a load fills
    int32_t seed = 1;                // of the fill draws, apart from the game's generator
    float interstitialSeconds = 5.0f;
    float interstitialCloseAfterSeconds = 5.0f;  // the close control appears after this long
    float rewardedSeconds = 15.0f;
    float rewardedCloseAfterSeconds = 0.0f;  // closing before the end forfeits the reward
    float autoCloseAfterSeconds = -1.0f;     // closes by itself this long after playing through; below 0: never
    float bannerRefreshSeconds = 30.0f;      // a new banner load after this long; 0 or less: never
    double interstitialRevenue = 0.01;       // US dollars per impression
    double rewardedRevenue = 0.02;
    double bannerRevenue = 0.00004;
    std::string networkName = "HouseNetwork";
    std::string countryCode = "FR";
    std::string consentGeography = "OTHER";  // "GDPR", "OTHER" or "UNKNOWN"

    static constexpr auto JsonFields() {
        using C = AdNetworkConfig;
        return std::make_tuple(
            engine::JsonField("startDelaySeconds", &C::startDelaySeconds),
            engine::JsonField("loadDelaySeconds", &C::loadDelaySeconds), engine::JsonField("fillRate", &C::fillRate),
            engine::JsonField("seed", &C::seed), engine::JsonField("interstitialSeconds", &C::interstitialSeconds),
            engine::JsonField("interstitialCloseAfterSeconds", &C::interstitialCloseAfterSeconds),
            engine::JsonField("rewardedSeconds", &C::rewardedSeconds),
            engine::JsonField("rewardedCloseAfterSeconds", &C::rewardedCloseAfterSeconds),
            engine::JsonField("autoCloseAfterSeconds", &C::autoCloseAfterSeconds),
            engine::JsonField("bannerRefreshSeconds", &C::bannerRefreshSeconds),
            engine::JsonField("interstitialRevenue", &C::interstitialRevenue),
            engine::JsonField("rewardedRevenue", &C::rewardedRevenue),
            engine::JsonField("bannerRevenue", &C::bannerRevenue), engine::JsonField("networkName", &C::networkName),
            engine::JsonField("countryCode", &C::countryCode),
            engine::JsonField("consentGeography", &C::consentGeography));
    }

    // The configuration in the content folder; the defaults above when it is missing or unreadable.
    [[nodiscard]] static AdNetworkConfig Load(std::string_view path = RESOURCE_PATH);
    ConsentGeography GetConsentGeography() const;
};

}  // namespace services::ads
