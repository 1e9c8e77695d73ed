/*
 * Checks AdNetwork on its own, with no kit managers around it. A test boots a KitRun, builds a
 * network from a TestNetwork config, and attaches a Recorder to one format's events before calling
 * Initialize, so no callback is missed. Loads and shows only queue their callbacks. Stepping
 * frames or seconds delivers them, which is why a step stands between a call and the check of its
 * callbacks. The recorded list is mostly compared whole, so order, repeats and unexpected
 * callbacks all count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "services/ads/AdNetwork.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

using namespace services::ads;

// Every callback the network raises, in order, as "format:callback".
struct Recorder {
    // Handlers capture this, so the recorder must stay at the same address while the network can
    // still raise events.
    std::vector<std::string> calls;
    void Listen(UnitEvents& events, const std::string& format) {
        // Builds one handler per callback name. The format is captured by value because the
        // handler outlives this call. The name is kept as a bare pointer, which holds only because
        // string literals are passed.
        auto info = [this, format](const char* what) {
            return engine::MakeHandler<const std::string&, const AdInfo&>(
                [this, format, what](const std::string&, const AdInfo&) { calls.push_back(format + ":" + what); });
        };
        events.loaded.Add(info("loaded"));
        events.displayed.Add(info("displayed"));
        events.hidden.Add(info("hidden"));
        events.clicked.Add(info("clicked"));
        events.revenuePaid.Add(info("revenue"));
        events.rewardReceived.Add(info("reward"));
        // The error code becomes part of the entry, so a load that fails with code 204 on format
        // "I" reads "I:failed 204".
        events.loadFailed.Add(engine::MakeHandler<const std::string&, const AdError&>(
            [this, format](const std::string&, const AdError& e) { calls.push_back(format + ":failed " + std::to_string(e.code)); }));
        events.displayFailed.Add(engine::MakeHandler<const std::string&, const AdError&, const AdInfo&>(
            [this, format](const std::string&, const AdError&, const AdInfo&) { calls.push_back(format + ":display failed"); }));
    }
};

TEST(AdNetwork, CallbacksArriveInALaterFrameAfterTheirDelay) {
    KitRun run;
    run.Boot();
    AdNetworkConfig config = KitRun::TestNetwork();
    // With a one-second delay, the 0.9 s step ends before the answer and the further 0.2 s passes
    // it.
    config.loadDelaySeconds = 1.0f;
    AdNetwork network(config);
    Recorder recorder;
    recorder.Listen(network.InterstitialEvents(), "I");
    bool started = false;
    // Checking the country inside the handler makes the flag prove two things: that the callback
    // ran, and that it carried the expected configuration.
    network.Initialize([&started](const SdkConfiguration& c) { started = c.countryCode == "FR"; });
    EXPECT_FALSE(started);  // never inside the call that caused it
    run.StepFrames(1);
    EXPECT_TRUE(started);

    // One scripted outcome covers one load: the first request fails and the next one fills.
    network.ScriptLoads(AdFormat::Interstitial, {LoadOutcome::NoFill});
    network.LoadInterstitial("i");
    run.StepSeconds(0.9);
    EXPECT_TRUE(recorder.calls.empty());
    run.StepSeconds(0.2);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"I:failed 204"});
    network.LoadInterstitial("i");
    run.StepSeconds(1.1);
    EXPECT_TRUE(network.IsInterstitialReady("i"));

    network.ShowInterstitial("i");
    network.ShowInterstitial("i");  // shown once: the second finds nothing loaded
    // The two entries are the earlier failure and the load. Neither show has reported anything
    // yet, not even the one that has already failed.
    EXPECT_EQ(recorder.calls.size(), 2u);
    run.StepFrames(1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"I:failed 204", "I:loaded", "I:displayed", "I:revenue",
                                                        "I:display failed"}));
}

TEST(AdNetwork, OverlayCountsRealTimeAndRewardsOnlyAPlayedThroughVideo) {
    KitRun run;
    run.Boot();
    AdNetwork network(KitRun::TestNetwork());  // rewarded: 10 s, closable at once
    Recorder recorder;
    recorder.Listen(network.RewardedEvents(), "R");
    network.Initialize(nullptr);
    run.StepFrames(1);
    network.LoadRewardedAd("r");
    run.StepFrames(1);
    network.ShowRewardedAd("r");
    ASSERT_TRUE(network.GetOverlay().visible);
    const AdOverlay* view = network.GetOverlayView();
    ASSERT_NE(view, nullptr);
    engine::Time::SetTimeScale(0.0f);  // as the kit does: the panel still counts down
    run.StepSeconds(9.9);
    EXPECT_FALSE(network.GetOverlay().rewardEarned);
    // 9.9 s of a 10 s video leave 0.1 s. The tolerance absorbs the rounding to whole frames.
    EXPECT_NEAR(network.GetOverlay().secondsLeft, 0.1f, 0.02f);
    // The close button is already usable while the reward is not yet earned, so closing and
    // earning are separate conditions.
    EXPECT_TRUE(view->GetCloseButton()->GetGameObject().IsActiveInHierarchy());
    run.StepSeconds(0.2);
    EXPECT_TRUE(network.GetOverlay().rewardEarned);
    view->GetCloseButton()->Press();
    EXPECT_FALSE(network.GetOverlay().visible);
    // The overlay state changes inside the press, but the view follows it only when a frame runs.
    run.StepFrames(1);
    EXPECT_FALSE(view->GetCloseButton()->GetGameObject().IsActiveInHierarchy());
    // The reward must come before the hidden callback, so a listener that settles the result on
    // hidden already knows whether it was earned.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"R:loaded", "R:displayed", "R:revenue", "R:reward", "R:hidden"}));
}

TEST(AdNetwork, InterstitialCloseWaitsAndAutoCloseEndsAnUnattendedAd) {
    KitRun run;
    run.Boot();
    AdNetworkConfig config = KitRun::TestNetwork();
    config.autoCloseAfterSeconds = 2.0f;
    AdNetwork network(config);
    Recorder recorder;
    recorder.Listen(network.InterstitialEvents(), "I");
    network.Initialize(nullptr);
    run.StepFrames(1);
    network.LoadInterstitial("i");
    run.StepFrames(1);
    network.ShowInterstitial("i");
    run.StepFrames(1);
    // A refused tap returns false and leaves the ad open. The button is inactive for the same
    // stretch, so view and network agree.
    EXPECT_FALSE(network.TapClose());
    EXPECT_FALSE(network.GetOverlayView()->GetCloseButton()->GetGameObject().IsActiveInHierarchy());
    run.StepSeconds(5.1);
    EXPECT_TRUE(network.GetOverlayView()->GetCloseButton()->GetGameObject().IsActiveInHierarchy());
    // Auto-close counts from the moment the ad can be closed, not from its display: at 5.1 s the
    // ad is still up although the limit is 2 s.
    run.StepSeconds(2.1);
    EXPECT_FALSE(network.GetOverlay().visible);
    run.StepFrames(1);
    EXPECT_EQ(recorder.calls.back(), "I:hidden");
}

TEST(AdNetwork, BannerStripShowsOnceLoadedAndPaysPerLoadWhileShown) {
    KitRun run;
    run.Boot();
    AdNetworkConfig config = KitRun::TestNetwork();
    config.bannerRefreshSeconds = 1.0f;
    AdNetwork network(config);
    Recorder recorder;
    recorder.Listen(network.BannerEvents(), "B");
    network.Initialize(nullptr);
    run.StepFrames(1);
    // Created hidden: the banner still loads, but its strip stays inactive.
    network.CreateBanner("b", BannerPosition::BottomCenter, false);
    run.StepFrames(1);
    EXPECT_TRUE(network.GetBanner().loaded);
    EXPECT_FALSE(network.GetOverlayView()->GetBannerButton()->GetGameObject().IsActiveInHierarchy());
    network.ShowBanner("b");
    // 1.05 s holds exactly one refresh at the one-second interval.
    run.StepSeconds(1.05);
    EXPECT_TRUE(network.GetOverlayView()->GetBannerButton()->GetGameObject().IsActiveInHierarchy());
    network.GetOverlayView()->GetBannerButton()->Press();
    run.StepFrames(1);
    // The first load brought no revenue because the banner was hidden then, and showing it later
    // does not pay for it. Only the refresh made while it was shown does.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"B:loaded", "B:loaded", "B:revenue", "B:clicked"}));
}

}  // namespace
