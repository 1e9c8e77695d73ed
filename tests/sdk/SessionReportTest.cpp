#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Time.hpp"
#include "engine/net/WebClient.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/RequestManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"
#include "services/publisher-server/PublisherReports.hpp"
#include "tests/sdk/KitRun.hpp"
#include "tests/support/LoopbackPublisherServer.hpp"
#include "tests/support/LoopbackStudioServer.hpp"
#include "tests/support/NetWait.hpp"

namespace {

// The kit on one install, posting its reports to an in-process publisher server.
struct ReportRun {
    LoopbackPublisherServer server;
    publisher_server::PublisherReports& reports = server.Reports();
    KitRun run;

    ReportRun() { EXPECT_TRUE(Vexkit::RequestManager::SetProductionBase(server.PublisherBase())); }
    ~ReportRun() { Vexkit::RequestManager::SetProductionBase(""); }

    void Launch(services::ads::AdNetworkConfig network = KitRun::TestNetwork()) {
        run.Launch(KitRun::TestConfig(), network,
                   [](engine::GameObject&) { engine::Device::Get().uniqueIdentifier = "device-0001"; });
        engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
        run.StepFrames(2);
    }
    void Background(double awaySeconds = 0.0) {
        run.Engine().SetPaused(true);
        run.Engine().SetPaused(false);
        run.StepFrames(1, awaySeconds + 1.0 / 60.0);  // the first frame back carries the span away
    }
    // Waits until the server holds `count` reports and gives the last one. The frames of the wait take no
    // time, so the next report's figures do not depend on how fast the loopback answers.
    engine::JsonValue Report(size_t count) {
        EXPECT_TRUE(WaitForNetwork([&] { return reports.All().size() >= count; }, [&] { run.StepFrames(1, 0.0); }));
        const auto all = reports.All();
        EXPECT_EQ(all.size(), count);
        return all.empty() ? engine::JsonValue() : engine::JsonValue::Parse(all.back().body).ValueOr({});
    }
};

engine::JsonValue SessionOf(const engine::JsonValue& report) { return report.Get("session"); }

TEST(SessionReport, WinThenBackgroundPostsOneReportWithOneWin) {
    ReportRun r;
    r.Launch();
    r.run.Kit().OnGameStarted(0);
    r.run.StepSeconds(1.0);
    r.run.Kit().OnGameFinished(true);
    r.Background();
    const engine::JsonValue session = SessionOf(r.Report(1));
    EXPECT_EQ(session.Get("nb_start").AsInt(-1), 0);
    EXPECT_EQ(session.Get("nb_win").AsInt(-1), 1);
    ASSERT_EQ(session.Get("games").Size(), 1u);
    EXPECT_EQ(session.Get("games").At(0).Get("status").AsString(), "WIN");
    EXPECT_EQ(session.Get("games").At(0).Get("playtime").AsInt(), 1000);
    EXPECT_EQ(r.server->RequestsTo(publisher_server::PublisherReports::SESSION_PATH)[0].Header("Content-Type"),
              "application/json");
}

TEST(SessionReport, GameOpenAtTheBackgroundIsReportedAsStartedAndItsFinishAddsNothing) {
    ReportRun r;
    r.Launch();
    r.run.Kit().OnGameStarted(2);
    r.run.StepSeconds(0.5);
    r.Background();
    const engine::JsonValue first = SessionOf(r.Report(1));
    EXPECT_EQ(first.Get("nb_start").AsInt(), 1);
    ASSERT_EQ(first.Get("games").Size(), 1u);
    EXPECT_EQ(first.Get("games").At(0).Get("status").AsString(), "START");
    EXPECT_EQ(first.Get("games").At(0).Get("playtime").AsInt(), 500);
    r.run.Kit().OnGameFinished(true);
    r.Background();
    const engine::JsonValue second = SessionOf(r.Report(2));
    EXPECT_EQ(second.Get("games").Size(), 0u);  // the empty games list closes without an entry to read
    EXPECT_EQ(second.Get("nb_win").AsInt(), 0);
    EXPECT_EQ(second.Get("nb_start").AsInt(), 0);
}

TEST(SessionReport, EachCycleHasItsOwnKeyAndTheRunsFrameTimeWithoutTheSpanAway) {
    ReportRun r;
    r.Launch();
    r.run.StepSeconds(10.0);
    r.Background(500.0);
    const engine::JsonValue first = SessionOf(r.Report(1));
    r.run.StepSeconds(10.0);
    r.Background(500.0);
    const engine::JsonValue second = SessionOf(r.Report(2));
    EXPECT_NE(first.Get("key").AsString(), second.Get("key").AsString());
    EXPECT_EQ(first.Get("key").AsString().size(), 36u);
    EXPECT_EQ(first.Get("time_load").AsInt(), second.Get("time_load").AsInt());
    EXPECT_EQ(first.Get("time_no_ads").AsInt(), 10);
    EXPECT_EQ(second.Get("time_no_ads").AsInt(), 20);  // the run's totals; 500 s away count nowhere
}

TEST(SessionReport, AThirtySecondAdCountsAsAdTimeAndNotAsPlayTime) {
    ReportRun r;
    services::ads::AdNetworkConfig network = KitRun::TestNetwork();
    network.interstitialSeconds = 30.0f;
    network.interstitialCloseAfterSeconds = 30.0f;
    r.run.Launch(KitRun::TestConfig(), network, [](engine::GameObject& kit) {
        engine::Device::Get().uniqueIdentifier = "device-0001";
        kit.GetComponent<Vexkit::AdsManager>()->delayInterstitialOverride = 0.0f;
    });
    engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
    r.run.StepFrames(2);
    r.run.Ads().ShowInterstitial(nullptr, -1.0f, false);  // arms
    ASSERT_TRUE(r.run.Ads().ShowInterstitial(nullptr, -1.0f, false));
    r.run.StepSeconds(30.25);
    ASSERT_TRUE(r.run.Network().TapClose());
    r.run.StepFrames(2);
    r.Background();
    const engine::JsonValue session = SessionOf(r.Report(1));
    EXPECT_EQ(session.Get("time_ads").AsInt(), 30);
    EXPECT_LT(session.Get("playtime").AsInt(), 200);  // the game clock stood still under the ad
    EXPECT_EQ(session.Get("events").Get("interstitial_show").AsInt(), 1);
    ASSERT_EQ(session.Get("ads_interstitial").Size(), 1u);
    EXPECT_EQ(session.Get("ads_interstitial").At(0).Get("network_name").AsString(), "HouseNetwork");
    EXPECT_TRUE(session.Get("ads_interstitial").At(0).Get("currency").IsNull());
}

TEST(SessionReport, LoadTimeAndRatesRoundHalvesToEven) {
    struct Case {
        double frameSeconds;
        int timeLoad;
    };
    for (const Case c : {Case{0.25, 2}, Case{0.75, 8}, Case{0.125, 1}}) {  // 2.5, 7.5 and 1.25 seconds
        SCOPED_TRACE(c.frameSeconds);
        ReportRun r;
        r.run.Launch(KitRun::TestConfig(), KitRun::TestNetwork());
        engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
        r.run.StepFrames(AnalyticsManager::TIME_LOAD_NB, c.frameSeconds);
        r.run.StepFrames(5, 0.4);  // 2.5 frames a second
        r.Background();
        const engine::JsonValue session = SessionOf(r.Report(1));
        EXPECT_EQ(session.Get("time_load").AsInt(), c.timeLoad);
        EXPECT_EQ(session.Get("fps").AsInt(), 2);
    }
}

TEST(SessionReport, ReportShapeMembersInOrderWithNullsAndTheVendorsRecord) {
    ReportRun r;
    r.Launch();
    r.run.Analytics().AddCustomEvent(5, 2);
    r.run.Analytics().AddCustomEvent(64, 1);  // out of bounds: counted nowhere
    r.Background();
    r.Report(1);
    const std::string body2 = r.reports.All()[0].body;
    const engine::JsonValue report = engine::JsonValue::Parse(body2).ValueOr({});
    EXPECT_EQ(publisher_server::PublisherReports::Validate(body2), "");
    EXPECT_EQ(report.Keys(), (std::vector<std::string>{
                                 "device_key", "device_platform", "device_advertising_id", "device_model",
                                 "device_os_version", "device_memory_size", "device_processor_count",
                                 "device_processor_frequency", "device_processor_type", "game_key", "game_version",
                                 "game_ab_testing", "sdk_version", "session"}));
    EXPECT_EQ(SessionOf(report).Keys(),
              (std::vector<std::string>{"key", "is_first", "is_consent_flow_shown", "consent_flow_status", "nb_start",
                                        "nb_win", "nb_lose", "playtime", "time_load", "time_no_ads", "time_ads", "fps",
                                        "fps_no_ads", "fps_ads", "app_tracking_status", "push_notif_status", "tally",
                                        "bundleID", "mmp", "mediation", "installerName", "subplatform", "events",
                                        "games", "ads_interstitial", "ads_rewarded", "ads_banner", "ads_inapp"}));
    const std::string session = SessionOf(report).Dump();
    for (const char* part :
         {"\"is_first\":true", "\"app_tracking_status\":\"\"", "\"push_notif_status\":null",
          "\"tally\":{\"is_init\":false,\"advertising_id\":null,\"ad_network\":null,\"campaign_id\":null,"
          "\"campaign_name\":null,\"site_id\":null,\"referrer\":null,\"deferred_deeplink_url\":null,"
          "\"clicked_tally_link\":false,\"is_first_session\":false}",
          "\"mmp\":\"TALLY\"", "\"mediation\":\"HOUSEMEDIATION\"", "\"events\":{\"banner_show\":1,\"custom_event_5\":2}",
          "\"games\":[]", "\"ads_interstitial\":[]", "\"ads_inapp\":[]"}) {
        EXPECT_NE(session.find(part), std::string::npos) << part << " in " << session;
    }
    EXPECT_EQ(report.Get("device_key").AsString(), "device-0001");
    EXPECT_EQ(report.Get("device_platform").AsInt(), 2);
    EXPECT_EQ(report.Get("sdk_version").AsString(), "2.13.0");
    EXPECT_EQ(report.Get("game_key").AsString(), "TEST-KIT");
}

TEST(SessionReport, WithoutTheAttributionVendorItsRecordIsNull) {
    ReportRun r;
    VXConfig config = KitRun::TestConfig();
    config.MmpVendorEnabled = false;
    r.run.Launch(config, KitRun::TestNetwork());
    engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
    r.run.StepFrames(2);
    r.Background();
    const engine::JsonValue session = SessionOf(r.Report(1));
    EXPECT_TRUE(session.Get("tally").IsNull());
    EXPECT_EQ(session.Get("mmp").AsString("x"), "");
}

TEST(SessionReport, AFailingRefusingOrHangingServerLeavesTheGameAloneAndIsNotAskedAgain) {
    using Fault = studio_server::ScriptedAnswer::Fault;
    struct Case {
        const char* name;
        studio_server::ScriptedAnswer answer;
    };
    for (const Case& c : {Case{"500", {500, "oops"}}, Case{"reset", {200, "{}", 0, Fault::ResetMidBody}},
                          Case{"hang", {200, "{}", 0, Fault::Hang}}}) {
        SCOPED_TRACE(c.name);
        ReportRun r;
        r.server->Script(publisher_server::PublisherReports::SESSION_PATH, c.answer);
        r.Launch();
        r.Background();
        const auto sent = [&r] { return r.server->RequestsTo(publisher_server::PublisherReports::SESSION_PATH).size(); };
        EXPECT_TRUE(WaitForNetwork([&] { return sent() >= 1; }, [&] { r.run.StepFrames(1); }));
        r.run.StepSeconds(2.0);
        EXPECT_EQ(sent(), 1u);
        r.run.Kit().OnGameStarted(1);  // the kit goes on as before
        EXPECT_EQ(r.run.Analytics().GetSession().nb_start, 1);
    }
}

TEST(SessionReport, ReportsLeaveTheMachineOnlyOverHttps) {
    struct Case {
        const char* base;
        bool taken;
    };
    for (const Case c : {Case{"https://api.example.org/v", true}, Case{"http://127.0.0.1:3000/v", true},
                         Case{"http://localhost/v", true}, Case{"http://[::1]:3000/v", true},
                         Case{"http://api.example.org/v", false}, Case{"http://127.0.0.1.example.org/v", false},
                         Case{"ftp://127.0.0.1/v", false}}) {
        SCOPED_TRACE(c.base);
        ASSERT_TRUE(Vexkit::RequestManager::SetProductionBase("https://before.example.org/v"));
        EXPECT_EQ(Vexkit::RequestManager::SetProductionBase(c.base), c.taken);
        EXPECT_EQ(Vexkit::RequestManager::GetUrlEmptyStatic("analytics/session"),
                  std::string(c.taken ? c.base : "https://before.example.org/v") + "6/analytics/session");
    }
    Vexkit::RequestManager::SetProductionBase("");
}

}  // namespace
