#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"

// Which of the kit's logs are on (bit set).
enum class VXLogCategories : int32_t { VKResourceLoad = 1, VKRequests = 2, MediationSdk = 4 };

// The kit's configuration asset: advertising units, interstitial timing, A/B samples and log switches.
struct VXConfig {
    static constexpr std::string_view VERSION = "2.13.0";
    static constexpr std::string_view RESOURCE_NAME = "VXConfigData";
    static constexpr std::string_view RESOURCE_FOLDER = "Vexkit/";

    std::string gameVxId;
    uint32_t ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;
    bool UseBanners = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20.0f;  // seconds of real time between interstitials
    bool rewardedResetDelay = false;
    bool useCustomFirstInterDelay = false;
    float firstInterstitialDelay = 300.0f;  // seconds before the first interstitial of the first launch
    bool PauseGameDuringAd = true;
    int32_t activeLogs = 0;  // VXLogCategories bits
    bool overrideSettingsWindow = false;
    std::string settingsWindowTemplate;  // template path of the replacement window
    std::string SocialAppId;
    bool MmpVendorEnabled = true;
    std::string AndroidInterstitial;  // advertising unit ids; empty disables the unit
    std::string AndroidRewarded;
    std::string AndroidBanner;

    // Every field but ABVersion, which is range-checked by hand: the mapper has no unsigned numbers.
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("gameVxId", &VXConfig::gameVxId),
                               engine::JsonField("ABForcedSample", &VXConfig::ABForcedSample),
                               engine::JsonField("ABSamples", &VXConfig::ABSamples),
                               engine::JsonField("ABDebugLog", &VXConfig::ABDebugLog),
                               engine::JsonField("UseBanners", &VXConfig::UseBanners),
                               engine::JsonField("TransparentBannerBackground", &VXConfig::TransparentBannerBackground),
                               engine::JsonField("InterstitialInterval", &VXConfig::InterstitialInterval),
                               engine::JsonField("rewardedResetDelay", &VXConfig::rewardedResetDelay),
                               engine::JsonField("useCustomFirstInterDelay", &VXConfig::useCustomFirstInterDelay),
                               engine::JsonField("firstInterstitialDelay", &VXConfig::firstInterstitialDelay),
                               engine::JsonField("PauseGameDuringAd", &VXConfig::PauseGameDuringAd),
                               engine::JsonField("activeLogs", &VXConfig::activeLogs),
                               engine::JsonField("overrideSettingsWindow", &VXConfig::overrideSettingsWindow),
                               engine::JsonField("settingsWindowTemplate", &VXConfig::settingsWindowTemplate),
                               engine::JsonField("SocialAppId", &VXConfig::SocialAppId),
                               engine::JsonField("MmpVendorEnabled", &VXConfig::MmpVendorEnabled),
                               engine::JsonField("AndroidInterstitial", &VXConfig::AndroidInterstitial),
                               engine::JsonField("AndroidRewarded", &VXConfig::AndroidRewarded),
                               engine::JsonField("AndroidBanner", &VXConfig::AndroidBanner));
    }

    bool HasLog(VXLogCategories category) const { return (activeLogs & static_cast<int32_t>(category)) != 0; }

    // The device's unique identifier.
    static std::string deviceKey();
    static void LogWarning(std::string_view message);

    // The asset stored under RESOURCE_NAME in the kit's content folder; the defaults above when it is missing.
    [[nodiscard]] static VXConfig Create();
    // Reads the fields a JSON object holds; a field that is missing or of the wrong kind keeps its default.
    [[nodiscard]] static engine::Result<VXConfig> FromJson(std::string_view text);
};
