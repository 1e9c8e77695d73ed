/*
 * Fills the kit's configuration from two kinds of JSON data. Create loads the stored resource and
 * passes it to FromJson; when either step fails it logs a warning and returns the defaults, so its
 * caller gets a usable object in each case. Import copies a publisher's settings, already parsed,
 * over the matching fields. InspectorAnnotations describes how an editor is to present the fields.
 */
#include "sdk/VXConfig.hpp"

#include <limits>
#include <optional>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

std::string VXConfig::deviceKey() { return engine::Device::UniqueIdentifier(); }

void VXConfig::LogWarning(std::string_view message) { engine::Log::Warning("[Vexkit][CONFIG]{}", message); }

VXConfig VXConfig::Create() {
    // Folder and name are joined as they stand; no separator is added.
    const std::string path = std::string(RESOURCE_FOLDER) + std::string(RESOURCE_NAME);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        LogWarning(" no configuration at '" + path + "', using the defaults");
        return VXConfig{};
    }
    engine::Result<VXConfig> config = FromJson(*text);
    if (!config) {
        LogWarning(" '" + path + "' is unreadable (" + config.Error() + "), using the defaults");
        return VXConfig{};
    }
    return std::move(config).Value();
}

// Fails on text that does not parse and on JSON that is not an object, such as an array. A bad
// ABVersion only causes a warning, and the rest of the configuration is kept.
engine::Result<VXConfig> VXConfig::FromJson(std::string_view text) {
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(text);
    if (!parsed) {
        return engine::Result<VXConfig>::Failure(parsed.Error());
    }
    const engine::JsonValue& json = *parsed;
    if (!json.IsObject()) {
        return engine::Result<VXConfig>::Failure("the configuration is not a JSON object");
    }
    VXConfig c = engine::JsonUtility::FromJsonValue<VXConfig>(json);
    // Read as 64 bits so that the range can be tested before narrowing: a bare cast would turn -1
    // into 4294967295 and 4294967296 into 0.
    const int64_t version = json.Get("ABVersion").AsInt64(c.ABVersion);
    if (version >= 0 && version <= std::numeric_limits<uint32_t>::max()) {
        c.ABVersion = static_cast<uint32_t>(version);
    } else {
        LogWarning(" ABVersion " + std::to_string(version) + " is not an unsigned 32-bit number, keeping 1");
    }
    return c;
}

// Copies without looking at the values, so an empty text in infos replaces what the field held.
// Fields not assigned here keep their values. Some names differ between the two sides: appleId
// comes from ios_key, MmpVendorEnabled from mmps.tally.active.
void VXConfig::Import(const InfosData& infos) {
    Name = infos.name;
    SocialAppId = infos.socialnetwork_app_id;
    SocialClientToken = infos.socialnetwork_client_token;
    appleId = infos.ios_key;
    MmpVendorEnabled = infos.mmps.tally.active;
    AdNetworkAndroidAppId = infos.adnetwork_android_app_id;
    AdNetworkIosAppId = infos.adnetwork_ios_app_id;
    IosInterstitial = infos.housemediation.ios.interstitial;
    IosRewarded = infos.housemediation.ios.rewarded;
    IosBanner = infos.housemediation.ios.banner;
    AndroidInterstitial = infos.housemediation.android.interstitial;
    AndroidRewarded = infos.housemediation.android.rewarded;
    AndroidBanner = infos.housemediation.android.banner;
    SecondNetworkIosAppId = infos.secondnetwork_ios.app_id;
    SecondNetworkIosInterstitial = infos.secondnetwork_ios.interstitial;
    SecondNetworkIosRewarded = infos.secondnetwork_ios.rewarded;
    SecondNetworkIosBanner = infos.secondnetwork_ios.banner;
    SecondNetworkAndroidAppId = infos.secondnetwork_android.app_id;
    SecondNetworkAndroidInterstitial = infos.secondnetwork_android.interstitial;
    SecondNetworkAndroidRewarded = infos.secondnetwork_android.rewarded;
    SecondNetworkAndroidBanner = infos.secondnetwork_android.banner;
}

// Fields are named by strings that the compiler does not check, so renaming a member means
// changing its entry here as well.
std::vector<VxFieldAnnotation> VXConfig::InspectorAnnotations() {
    std::vector<VxFieldAnnotation> annotations;
    // Read-only because Import sets these fields and would overwrite a value typed by hand.
    for (const char* field : {"Name", "SocialAppId", "SocialClientToken", "appleId", "MmpVendorEnabled",
                              "AdNetworkAndroidAppId", "AdNetworkIosAppId", "IosInterstitial", "IosRewarded",
                              "IosBanner", "AndroidInterstitial", "AndroidRewarded", "AndroidBanner"}) {
        annotations.push_back({field, "Automatic import", false, {VxReadOnlyAttribute{}}});
    }
    // Import fills these too, but they carry no read-only attribute.
    for (const char* field : {"SecondNetworkIosAppId", "SecondNetworkIosInterstitial", "SecondNetworkIosRewarded",
                              "SecondNetworkIosBanner", "SecondNetworkAndroidAppId", "SecondNetworkAndroidInterstitial",
                              "SecondNetworkAndroidRewarded", "SecondNetworkAndroidBanner"}) {
        annotations.push_back({field, "", true, {}});
    }
    // This entry and the next two tie a field to the one named in its attribute, for example
    // firstInterstitialDelay to useCustomFirstInterDelay.
    annotations.push_back({"UseBannersInEditor", "", false, {VxBoolShowAttribute{"UseBanners", true, false}}});
    annotations.push_back(
        {"firstInterstitialDelay", "", false, {VxBoolShowAttribute{"useCustomFirstInterDelay", true, false}}});
    annotations.push_back(
        {"settingsWindowTemplate", "", false, {VxBoolShowAttribute{"overrideSettingsWindow", true, false}}});
    return annotations;
}
