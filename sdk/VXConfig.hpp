#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "sdk/ConditionalAttribute/VxAttributes.hpp"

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

    // Editor-side fields: filled by the import of the publisher's project settings, read by nothing at run time.
    std::string Name;
    std::string SocialClientToken;
    std::string appleId;
    bool UseBannersInEditor = true;
    std::string AdNetworkAndroidAppId;
    std::string AdNetworkIosAppId;
    std::string IosInterstitial;
    std::string IosRewarded;
    std::string IosBanner;
    std::string SecondNetworkIosAppId;
    std::string SecondNetworkIosInterstitial;
    std::string SecondNetworkIosRewarded;
    std::string SecondNetworkIosBanner;
    std::string SecondNetworkAndroidAppId;
    std::string SecondNetworkAndroidInterstitial;
    std::string SecondNetworkAndroidRewarded;
    std::string SecondNetworkAndroidBanner;

    // The records of the publisher's project-settings JSON, as the import reads it.
    struct UnitIds {
        std::string interstitial;
        std::string rewarded;
        std::string banner;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("interstitial", &UnitIds::interstitial),
                                   engine::JsonField("rewarded", &UnitIds::rewarded),
                                   engine::JsonField("banner", &UnitIds::banner));
        }
    };
    struct MediationIds {
        UnitIds ios;
        UnitIds android;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("ios", &MediationIds::ios),
                                   engine::JsonField("android", &MediationIds::android));
        }
    };
    struct MmpRecord {
        bool active = false;
        std::string app_token;  // only the attribution vendor's record has one
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("active", &MmpRecord::active),
                                   engine::JsonField("app_token", &MmpRecord::app_token));
        }
    };
    struct MmpsRecord {
        MmpRecord tally;
        MmpRecord other;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("tally", &MmpsRecord::tally),
                                   engine::JsonField("other", &MmpsRecord::other));
        }
    };
    struct SecondNetworkIds {
        std::string app_id;
        std::string interstitial;
        std::string rewarded;
        std::string banner;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("app_id", &SecondNetworkIds::app_id),
                                   engine::JsonField("interstitial", &SecondNetworkIds::interstitial),
                                   engine::JsonField("rewarded", &SecondNetworkIds::rewarded),
                                   engine::JsonField("banner", &SecondNetworkIds::banner));
        }
    };
    struct InfosData {
        std::string key;
        bool isOrvexa = false;
        std::string name;
        std::string android_key;
        std::string ios_bundle_id;
        std::string ios_key;
        std::string socialnetwork_app_id;
        std::string socialnetwork_client_token;
        std::string adnetwork_android_app_id;
        std::string adnetwork_ios_app_id;
        std::string analytics_ios_config_file;
        std::string analytics_android_config_file;
        MediationIds housemediation;
        MmpsRecord mmps;
        SecondNetworkIds secondnetwork_ios;
        SecondNetworkIds secondnetwork_android;
        static constexpr auto JsonFields() {
            using I = InfosData;
            return std::make_tuple(
                engine::JsonField("key", &I::key), engine::JsonField("isOrvexa", &I::isOrvexa),
                engine::JsonField("name", &I::name), engine::JsonField("android_key", &I::android_key),
                engine::JsonField("ios_bundle_id", &I::ios_bundle_id), engine::JsonField("ios_key", &I::ios_key),
                engine::JsonField("socialnetwork_app_id", &I::socialnetwork_app_id),
                engine::JsonField("socialnetwork_client_token", &I::socialnetwork_client_token),
                engine::JsonField("adnetwork_android_app_id", &I::adnetwork_android_app_id),
                engine::JsonField("adnetwork_ios_app_id", &I::adnetwork_ios_app_id),
                engine::JsonField("analytics_ios_config_file", &I::analytics_ios_config_file),
                engine::JsonField("analytics_android_config_file", &I::analytics_android_config_file),
                engine::JsonField("housemediation", &I::housemediation), engine::JsonField("mmps", &I::mmps),
                engine::JsonField("secondnetwork_ios", &I::secondnetwork_ios),
                engine::JsonField("secondnetwork_android", &I::secondnetwork_android));
        }
    };
    struct DataData {
        InfosData data;
        static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("data", &DataData::data)); }
    };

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
    // The imported fields set from the publisher's project settings, the rest kept.
    void Import(const InfosData& infos);
    // How the editor would show each annotated field: the imported ones locked under the import header, the
    // second network's hidden, and three shown only while their switch is on.
    static std::vector<VxFieldAnnotation> InspectorAnnotations();
};
