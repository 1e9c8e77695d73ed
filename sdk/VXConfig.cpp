#include "sdk/VXConfig.hpp"

#include <limits>
#include <optional>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace {

void ReadText(const engine::JsonValue& json, std::string_view key, std::string& out) {
    if (json.Get(key).IsString()) {
        out = json.Get(key).AsString();
    }
}

void ReadBool(const engine::JsonValue& json, std::string_view key, bool& out) { out = json.Get(key).AsBool(out); }

void ReadFloat(const engine::JsonValue& json, std::string_view key, float& out) { out = json.Get(key).AsFloat(out); }

}  // namespace

std::string VXConfig::deviceKey() { return engine::Device::UniqueIdentifier(); }

void VXConfig::LogWarning(std::string_view message) { engine::Log::Warning("[Vexkit][CONFIG]{}", message); }

VXConfig VXConfig::Create() {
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

engine::Result<VXConfig> VXConfig::FromJson(std::string_view text) {
    engine::Result<engine::JsonValue> parsed = engine::JsonValue::Parse(text);
    if (!parsed) {
        return engine::Result<VXConfig>::Failure(parsed.Error());
    }
    const engine::JsonValue& json = *parsed;
    if (!json.IsObject()) {
        return engine::Result<VXConfig>::Failure("the configuration is not a JSON object");
    }
    VXConfig c;
    ReadText(json, "gameVxId", c.gameVxId);
    const int64_t version = json.Get("ABVersion").AsInt64(c.ABVersion);
    if (version >= 0 && version <= std::numeric_limits<uint32_t>::max()) {
        c.ABVersion = static_cast<uint32_t>(version);
    } else {
        LogWarning(" ABVersion " + std::to_string(version) + " is not an unsigned 32-bit number, keeping 1");
    }
    ReadText(json, "ABForcedSample", c.ABForcedSample);
    c.ABSamples = engine::JsonUtility::FromJsonValue<std::vector<std::string>>(json.Get("ABSamples"));
    ReadBool(json, "ABDebugLog", c.ABDebugLog);
    ReadBool(json, "UseBanners", c.UseBanners);
    ReadBool(json, "TransparentBannerBackground", c.TransparentBannerBackground);
    ReadFloat(json, "InterstitialInterval", c.InterstitialInterval);
    ReadBool(json, "rewardedResetDelay", c.rewardedResetDelay);
    ReadBool(json, "useCustomFirstInterDelay", c.useCustomFirstInterDelay);
    ReadFloat(json, "firstInterstitialDelay", c.firstInterstitialDelay);
    ReadBool(json, "PauseGameDuringAd", c.PauseGameDuringAd);
    c.activeLogs = json.Get("activeLogs").AsInt(c.activeLogs);
    ReadBool(json, "overrideSettingsWindow", c.overrideSettingsWindow);
    ReadText(json, "settingsWindowTemplate", c.settingsWindowTemplate);
    ReadText(json, "SocialAppId", c.SocialAppId);
    ReadBool(json, "MmpVendorEnabled", c.MmpVendorEnabled);
    ReadText(json, "AndroidInterstitial", c.AndroidInterstitial);
    ReadText(json, "AndroidRewarded", c.AndroidRewarded);
    ReadText(json, "AndroidBanner", c.AndroidBanner);
    return c;
}
