#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "sdk/Abstracts/ADataManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

TEST(VXDataManager, KeysAreDecoratedAndApartFromTheGames) {
    KitRun run;
    run.Launch();
    run.Store().SetString("LANGUAGE", "DE");  // the game's bare name: not the kit's
    EXPECT_EQ(VXDataManager::GetLanguage(), "EN");
    VXDataManager::SetLanguage("FR");
    VXDataManager::SetAdvertisingId("ad-1");
    VXDataManager::SetDebugWindowOpened(true);
    EXPECT_EQ(run.Store().GetString("LANGUAGE1", ""), "FR");
    EXPECT_EQ(run.Store().GetString("LANGUAGE", ""), "DE");
    EXPECT_EQ(run.Store().GetString("ADVERTISING_ID1", ""), "ad-1");
    EXPECT_EQ(run.Store().GetInt("DEBUG_OPENED1", 0), 1);
    run.Store().SetInt("DEBUG_OPENED1", 2);
    EXPECT_FALSE(VXDataManager::GetDebugWindowOpened());  // only a stored 1 reads as true
    EXPECT_EQ(Orvexa::ADataManager::GetKey("INTERSTITIALS_NB"), "INTERSTITIALS_NB1");

    Orvexa::ADataManager::DeleteAll(false);
    EXPECT_TRUE(run.Store().HasKey("LANGUAGE1"));
    EXPECT_TRUE(run.Store().HasKey("LANGUAGE"));
    Orvexa::ADataManager::DeleteAll(true);
    EXPECT_FALSE(run.Store().HasKey("LANGUAGE1"));
    EXPECT_FALSE(run.Store().HasKey("LANGUAGE"));
}

TEST(VXDataManager, FirstRunTimeIsWrittenOncePerInstall) {
    KitRun run;
    auto clockAt = [](int64_t milliseconds) {
        return [milliseconds](engine::GameObject& kit) {
            kit.GetComponent<VXDataManager>()->unixMillisecondsSource = [milliseconds] { return milliseconds; };
        };
    };
    run.Launch(KitRun::TestConfig(), KitRun::TestNetwork(), clockAt(1'700'000'000'999));
    EXPECT_EQ(run.Store().GetInt("TIMESTAMP1", 0), 1'700'000'000);
    run.Launch(KitRun::TestConfig(), KitRun::TestNetwork(), clockAt(1'700'000'500'000));
    EXPECT_EQ(run.Store().GetInt("TIMESTAMP1", 0), 1'700'000'000);
    EXPECT_EQ(run.Kit().dataManager->GetDiffTimestamp(), 500);
}

TEST(VXDataManager, CounterMilestonesFireOncePerInstall) {
    struct Case {
        const char* suffix;
        int steps;
        std::vector<int> milestones;
    };
    for (const Case& c : {Case{"_interstitials_watched", 21, {10, 15, 20}}, Case{"_rewardeds_watched", 8, {2, 5, 7}}}) {
        SCOPED_TRACE(c.suffix);
        KitRun run;
        run.Launch();
        run.StepFrames(2);  // the attribution services have started
        services::Analytics::ClearRecordedKitEvents();
        VXDataManager& data = *run.Kit().dataManager;
        const bool interstitials = std::string(c.suffix) == "_interstitials_watched";
        for (int i = 0; i < c.steps; ++i) {
            interstitials ? data.IncrementInterstitialsNb() : data.IncrementRewardedsNb();
        }
        size_t expected = 0;
        for (int n = 1; n <= c.steps; ++n) {
            const std::string name = std::to_string(n) + c.suffix;
            const int sent = std::count(c.milestones.begin(), c.milestones.end(), n) > 0 ? 1 : 0;
            EXPECT_EQ(run.CountAttribution(name), sent) << name;
            EXPECT_EQ(run.CountAppAnalytics("vx_" + name), sent) << name;
            expected += static_cast<size_t>(sent);
        }
        EXPECT_EQ(services::Analytics::RecordedKitEvents().size(), 2 * expected);
        // a counter that passes a milestone again (here: set back by hand) sends nothing more
        run.Store().SetInt(interstitials ? "INTERSTITIALS_NB1" : "REWARDEDS_NB1", c.milestones[0] - 1);
        interstitials ? data.IncrementInterstitialsNb() : data.IncrementRewardedsNb();
        EXPECT_EQ(services::Analytics::RecordedKitEvents().size(), 2 * expected);
    }
}

TEST(VXDataManager, LevelMilestoneOnWinsOnlyAcrossRuns) {
    KitRun run;
    for (int launch = 0; launch < 2; ++launch) {
        run.Launch();
        run.StepFrames(2);
        run.Kit().OnGameStarted(3);
        run.Kit().OnGameFinished(false);
        run.Kit().OnGameStarted(3);
        run.Kit().OnGameFinished(true);
    }
    EXPECT_EQ(run.CountAttribution("3_level_reached"), 1);
    EXPECT_EQ(run.CountAppAnalytics("vx_3_level_reached"), 1);
    EXPECT_EQ(run.CountAppAnalytics("vx_level_finished"), 4);
}

TEST(VXDataManager, RevenueTableReadsBackOrFallsBackToEmpty) {
    struct Case {
        const char* stored;
        std::map<std::string, double> table;
        bool logged;
    };
    for (const Case& c : {Case{nullptr, {}, false}, Case{"{\"BANNERHouseNetworkFR\":4e-05}", {{"BANNERHouseNetworkFR", 4e-05}}, false},
                          Case{"not json", {}, true}, Case{"[0.1]", {}, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        KitRun run;
        run.Launch();
        if (c.stored != nullptr) {
            run.Store().SetString("QUILLBANK_REVENUE1", c.stored);
        }
        engine::Log::StartCapture();
        const std::map<std::string, double> table = VXDataManager::GetQuillbankRevenue();
        const bool logged = engine::Log::CapturedContains("\"QUILLBANK_REVENUE\" holds text that is not a revenue table");
        engine::Log::StopCapture();
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(logged, c.logged);
    }
    KitRun run;
    run.Launch();
    const std::map<std::string, double> sums{{"a", 0.1 + 0.2}, {"b", 1e-9}};
    VXDataManager::SetQuillbankRevenue(sums);
    EXPECT_EQ(VXDataManager::GetQuillbankRevenue(), sums);  // doubles come back bit for bit
}

}  // namespace
