#include <gtest/gtest.h>

#include <string>

#include "engine/JsonUtility.hpp"
#include "sdk/VXConfig.hpp"

namespace {

std::string Fields(const VXConfig& config) { return engine::JsonUtility::ToJson(config); }

VXConfig Parsed(const std::string& text) {
    engine::Result<VXConfig> config = VXConfig::FromJson(text);
    EXPECT_TRUE(config) << text;
    return config ? config.Value() : VXConfig{};
}

TEST(VXConfig, ReadsEveryFieldItHolds) {
    VXConfig written;
    written.gameVxId = "game-7";
    written.ABForcedSample = "2-b";
    written.ABSamples = {"2-control", "2-b"};
    written.ABDebugLog = false;
    written.UseBanners = false;
    written.TransparentBannerBackground = true;
    written.InterstitialInterval = 45.5f;
    written.rewardedResetDelay = true;
    written.useCustomFirstInterDelay = true;
    written.firstInterstitialDelay = 120.0f;
    written.PauseGameDuringAd = false;
    written.activeLogs = 6;
    written.overrideSettingsWindow = true;
    written.settingsWindowTemplate = "UI/Settings";
    written.SocialAppId = "social-1";
    written.MmpVendorEnabled = false;
    written.AndroidInterstitial = "inter";
    written.AndroidRewarded = "rewarded";
    written.AndroidBanner = "banner";
    engine::JsonValue json = engine::JsonUtility::ToJsonValue(written);
    json.Set("ABVersion", engine::JsonValue::MakeInt(3));

    const VXConfig read = Parsed(json.Dump());
    EXPECT_EQ(Fields(read), Fields(written));
    EXPECT_EQ(read.ABVersion, 3u);
}

TEST(VXConfig, MissingOrMistypedFieldsKeepTheirDefaults) {
    for (const char* text : {
             R"({})",
             R"({"gameVxId": 5, "ABSamples": "2-b", "UseBanners": "yes", "InterstitialInterval": "soon",
                 "activeLogs": [1], "AndroidBanner": null, "ABVersion": "two"})",
             R"({"ABVersion": -1})",
             R"({"ABVersion": 4294967296})",
         }) {
        SCOPED_TRACE(text);
        const VXConfig read = Parsed(text);
        EXPECT_EQ(Fields(read), Fields(VXConfig{}));
        EXPECT_EQ(read.ABVersion, 1u);
    }
}

TEST(VXConfig, TextThatIsNoObjectIsAnError) {
    for (const char* text : {"", "[1, 2]", "{\"gameVxId\": ", "\"config\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(VXConfig::FromJson(text));
    }
}

}  // namespace
