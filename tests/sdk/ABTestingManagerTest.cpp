/*
 * Checks how a player is given a test sample: the draw itself as a pure function of a number, then
 * how the result is stored and answered across launches. One KitRun keeps its store from launch to
 * launch, so launching again stands for the same install starting anew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdk/ABTestingManager.hpp"
#include "sdk/VXManager.hpp"
#include "tests/sdk/KitRun.hpp"

namespace {

// The version becomes the prefix of the sample names: version 1 turns "camera-pan" into
// "1-camera-pan".
VXConfig WithSamples(std::vector<std::string> samples, uint32_t version = 1) {
    VXConfig config = KitRun::TestConfig();
    config.ABSamples = std::move(samples);
    config.ABVersion = version;
    return config;
}

TEST(ABTestingManager, DrawBoundariesForThreeCandidates) {
    const std::vector<std::string> candidates{"1-control", "1-a", "1-b"};
    const float share = 1.0f / 3.0f;
    struct Case {
        float r;
        const char* sample;
    };
    const float first = share * 1.0f;
    const float second = share * 2.0f;
    const float third = share * 3.0f;  // rounds to 1 in single precision: the very top picks nothing
    // Each share includes its lower bound and excludes its upper one. The value just below a third
    // still gives the control, and a third itself gives the next candidate.
    for (const Case c : {Case{0.0f, "1-control"}, Case{std::nextafter(first, 0.0f), "1-control"}, Case{first, "1-a"},
                         Case{std::nextafter(second, 0.0f), "1-a"}, Case{second, "1-b"},
                         Case{std::nextafter(third, 0.0f), "1-b"}, Case{1.0f, ""}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(Vexkit::ABTestingManager::PickSample(candidates, c.r), c.sample);
    }
    EXPECT_EQ(Vexkit::ABTestingManager::PickSample({}, 0.5f), "");
}

TEST(ABTestingManager, NoConfiguredSamplesStoreTheEmptyText) {
    KitRun run;
    run.Launch(WithSamples({}));
    Vexkit::ABTestingManager& ab = run.AB();
    EXPECT_TRUE(ab.GetABSamples().empty());
    EXPECT_EQ(ab.GetPlayerSample(), "");
    // The key has to exist even without samples, since its presence is what marks the draw as
    // done.
    EXPECT_TRUE(run.Store().HasKey("VX_PLAYER_SAMPLE1"));
    EXPECT_EQ(run.Store().GetString("VX_PLAYER_SAMPLE1", "x"), "");
    EXPECT_FALSE(ab.IsPlayerSample("control"));
    EXPECT_FALSE(ab.IsPlayerSample(""));
}

TEST(ABTestingManager, SampleIsDrawnOncePerInstallAndKeepsItsVersion) {
    KitRun run;
    run.Launch(WithSamples({" chat-system ", "camera-pan"}));
    // Names are trimmed and prefixed, and a control is put in front. Two configured samples thus
    // make three candidates of a third each.
    EXPECT_EQ(run.AB().GetABSamples(), (std::vector<std::string>{"1-control", "1-chat-system", "1-camera-pan"}));
    EXPECT_FLOAT_EQ(run.AB().GetABPercent(), 1.0f / 3.0f);
    // Overwrites the drawn value, so the answers below do not depend on chance.
    run.Store().SetString("VX_PLAYER_SAMPLE1", "1-chat-system");
    EXPECT_TRUE(run.AB().IsPlayerSample("chat-system"));
    EXPECT_TRUE(run.AB().IsPlayerSample("  chat-system"));  // names match without their surrounding spaces
    run.Store().SetString("VX_PLAYER_SAMPLE1", "1-camera-pan");
    EXPECT_TRUE(run.AB().IsPlayerSample("chat-system"));  // answers are kept for the run

    run.Launch(WithSamples({"chat-system", "camera-pan"}));
    EXPECT_EQ(run.AB().GetPlayerSample(), "1-camera-pan");  // stored: no new draw
    run.Launch(WithSamples({"chat-system", "camera-pan"}, 2));
    EXPECT_EQ(run.AB().GetPlayerSample(), "1-camera-pan");
    // The stored name still carries version 1, so under version 2 the player keeps it but matches
    // neither that sample nor the control.
    EXPECT_FALSE(run.AB().IsPlayerSample("camera-pan"));
    EXPECT_FALSE(run.AB().IsPlayerSample("control"));
}

TEST(ABTestingManager, ForcedSampleOnlyInADeveloperBuildAndNeverStored) {
    for (const bool testBuild : {true, false}) {
        SCOPED_TRACE(testBuild);
        KitRun run;
        VXManager::SetTestBuild(testBuild);
        VXConfig config = WithSamples({"chat-system", "camera-pan"});
        config.ABForcedSample = "chat-system";
        run.Launch(config);
        // Written after the launch and before the first question, so the two builds differ only in
        // whether the forced sample overrides the stored one.
        run.Store().SetString("VX_PLAYER_SAMPLE1", "1-control");
        EXPECT_EQ(run.AB().IsPlayerSample("chat-system"), testBuild);
        EXPECT_EQ(run.AB().IsPlayerSample("control"), !testBuild);
        EXPECT_EQ(run.Store().GetString("VX_PLAYER_SAMPLE1", ""), "1-control");
    }
}

}  // namespace
