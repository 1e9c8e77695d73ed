/*
 * Starts a whole game in the harness with chosen memory sizes or a seeded preference store, steps
 * one frame, and then looks at three places: the manager's quality, the stored GAME_QUALITY value
 * and the engine's quality level. The first test begins with nothing stored, so the level has to
 * come from detection; the second seeds a value, so detection must stay out of it.
 */
#include <gtest/gtest.h>

#include "engine/QualitySettings.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/QualityManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

Quality InForce() { return BrisqBehaviour::brisqManager()->qualityManager->GetQuality(); }

TEST(QualityManager, AFirstRunDetectsFromHalfTheMemorySumAndStoresIt) {
    struct Case {
        int system;
        int graphics;
        Quality expected;
    };
    // The rows sit on both sides of each limit. A sum of 5001 halves to 2500 and gives Low, 5002
    // gives 2501 and Medium; 10501 gives 5250 and Medium, 10502 gives 5251 and High.
    for (const Case c : {Case{6144, 0, Quality::Medium}, Case{8192, 2310, Quality::High}, Case{4096, 905, Quality::Low},
                         Case{10501, 0, Quality::Medium}, Case{10502, 0, Quality::High}, Case{5001, 0, Quality::Low},
                         Case{5002, 0, Quality::Medium}, Case{0, 0, Quality::Low}}) {
        SCOPED_TRACE(testing::Message() << c.system << " + " << c.graphics);
        GameHarness::Options options;
        options.systemMemoryMegabytes = c.system;
        options.graphicsMemoryMegabytes = c.graphics;
        GameHarness game(options);
        game.StepFrames(1);
        EXPECT_EQ(InForce(), c.expected);
        // The fallback of -1 equals no expected level, so a value that was never stored fails
        // here.
        EXPECT_EQ(game.StoredInt("GAME_QUALITY", -1), static_cast<int>(c.expected));
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(c.expected));
    }
}

TEST(QualityManager, AStoredChoiceIsAppliedWithoutDetectionAndAnOddOneIsKeptAsItIs) {
    struct Case {
        int stored;
        Quality inForce;
        int engineLevel;  // the engine keeps its default (3) for a value outside 0..3
    };
    // A stored 4 comes into force as High and is rewritten as 3, while 7 stays as it is in the
    // manager and in the store.
    for (const Case c : {Case{0, Quality::SuperLow, 0}, Case{2, Quality::Medium, 2}, Case{3, Quality::High, 3},
                         Case{4, Quality::High, 3}, Case{7, static_cast<Quality>(7), 3}}) {
        SCOPED_TRACE(c.stored);
        GameHarness::Options options;
        options.systemMemoryMegabytes = 16384;  // detection would give High
        options.seedStore = [&c](engine::PreferenceStore& store) { store.SetInt("GAME_QUALITY", c.stored); };
        GameHarness game(options);
        game.StepFrames(1);
        EXPECT_EQ(InForce(), c.inForce);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.engineLevel);
        EXPECT_EQ(game.StoredInt("GAME_QUALITY", -1), c.stored == 4 ? 3 : c.stored);
    }
}

}  // namespace
