/*
 * Checks the kit's attribution, social network and app analytics parts around the moment they
 * start. Launch only builds the kit. The ads network starts in the first frames and brings the
 * attribution services up with it, so what a test does before or after stepping decides what is
 * sent, held or missed. Past launches and ad counts are written straight into the store, and
 * results are read from the vendor record, the SDK objects and the events KitRun counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "sdk/Mmp/MmpManager.hpp"
#include "sdk/Mmp/MmpVendorManager.hpp"
#include "sdk/SocialSdkManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

// The cast is unchecked, so it holds only while the kit's vendor slot contains an
// MmpVendorManager.
MmpVendorManager& Vendor(KitRun& run) {
    return *static_cast<MmpVendorManager*>(run.Kit().mmpManager->mmpVendorManager.Get());
}

TEST(Attribution, MilestoneBeforeTheStartWaitsAndGoesOutOnce) {
    KitRun run;
    run.Launch();  // no frame yet: the ads network, and with it the attribution services, has not started
    run.Kit().dataManager->IncrementRewardedsNb();
    // The second increment reaches the milestone of 2.
    run.Kit().dataManager->IncrementRewardedsNb();
    EXPECT_EQ(run.CountAttribution("2_rewardeds_watched"), 0);
    // The milestone is marked as sent while it is still waiting, which keeps it from being raised
    // again before the services start.
    EXPECT_TRUE(VXDataManager::IsMmpEventSent("2_rewardeds_watched"));
    run.StepFrames(2);
    EXPECT_TRUE(run.Kit().mmpManager->IsInit());
    EXPECT_EQ(run.CountAttribution("2_rewardeds_watched"), 1);
    // The app analytics get the same milestone under a "vx_" prefix.
    EXPECT_EQ(run.CountAppAnalytics("vx_2_rewardeds_watched"), 1);
}

TEST(Attribution, TwentiethLaunchEventNeedsTheStartAfterTheFirstFrame) {
    for (const bool startsEarly : {false, true}) {
        SCOPED_TRACE(startsEarly);
        KitRun run;
        run.Launch();
        // With 19 stored, the relaunch below counts itself as the twentieth.
        run.Store().SetInt("VX_PLAYER_LAUNCH_COUNT1", 19);
        run.Quit();
        run.Launch();
        if (startsEarly) {
            run.Kit().mmpManager->Init();  // the services are up before the kit's first frame subscribes
        }
        run.StepFrames(3);
        // The launch event hangs on the start signal. When Init runs before the kit has
        // subscribed, the signal has already passed and the event is not sent in that run.
        EXPECT_EQ(run.CountAttribution("20_game_launch"), startsEarly ? 0 : 1);
    }
}

TEST(Attribution, DeferredDeepLinkFillsTheVendorRecordAfterItsDelay) {
    KitRun run;
    // The delay and the answer have to be in place before the services start, so they are set in
    // the launch callback.
    run.Launch(KitRun::TestConfig(), KitRun::TestNetwork(), [](engine::GameObject& kit) {
        MmpVendorManager* vendor = kit.GetComponentInChildren<MmpVendorManager>(true);
        vendor->attributionConfig.deeplinkDelaySeconds = 1.0f;
        vendor->attributionConfig.deeplinkAnswer = {{"ad_network", "Rosebud Ads"}, {"clicked_tally_link", "True"}};
    });
    run.StepFrames(2);
    ASSERT_NE(Vendor(run).GetSdk(), nullptr);
    EXPECT_EQ(Vendor(run).GetSdk()->GetCustomerUserId(), VXConfig::deviceKey());
    // The SDK exists after two frames, but its answer is still a second away, so the record must
    // not claim to be filled.
    EXPECT_FALSE(Vendor(run).vendorData.is_init);
    run.StepSeconds(1.0);
    EXPECT_TRUE(Vendor(run).vendorData.is_init);
    EXPECT_EQ(Vendor(run).vendorData.ad_network, "Rosebud Ads");
    EXPECT_TRUE(Vendor(run).vendorData.clicked_link);
}

// A flag is true only for the word "true" in any casing, so "True" and "TRUE" count and "1" does
// not. An empty answer changes no value, but still marks the record as filled.
TEST(Attribution, DeepLinkTextsAndFlags) {
    struct Case {
        std::map<std::string, std::string> data;
        bool clicked;
        bool firstSession;
        const char* campaign;
    };
    for (const Case& c : {Case{{{"clicked_tally_link", "True"}}, true, false, "kept"},
                          Case{{{"clicked_tally_link", "1"}}, false, false, "kept"},
                          Case{{{"is_first_session", "TRUE"}, {"campaign_name", "spring"}}, true, true, "spring"},
                          Case{{}, true, false, "kept"}}) {
        KitRun run;
        run.Launch();
        MmpVendorManager& vendor = Vendor(run);
        vendor.vendorData.campaign_name = "kept";
        vendor.vendorData.clicked_link = true;  // absent keys leave their member as it was
        vendor.DeferredDeeplinkCallback(c.data);
        EXPECT_TRUE(vendor.vendorData.is_init);
        EXPECT_EQ(vendor.vendorData.clicked_link, c.clicked);
        EXPECT_EQ(vendor.vendorData.is_first_session, c.firstSession);
        EXPECT_EQ(vendor.vendorData.campaign_name, c.campaign);
    }
}

// Interstitials give 0 to 7 and rewards give multiples of 8 up to 56, so each takes its own three
// bits. One count can land in different steps: 3 gives 1 for interstitials but 24 for rewards.
// Rewards reach their top at 20, interstitials only at the last case, 50.
TEST(Attribution, ConversionBucketsOfTheAdCounters) {
    struct Case {
        int watched;
        int inters;
        int rewards;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 8}, Case{2, 1, 16}, Case{3, 1, 24}, Case{5, 2, 32},
                         Case{10, 3, 40}, Case{15, 4, 48}, Case{20, 5, 56}, Case{25, 6, 56}, Case{50, 7, 56}}) {
        SCOPED_TRACE(c.watched);
        KitRun run;
        run.Launch();
        run.Store().SetInt("INTERSTITIALS_NB1", c.watched);
        run.Store().SetInt("REWARDEDS_NB1", c.watched);
        EXPECT_EQ(Vendor(run).GetInters(), c.inters);
        EXPECT_EQ(Vendor(run).GetRewards(), c.rewards);
    }
    KitRun run;
    run.Launch();
    run.Store().SetInt("INTERSTITIALS_NB1", 25);
    run.Store().SetInt("REWARDEDS_NB1", 3);
    // 25 interstitials give 6 and 3 rewards give 24. No bits overlap, so the combined value is 30
    // and both parts can be read back.
    EXPECT_EQ(Vendor(run).GetInters() | Vendor(run).GetRewards(), 6 | 24);
}

TEST(Attribution, ConsentOptsTheVendorInAndOut) {
    KitRun run;
    run.Launch();
    run.StepFrames(2);
    // Opting out comes first, so opting in again has to change the state rather than find it
    // already set.
    run.Kit().mmpManager->SetConsent(false);
    EXPECT_FALSE(Vendor(run).GetSdk()->IsOptedIn());
    run.Kit().mmpManager->SetConsent(true);
    EXPECT_TRUE(Vendor(run).GetSdk()->IsOptedIn());
}

TEST(SocialNetwork, ActivatesOnceStartedAndItsScreensStopGameTime) {
    KitRun run;
    VXConfig config = KitRun::TestConfig();
    // An app id is needed for the SDK object to be created at all.
    config.SocialAppId = "123456";
    run.Launch(config);
    SocialSdkManager& social = *run.Kit().socialSdkManager;
    ASSERT_NE(social.GetSdk(), nullptr);
    run.StepFrames(1);
    EXPECT_EQ(social.GetSdk()->GetActivationCount(), 1);
    // False means the social screen now covers the game and true means the game is visible again,
    // so false stops time and true gives it back.
    social.GetSdk()->FireHideApp(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // queued to the main loop
    run.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    social.GetSdk()->FireHideApp(true);
    run.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(SocialNetwork, WithoutAnAppIdOrAStartNothingIsActivated) {
    {
        KitRun run;
        engine::Log::StartCapture();
        run.Launch();
        const bool warned = engine::Log::CapturedContains("[Vexkit][CONFIG][SocialNetwork] not init");
        engine::Log::StopCapture();
        EXPECT_TRUE(warned);
        // Without an id the SDK is never created, so callers must expect null here.
        EXPECT_EQ(run.Kit().socialSdkManager->GetSdk(), nullptr);
    }
    KitRun run;
    VXConfig config = KitRun::TestConfig();
    config.SocialAppId = "123456";
    run.Launch(config);
    // The SDK exists from the launch, but its start is answered in the first frame, so the failure
    // has to be scripted between the two.
    run.Kit().socialSdkManager->GetSdk()->ScriptInitFailure();
    engine::Log::StartCapture();
    run.StepFrames(1);
    const bool failed = engine::Log::CapturedContains("Failed to initialize the SocialNetwork SDK");
    engine::Log::StopCapture();
    EXPECT_TRUE(failed);
    // After a failed start the object remains, but it is never activated.
    EXPECT_EQ(run.Kit().socialSdkManager->GetSdk()->GetActivationCount(), 0);
}

TEST(AppAnalytics, CollectionIsSwitchedOnAfterTheDependencyCheck) {
    KitRun run;
    run.Launch();
    // Collection stays off until the check has finished, which takes frames and not just the
    // launch.
    EXPECT_FALSE(services::Analytics::IsCollectionEnabled());
    run.StepFrames(2);
    EXPECT_TRUE(services::Analytics::IsCollectionEnabled());
}

}  // namespace
