/*
 * Runs the whole kit and checks when AdsManager shows an ad, what it tells the caller, and what it
 * leaves behind in the store, the analytics and the time scale. The usual path is to launch, step
 * two frames so that the network starts and ads load, request an ad, close it with TapClose, and
 * step a frame so that the end action runs. A run's first interstitial request only arms the
 * feature, so tests that need one on screen spend that request first. Counters and small revenues
 * live in the KitRun's store, which survives a second Launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

using services::ads::AdFormat;
using services::ads::LoadOutcome;

// A kit whose interstitial countdown is over, already armed by the run's first request.
void LaunchArmed(KitRun& run, VXConfig config = KitRun::TestConfig(),
                 services::ads::AdNetworkConfig network = KitRun::TestNetwork()) {
    // Setting the override in the launch callback avoids the ResetInterstitialDelay call needed by
    // tests that change it after launch.
    run.Launch(config, network, [](engine::GameObject& kit) {
        kit.GetComponent<Vexkit::AdsManager>()->delayInterstitialOverride = 0.0f;
    });
    run.StepFrames(2);
    // This request is refused and serves only to arm. The null action shows that a caller need not
    // pass one.
    run.Ads().ShowInterstitial(nullptr, -1.0f, false);
}

int SessionEvent(KitRun& run, const std::string& name) {
    // The session's map is read through a const reference, so the lookup uses find. A name that
    // was never logged counts as 0.
    const auto& events = run.Analytics().GetSession().events;
    auto it = events.find(name);
    return it != events.end() ? it->second : 0;
}

TEST(AdsManager, FirstInterstitialRequestArmsThenTheNextShows) {
    KitRun run;
    run.Launch();
    run.StepFrames(2);
    // Just past the 20 s countdown, so the refusal below can only come from the missing arming.
    run.StepSeconds(20.5);
    Vexkit::AdsManager& ads = run.Ads();
    ASSERT_TRUE(ads.IsInterstitialAdReady());
    int ran = 0;
    EXPECT_FALSE(ads.ShowInterstitial([&ran] { ++ran; }, -1.0f, false));
    // A refused request still runs its action inside the call, so the game flow that waits on it
    // goes on.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(run.Network().GetOverlay().visible);

    EXPECT_TRUE(ads.ShowInterstitial([&ran] { ++ran; }, -1.0f, false));
    EXPECT_TRUE(run.Network().GetOverlay().visible);
    // Still 1: an accepted request holds its action back until the ad has ended.
    EXPECT_EQ(ran, 1);
    run.StepFrames(1);
    // The pause comes with the displayed callback, so it needs the frame stepped above.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ads.IsInterstitialOrRewardedVisible());
    // The counter and the session event are raised once for the ad that appeared. The refused
    // request added nothing.
    EXPECT_EQ(run.Store().GetInt("INTERSTITIALS_NB1", 0), 1);
    EXPECT_EQ(SessionEvent(run, "interstitial_show"), 1);
    EXPECT_EQ(run.Analytics().GetSession().ads_interstitial.size(), 1u);
    EXPECT_FALSE(run.Network().TapClose());  // the close control comes when the ad has played
    run.StepSeconds(5.1);
    EXPECT_TRUE(run.Network().TapClose());
    // The tap has closed the ad, but the hidden callback is still queued, so the action waits for
    // the next frame.
    EXPECT_EQ(ran, 1);
    run.StepFrames(1);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(ads.delayInterstitial(), 20.0f);  // a full countdown from the close
}

TEST(AdsManager, CountdownRunsInRealTimeAndWaitsWhileTheFlirtBookIsOpen) {
    // The 60 s case would finish the 20 s countdown three times over if the open book did not hold
    // it. The 0 s case is the same run without the wait.
    for (const double bookSeconds : {0.0, 60.0}) {
        SCOPED_TRACE(bookSeconds);
        KitRun run;
        run.Launch();
        run.StepFrames(2);
        engine::Time::SetTimeScale(0.5f);  // game time runs slower: the countdown does not
        run.Ads()._isFlirtBookOpen = true;
        run.StepSeconds(bookSeconds);
        run.Ads()._isFlirtBookOpen = false;
        // 19.8 s leave the countdown just unfinished, and the later 0.4 s bring it to 20.2 s. At
        // half speed that is only 10.1 s of game time, so a countdown in game time would still be
        // running.
        run.StepSeconds(19.8);
        EXPECT_FALSE(run.Ads().IsInterstitialAdReady());
        EXPECT_TRUE(run.Ads().IsInterstitialAdReady(true));  // forcing skips only the countdown
        run.StepSeconds(0.4);
        EXPECT_TRUE(run.Ads().IsInterstitialAdReady());
    }
}

// Walks a request through the ways it can end and checks that the action runs exactly once on
// each. Callers hang the game's next step on it: a lost action would stall the game, and a second
// run would repeat the step.
TEST(AdsManager, InterstitialActionAlwaysRunsOnce) {
    enum class Path { Disarmed, CountingDown, NoFill, DisplayFails, Shown };
    // atOnce says whether the action must run inside ShowInterstitial. It does when the request is
    // refused, and does not when it is accepted, even if the display then fails.
    struct Case {
        Path path;
        bool atOnce;
    };
    for (const Case c : {Case{Path::Disarmed, true}, Case{Path::CountingDown, true}, Case{Path::NoFill, true},
                         Case{Path::DisplayFails, false}, Case{Path::Shown, false}}) {
        SCOPED_TRACE(static_cast<int>(c.path));
        KitRun run;
        run.Launch();
        if (c.path == Path::NoFill) {
            // Scripted before the first frames, because the network starts and loads in them.
            run.Network().ScriptLoads(AdFormat::Interstitial, {LoadOutcome::NoFill, LoadOutcome::NoFill});
        }
        run.StepFrames(2);
        // The first request arms. Leaving it out is what makes the Disarmed case.
        if (c.path != Path::Disarmed) {
            run.Ads().ShowInterstitial(nullptr, -1.0f, false);
        }
        // Changing the override does not restart a running countdown, so the reset follows it.
        // CountingDown skips both and keeps most of its 20 s.
        if (c.path != Path::CountingDown) {
            run.Ads().delayInterstitialOverride = 0.0f;
            run.Ads().ResetInterstitialDelay();
        }
        if (c.path == Path::DisplayFails) {
            // The ad is loaded and accepted by now. The failure is reported a frame later, which
            // is why atOnce is false for this case.
            run.Network().ScriptDisplayFailure(AdFormat::Interstitial);
        }
        int ran = 0;
        run.Ads().ShowInterstitial([&ran] { ++ran; }, -1.0f, false);
        EXPECT_EQ(ran, c.atOnce ? 1 : 0);
        run.StepFrames(1);
        if (c.path == Path::Shown) {
            run.StepSeconds(5.1);
            run.Network().TapClose();
            run.StepFrames(1);
        }
        EXPECT_EQ(ran, 1);
        run.StepSeconds(3.0);  // load retries and reloads run; nothing runs the action again
        EXPECT_EQ(ran, 1);
        // Only an ad that really appeared is counted. A failed display leaves the counter at 0.
        EXPECT_EQ(run.Store().GetInt("INTERSTITIALS_NB1", 0), c.path == Path::Shown ? 1 : 0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST(AdsManager, AcceptedInterstitialRefusesTheNextUntilItCloses) {
    KitRun run;
    LaunchArmed(run);
    int first = 0;
    int second = 0;
    // Accepted with a 3 s wait: nothing is on screen yet, but the request already holds the slot
    // and turns the second one away.
    EXPECT_TRUE(run.Ads().ShowInterstitial([&first] { ++first; }, 3.0f, false));
    EXPECT_FALSE(run.Ads().ShowInterstitial([&second] { ++second; }, 3.0f, false));
    EXPECT_EQ(second, 1);  // at once: it never takes the place of the first one's action
    // Passes the 3 s wait, after which the first request's ad must be up despite the refusal in
    // between.
    run.StepSeconds(3.2);
    ASSERT_TRUE(run.Network().GetOverlay().visible);
    run.StepSeconds(5.1);
    run.Network().TapClose();
    run.StepFrames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The delay also selects the announcement. A negative value shows the ad at once without it, zero
// shows both together, and a positive value shows the announcement first and the ad when the time
// is up.
TEST(AdsManager, InterstitialDelayShowsAnnouncementAndWaitsInGameTime) {
    struct Case {
        float delay;
        bool announcement;
        bool shownAtOnce;
    };
    for (const Case c : {Case{0.0f, true, true}, Case{-1.0f, false, true}, Case{3.0f, true, false}}) {
        SCOPED_TRACE(c.delay);
        KitRun run;
        LaunchArmed(run);
        run.Ads().ShowInterstitial(nullptr, c.delay, false);
        EXPECT_EQ(run.Ads().iInterstitial->GetGameObject().IsActiveSelf(), c.announcement);
        EXPECT_EQ(run.Network().GetOverlay().visible, c.shownAtOnce);
        if (!c.shownAtOnce) {
            // 2.9 s is just short of the 3 s delay, and 0.2 s more passes it.
            run.StepSeconds(2.9);
            EXPECT_FALSE(run.Network().GetOverlay().visible);
            run.StepSeconds(0.2);
            EXPECT_TRUE(run.Network().GetOverlay().visible);
        }
        run.StepSeconds(5.1);
        run.Network().TapClose();
        run.StepFrames(1);
        // The announcement goes away with the ad, whichever delay was asked for.
        EXPECT_FALSE(run.Ads().iInterstitial->GetGameObject().IsActiveSelf());
    }
}

TEST(AdsManager, TimeScaleIsRestoredExactlyAfterAnAd) {
    // during is the scale expected while the ad is up: 0 when the config pauses the game, and
    // otherwise the scale the game had set.
    struct Case {
        float scale;
        bool pauseGame;
        float during;
    };
    for (const Case c : {Case{1.0f, true, 0.0f}, Case{0.5f, true, 0.0f}, Case{0.25f, true, 0.0f}, Case{0.5f, false, 0.5f}}) {
        SCOPED_TRACE(c.scale);
        KitRun run;
        VXConfig config = KitRun::TestConfig();
        config.PauseGameDuringAd = c.pauseGame;
        run.Launch(config);
        run.StepFrames(2);
        engine::Time::SetTimeScale(c.scale);
        // A rewarded ad needs neither arming nor a countdown, and under this config it can be
        // closed at once, which keeps the case to two frames.
        run.Ads().ShowRewarded([](bool) {});
        run.StepFrames(1);
        EXPECT_EQ(engine::Time::timeScale(), c.during);
        run.Network().TapClose();
        run.StepFrames(1);
        // The earlier scale must come back, not a fixed 1. The cases at 0.5 and 0.25 tell the two
        // apart.
        EXPECT_EQ(engine::Time::timeScale(), c.scale);
    }
}

TEST(AdsManager, RewardedGrantsOnlyWhenWatchedToTheEnd) {
    enum class Path { NoneReady, Watched, ClosedEarly, DisplayFails };
    // shown is what ShowRewarded returns and earned is what the callback hears. They differ when
    // the video was accepted but closed early or failed to display.
    struct Case {
        Path path;
        bool shown;
        bool earned;
    };
    for (const Case c : {Case{Path::NoneReady, false, false}, Case{Path::Watched, true, true},
                         Case{Path::ClosedEarly, true, false}, Case{Path::DisplayFails, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.path));
        KitRun run;
        services::ads::AdNetworkConfig network = KitRun::TestNetwork();
        // A fill rate of 0 means no load succeeds, so no video is ready when the request comes.
        network.fillRate = c.path == Path::NoneReady ? 0.0f : 1.0f;
        run.Launch(KitRun::TestConfig(), network);
        run.StepFrames(2);
        if (c.path == Path::DisplayFails) {
            run.Network().ScriptDisplayFailure(AdFormat::Rewarded);
        }
        std::vector<bool> answers;
        EXPECT_EQ(run.Ads().ShowRewarded([&answers](bool earned) { answers.push_back(earned); }), c.shown);
        EXPECT_EQ(answers.size(), c.shown ? 0u : 1u);  // none ready: the answer comes inside the call
        run.StepFrames(1);
        if (c.path == Path::Watched) {
            // Passes the 10 s length, so the reward is earned before the close. ClosedEarly skips
            // this step.
            run.StepSeconds(10.1);
        }
        // The result is left unchecked because the NoneReady path has no ad to close.
        run.Network().TapClose();
        run.StepFrames(2);
        // Exactly one answer on every path. The assert also guards the index below.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.earned);
        EXPECT_EQ(run.Store().GetInt("REWARDEDS_NB1", 0), c.earned ? 1 : 0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST(AdsManager, RewardedRequestWhileOneShowsGetsFalseAndLeavesTheFirstAlone) {
    KitRun run;
    run.Launch();
    run.StepFrames(2);
    std::vector<bool> first;
    std::vector<bool> second;
    ASSERT_TRUE(run.Ads().ShowRewarded([&first](bool earned) { first.push_back(earned); }));
    run.StepFrames(1);
    // With a second video ready, the refusal below must come from the ad on screen and not from an
    // empty stock.
    run.Ads().LoadRewardedAd();  // even with another video loaded behind the shown one
    run.StepFrames(1);
    EXPECT_FALSE(run.Ads().ShowRewarded([&second](bool earned) { second.push_back(earned); }));
    EXPECT_EQ(second, std::vector<bool>{false});
    run.StepSeconds(10.1);
    run.Network().TapClose();
    run.StepFrames(1);
    // The first caller still gets its own true, so the refused request did not replace the stored
    // callback.
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST(AdsManager, ExceptionFromTheEndActionIsLoggedAndTheRulesStillRun) {
    KitRun run;
    LaunchArmed(run);
    // A scale other than 1 shows that the caller's value is restored after the exception, not a
    // default.
    engine::Time::SetTimeScale(0.5f);
    run.Ads().ShowInterstitial([] { throw std::runtime_error("boom"); }, -1.0f, false);
    run.StepSeconds(5.1);
    run.Network().TapClose();
    // The close only queues the end, so a capture opened here still sees the action throw in the
    // next frame.
    engine::Log::StartCapture();
    run.StepFrames(1);
    const bool interstitialLogged = engine::Log::CapturedContains("[Vexkit - Ads] Error during interstitial end callback: boom");
    engine::Log::StopCapture();
    EXPECT_TRUE(interstitialLogged);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // The countdown was restarted despite the exception. It reads 0 because LaunchArmed set the
    // override to 0.
    EXPECT_FLOAT_EQ(run.Ads().delayInterstitial(), 0.0f);

    // The video is closed after one frame, so this action is called with false. An exception must
    // be contained on that path too.
    run.Ads().ShowRewarded([](bool) { throw std::runtime_error("bang"); });
    run.StepFrames(1);
    run.Network().TapClose();
    engine::Log::StartCapture();
    run.StepFrames(1);
    const bool rewardedLogged = engine::Log::CapturedContains("[Vexkit - Ads] Error during rewarded end callback: bang");
    engine::Log::StopCapture();
    EXPECT_TRUE(rewardedLogged);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // The new load is requested at the close, and its answer needs one more frame.
    run.StepFrames(1);
    EXPECT_TRUE(run.Ads().IsRewardedAdReady());  // reloaded
}

TEST(AdsManager, UnreadableRevenueTextDoesNotTurnAdsOff) {
    KitRun run;
    run.Launch();
    // Planted between the launch and the first frame, since the stored table is read while the ads
    // start.
    run.Store().SetString("QUILLBANK_REVENUE1", "{\"BANNER\": oops");
    engine::Log::StartCapture();
    run.StepFrames(2);
    const bool logged = engine::Log::CapturedContains("\"QUILLBANK_REVENUE\" holds text that is not a revenue table");
    engine::Log::StopCapture();
    EXPECT_TRUE(logged);
    // Bad revenue text costs only the saved sums: the rewarded ad still loads and the banner still
    // shows.
    EXPECT_TRUE(run.Ads().IsRewardedAdReady());
    EXPECT_TRUE(run.Network().GetBanner().shown);
    // the banner's first tiny impression writes a readable table over the bad text
    EXPECT_EQ(run.Store().GetString("QUILLBANK_REVENUE1", ""), "{\"BANNERHouseNetworkFR\":4e-05}");

    // The second run starts from the same store, now holding the rewritten table, so the complaint
    // must not return.
    run.Launch();
    engine::Log::StartCapture();
    run.StepFrames(2);
    const bool loggedAgain = engine::Log::CapturedContains("QUILLBANK_REVENUE");
    engine::Log::StopCapture();
    EXPECT_FALSE(loggedAgain);
    EXPECT_TRUE(run.Ads().IsRewardedAdReady());
}

TEST(AdsManager, TinyRevenuesWaitUntilTheirSumReachesTheThreshold) {
    KitRun run;
    services::ads::AdNetworkConfig network = KitRun::TestNetwork();
    // One refresh per second gives one banner impression for each 1.05 s step below.
    network.bannerRefreshSeconds = 1.0f;
    network.interstitialRevenue = 0.02;
    LaunchArmed(run, KitRun::TestConfig(), network);  // the banner's first impression: 0.00004
    // Cleared after the launch so that start-up events do not count and the first recorded event
    // below is the impression.
    services::Analytics::ClearRecordedKitEvents();
    // Sums are kept under the format, the ad source and the country joined together, here
    // "BANNER", "HouseNetwork" and "FR".
    const std::string key = "BANNERHouseNetworkFR";
    EXPECT_DOUBLE_EQ(run.Ads().GetTooSmallRevenues().at(key), 0.00004);
    run.StepSeconds(1.05);
    EXPECT_DOUBLE_EQ(run.Ads().GetTooSmallRevenues().at(key), 0.00008);
    EXPECT_EQ(run.CountAppAnalytics("ad_impression"), 0);
    run.StepSeconds(1.05);
    // The third impression brings the sum to 0.00012, which is sent. The entry is then removed, so
    // the next sum starts from nothing.
    EXPECT_EQ(run.Ads().GetTooSmallRevenues().count(key), 0u);
    ASSERT_EQ(services::Analytics::RecordedKitEvents().size(), 1u);
    const services::Analytics::KitEvent& event = services::Analytics::RecordedKitEvents()[0];
    EXPECT_EQ(event.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : event.parameters) {
        names.push_back(p.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    // The event carries the whole saved sum, three times 0.00004, and not just the impression that
    // tipped it over.
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[4].value), 0.00012);
    EXPECT_EQ(std::get<std::string>(event.parameters[2].value), "test-banner");
    // The session lists every impression by itself, although only one analytics event went out for
    // the three.
    EXPECT_EQ(run.Analytics().GetSession().ads_banner.size(), 3u);
    EXPECT_EQ(run.Analytics().GetSession().ads_banner[0].country_code, "FR");

    run.Ads().ShowInterstitial(nullptr, -1.0f, false);
    run.StepFrames(1);
    EXPECT_EQ(run.CountAppAnalytics("ad_impression"), 2);  // 0.02 goes out at once
    // A revenue above the threshold never enters the table.
    EXPECT_EQ(run.Ads().GetTooSmallRevenues().size(), 0u);
}

TEST(AdsManager, WithoutUnitIdsNothingShowsAndEveryCallerHearsAtOnce) {
    KitRun run;
    VXConfig config = KitRun::TestConfig();
    config.AndroidInterstitial.clear();
    config.AndroidRewarded.clear();
    config.AndroidBanner.clear();
    engine::Log::StartCapture();
    run.Launch(config);
    run.StepFrames(3);
    // Hiding a banner that was never created has to be harmless. It runs inside the capture, so
    // its log lines are counted too.
    run.Ads().HideBanner(false);
    const std::vector<std::string> lines = engine::Log::StopCapture();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Vexkit][CONFIG][Ads] not init"), 2);
    EXPECT_FALSE(run.Network().IsInitialized());
    // Starts as true so that the later false proves the callback really ran.
    bool answer = true;
    EXPECT_FALSE(run.Ads().ShowRewarded([&answer](bool earned) { answer = earned; }));
    EXPECT_FALSE(answer);
    int ran = 0;
    run.Ads().ShowInterstitial([&ran] { ++ran; }, -1.0f, true);
    // The first request would be refused for arming alone. The second shows that a missing unit is
    // refused at once as well.
    run.Ads().ShowInterstitial([&ran] { ++ran; }, -1.0f, true);
    EXPECT_EQ(ran, 2);
}

// The custom first delay applies only on launch 1, with no interstitial seen, the option on and a
// value above 0. It then beats the override, so 300 wins over 5. Otherwise an override of 0 or
// more is used, with 0 meaning no wait at all. With the override at -1 the ordinary 20 s remain.
TEST(AdsManager, InterstitialDelayRules) {
    struct Case {
        int launches;
        int interstitials;
        bool useCustom;
        float first;
        float override;
        float delay;
    };
    for (const Case c : {Case{1, 0, true, 300.0f, -1.0f, 300.0f}, Case{1, 1, true, 300.0f, -1.0f, 20.0f},
                         Case{2, 0, true, 300.0f, -1.0f, 20.0f}, Case{1, 0, false, 300.0f, -1.0f, 20.0f},
                         Case{1, 0, true, 0.0f, -1.0f, 20.0f}, Case{2, 0, false, 300.0f, 0.0f, 0.0f},
                         Case{1, 0, true, 300.0f, 5.0f, 300.0f}, Case{3, 4, false, 300.0f, 7.5f, 7.5f}}) {
        SCOPED_TRACE(testing::Message() << c.launches << "/" << c.interstitials << "/" << c.override);
        KitRun run;
        VXConfig config = KitRun::TestConfig();
        config.useCustomFirstInterDelay = c.useCustom;
        config.firstInterstitialDelay = c.first;
        run.Launch(config);
        // Written after Launch so that these values replace what the launch itself stored.
        // GetInterstitialDelay reads them when it is called.
        run.Store().SetInt("VX_PLAYER_LAUNCH_COUNT1", c.launches);
        run.Store().SetInt("INTERSTITIALS_NB1", c.interstitials);
        run.Ads().delayInterstitialOverride = c.override;
        EXPECT_EQ(run.Ads().GetInterstitialDelay(), c.delay);
    }
}

TEST(AdsManager, BannerShowsWithItsBackdrop) {
    // colour is the expected backdrop value: 0 when transparent and 1 when opaque. True or False
    // in the override wins over the config, and NoOverride leaves the config's choice.
    struct Case {
        bool transparent;
        Vexkit::BooleanOverride override;
        float colour;
    };
    using O = Vexkit::BooleanOverride;
    for (const Case c : {Case{false, O::NoOverride, 1.0f}, Case{false, O::True, 0.0f}, Case{false, O::False, 1.0f},
                         Case{true, O::NoOverride, 0.0f}, Case{true, O::True, 0.0f}, Case{true, O::False, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.transparent << "/" << static_cast<int>(c.override));
        KitRun run;
        VXConfig config = KitRun::TestConfig();
        config.TransparentBannerBackground = c.transparent;
        run.Launch(config);
        run.StepFrames(2);
        EXPECT_TRUE(run.Network().GetBanner().shown);
        EXPECT_EQ(run.Network().GetBanner().placement, "MY_BANNER_PLACEMENT");
        EXPECT_TRUE(run.Ads().iBanner->GetGameObject().IsActiveSelf());
        EXPECT_EQ(SessionEvent(run, "banner_show"), 1);
        run.Ads().bannerTransparencyOverride(c.override);
        EXPECT_EQ(run.Ads().GetBannerBackdropColour(), c.colour);
        // The one value fills all four channels, alpha included, so 0 is fully clear and 1 is
        // solid white.
        EXPECT_EQ(run.Ads().iBanner->color, (engine::Color{c.colour, c.colour, c.colour, c.colour}));
        run.Ads().HideBanner(true);
        EXPECT_FALSE(run.Network().GetBanner().shown);
        EXPECT_FALSE(run.Ads().iBanner->GetGameObject().IsActiveSelf());
    }
}

}  // namespace

TEST(AdsManager, TinyRevenuesAreKeptPerCountryAcrossRuns) {
    KitRun run;
    // Launches again on the same KitRun, so the store carries the sums from one run to the next.
    const auto launchIn = [&run](const char* country) {
        services::ads::AdNetworkConfig network = KitRun::TestNetwork();
        network.countryCode = country;
        run.Launch(KitRun::TestConfig(), network);
        run.StepFrames(3);  // each run's banner loads once: one impression of 0.00004
    };
    launchIn("FR");
    launchIn("DE");
    // The two countries keep separate sums. The text is in key order, so DE stands first although
    // FR was saved first.
    EXPECT_EQ(run.Store().GetString("QUILLBANK_REVENUE1", ""),
              "{\"BANNERHouseNetworkDE\":4e-05,\"BANNERHouseNetworkFR\":4e-05}");
    launchIn("FR");
    launchIn("FR");
    EXPECT_EQ(run.CountAppAnalytics("ad_impression"), 1);  // the third French impression reaches the threshold
    // The French sum went 0.00004, 0.00008, 0.00012 and was sent and removed. The German one is
    // still waiting, untouched.
    EXPECT_EQ(run.Store().GetString("QUILLBANK_REVENUE1", ""), "{\"BANNERHouseNetworkDE\":4e-05}");
}
