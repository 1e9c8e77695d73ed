/*
 * Runs the kit inside a KitRun and checks what its manager leaves behind: a single surviving
 * instance, counters in the store, game records in the analytics session, and events sent to the
 * analytics and attribution services. A test first launches the run, or boots it and lets the
 * bootstrapper make the kit, and only then reaches for the kit. Log capture, recorded events, the
 * template registry and the test-build switch are reached through static calls rather than through
 * the run, so the tests set or clear them around the part they measure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Ref.hpp"
#include "engine/Templates.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/AnalyticsManager.hpp"
#include "sdk/VXBootstrapper.hpp"
#include "scene/VXKit.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

TEST(VXManager, SecondKitObjectDestroysItselfAtOnce) {
    KitRun run;
    run.Launch();
    VXManager* first = &run.Kit();
    Vexkit::AdsManager* firstAds = &run.Ads();

    // Ownership moves to the engine in AddRoot, which leaves this pointer empty, so the components
    // have to be looked up before that call.
    std::unique_ptr<engine::GameObject> copy = Vexkit::BuildKitTemplate(KitRun::TestConfig(), KitRun::TestNetwork());
    // A Ref tests false once its object is gone. A raw pointer kept here would dangle after
    // AddRoot and could not be tested.
    engine::Ref<VXManager> second = copy->GetComponent<VXManager>();
    engine::Ref<Vexkit::AdsManager> secondAds = copy->GetComponent<Vexkit::AdsManager>();
    run.Engine().AddRoot(std::move(copy));

    EXPECT_FALSE(second);     // gone within the call, not at the end of the frame
    EXPECT_FALSE(secondAds);  // its managers never woke
    EXPECT_EQ(VXManager::instance.Get(), first);
    EXPECT_EQ(BaseManager::VXMANAGER.Get(), first);
    EXPECT_EQ(first->adsManager.Get(), firstAds);
    // Launch counting gets two frames to happen; a copy that was still alive and counting would
    // raise the total to 2.
    run.StepFrames(2);
    EXPECT_EQ(run.Kit().GetPlayerLaunchCount(), 1);  // the copy counted no launch
}

TEST(VXManager, BootstrapperCreatesTheKitOnceAndItSurvivesSceneLoads) {
    KitRun run;
    run.Boot();
    // The template has to be registered before the bootstrapper runs. It is a factory, so a second
    // kit would be possible, and the unchanged root count below really shows that none was made.
    engine::Templates::Register(std::string(Vexkit::KIT_TEMPLATE),
                                [] { return Vexkit::BuildKitTemplate(KitRun::TestConfig(), KitRun::TestNetwork()); });
    VXBootstrapper::ExecuteVXManager();
    ASSERT_TRUE(VXManager::instance);
    VXManager* kit = VXManager::instance.Get();
    const size_t roots = run.Engine().GetRoots().size();
    VXBootstrapper::ExecuteVXManager();  // a kit exists: nothing more is made
    EXPECT_EQ(run.Engine().GetRoots().size(), roots);
    run.Engine().LoadScene(engine::GameObject::Create("NextScene"));
    EXPECT_EQ(VXManager::instance.Get(), kit);
    // The registry is not part of the run, so the factory would stay registered for later tests in
    // the same process.
    engine::Templates::Clear();
}

TEST(VXManager, GameBracketIgnoresRepeatsAndFinishesWithoutStart) {
    KitRun run;
    run.Launch();
    run.StepFrames(2);
    VXManager& kit = run.Kit();
    // Drops the events of the launch, so the counts below cover only the game bracket.
    services::Analytics::ClearRecordedKitEvents();

    kit.OnGameFinished(true);  // nothing runs
    EXPECT_TRUE(run.Analytics().GetSession().games.empty());
    EXPECT_EQ(run.CountAppAnalytics("vx_level_finished"), 0);

    kit.OnGameStarted(3);
    kit.OnGameStarted(4);  // ignored: the first level stands
    EXPECT_EQ(kit.currentLevel(), 3);
    EXPECT_EQ(run.Analytics().GetSession().games.size(), 1u);
    // The count is stored at the start of a game, not at its end, and the ignored second start
    // adds nothing: 1, not 2.
    EXPECT_EQ(run.Store().GetInt("VX_PLAYER_GAME_COUNT1", 0), 1);

    kit.OnGameFinished(true);
    kit.OnGameFinished(true);  // the second finish has no running level
    const SessionData& session = run.Analytics().GetSession();
    ASSERT_EQ(session.games.size(), 1u);
    EXPECT_EQ(session.games[0].status, "WIN");
    // A finished game is counted under its result and not under nb_start, so one win reads 0 and
    // 1.
    EXPECT_EQ(session.nb_start, 0);
    EXPECT_EQ(session.nb_win, 1);
    EXPECT_EQ(run.CountAppAnalytics("vx_level_finished"), 1);
    // The level number becomes part of the event name: level 3 gives "3_level_reached" for
    // attribution, and the same name behind "vx_" for app analytics.
    EXPECT_EQ(run.CountAttribution("3_level_reached"), 1);
    EXPECT_EQ(run.CountAppAnalytics("vx_3_level_reached"), 1);
}

TEST(VXManager, ScoreGoesIntoTheGameDataUnlessItCannotBeWritten) {
    struct Case {
        float score;
        const char* data;
        bool logged;
    };
    // 12.5 has an exact binary form, so its text has no rounding digits. JSON has no way to write
    // NaN, so that score is logged and the data falls back to an empty object.
    for (const Case c : {Case{12.5f, "{\"score\":12.5}", false}, Case{NAN, "{}", true}}) {
        SCOPED_TRACE(c.data);
        KitRun run;
        run.Launch();
        run.StepFrames(1);
        run.Kit().OnGameStarted(0);
        engine::Log::StartCapture();
        run.Kit().OnGameFinished(false, c.score);
        const bool logged = engine::Log::CapturedContains("Could not generate Json from the data given at the end of level 0");
        engine::Log::StopCapture();
        EXPECT_EQ(logged, c.logged);
        ASSERT_EQ(run.Analytics().GetSession().games.size(), 1u);
        EXPECT_EQ(run.Analytics().GetSession().games[0].data, c.data);
        EXPECT_EQ(run.Analytics().GetSession().games[0].status, "LOSE");
        // The game closes even when its score could not be written, and it is still recorded as
        // lost.
        EXPECT_FALSE(run.Kit().HasGameStarted);
    }
}

TEST(VXManager, TwentiethLaunchSendsItsAttributionEventOnce) {
    for (const int launch : {19, 20, 21}) {
        SCOPED_TRACE(launch);
        KitRun run;
        run.Launch();
        // Overwrites the count of the launch just made. The next launch adds one to it: for 20,
        // the store holds 19 and the second launch reads 20. The neighbours 19 and 21 show that
        // the event belongs to that one launch.
        run.Store().SetInt("VX_PLAYER_LAUNCH_COUNT1", launch - 1);
        run.Quit();
        services::Analytics::ClearRecordedKitEvents();
        run.Launch();
        run.StepFrames(3);
        EXPECT_EQ(run.Kit().GetPlayerLaunchCount(), launch);
        EXPECT_EQ(run.CountAttribution("20_game_launch"), launch == 20 ? 1 : 0);
    }
}

TEST(VXManager, ReleaseBuildSwitchesCategorisedLogsOff) {
    struct Case {
        bool testBuild;
        int32_t activeLogs;
        bool abLine;
    };
    for (const Case c : {Case{true, 7, true}, Case{false, 0, false}}) {
        SCOPED_TRACE(c.testBuild);
        KitRun run;
        // Set before Launch, because the kit adjusts its settings to the build type while it
        // starts.
        VXManager::SetTestBuild(c.testBuild);
        VXConfig config = KitRun::TestConfig();
        config.activeLogs = 7;
        config.ABDebugLog = true;
        engine::Log::StartCapture();
        run.Launch(config);
        run.StepFrames(1);
        const bool initialised = engine::Log::CapturedContains("[Vexkit] VXManager : Initialize !");
        const bool abLine = engine::Log::CapturedContains("[AB Testing] : ");
        engine::Log::StopCapture();
        // This line is expected in both builds. It proves that the capture worked, so a missing AB
        // line in the release case means that the log was switched off.
        EXPECT_TRUE(initialised);
        EXPECT_EQ(abLine, c.abLine);
        EXPECT_EQ(run.Kit().vxConfig.activeLogs, c.activeLogs);
        EXPECT_EQ(run.Kit().vxConfig.ABDebugLog, c.abLine);
        EXPECT_EQ(run.Network().IsVerboseLogging(), c.testBuild);
        // The parameter is the flag turned round and written as text: a test build passes "false",
        // a release build "true".
        EXPECT_EQ(run.Network().GetExtraParameter("disable_all_logs"), c.testBuild ? "false" : "true");
    }
}

}  // namespace
