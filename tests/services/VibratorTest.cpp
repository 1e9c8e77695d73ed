/*
 * Checks which vibration requests are accepted, what is recorded for them and how long the picture
 * shakes. A refused request returns false and leaves the recorded pulses as they were. The shaking
 * belongs to the platform of the headless engine and ends as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Log.hpp"
#include "services/vibration/Vibrator.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using services::vibration::Vibrator;

struct VibratorTest : HeadlessEngineTest {
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        // This switch is shared by the whole process, so TearDown turns it on again for later
        // tests.
        engine::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        HeadlessEngineTest::TearDown();
    }
};

TEST_F(VibratorTest, APulseOutsideWhatThePhoneAcceptsIsRefusedAndRecordsNothing) {
    struct Case {
        int64_t durationMs;
        int32_t amplitude;
        bool accepted;
    };
    // Amplitudes 1 and 255 are the outermost accepted values, with 0 and 256 just beyond them; a
    // length of 0 is refused too.
    for (const Case c : {Case{300, 128, true}, Case{50, 1, true}, Case{50, 255, true}, Case{50, 0, false},
                         Case{50, 256, false}, Case{50, -1, false}, Case{0, 128, false}}) {
        SCOPED_TRACE(testing::Message() << c.durationMs << " ms at " << c.amplitude);
        Vibrator vibrator;
        EXPECT_EQ(vibrator.Vibrate(c.durationMs, c.amplitude), c.accepted);
        ASSERT_EQ(vibrator.GetPulses().size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_EQ(vibrator.GetPulses()[0].durationMs, c.durationMs);
            EXPECT_EQ(vibrator.GetPulses()[0].amplitude, c.amplitude);
        }
    }
}

TEST_F(VibratorTest, APatternIsTakenWholeOrRefusedWhole) {
    Vibrator vibrator;
    const std::vector<int64_t> timings = {100, 50, 200};
    // Amplitude 0 is allowed inside a pattern, as a pause, although a single pulse with it is
    // refused.
    EXPECT_TRUE(vibrator.VibratePattern(timings, std::vector<int32_t>{200, 0, 90}));
    EXPECT_EQ(vibrator.GetPulses().size(), 3u);
    EXPECT_FALSE(vibrator.VibratePattern(timings, std::vector<int32_t>{200, 0}));
    // The first step is valid but the second is over the limit, so nothing is added and the count
    // stays at 3.
    EXPECT_FALSE(vibrator.VibratePattern(timings, std::vector<int32_t>{200, 300, 1}));
    EXPECT_FALSE(vibrator.VibratePattern(std::vector<int64_t>{-1}, std::vector<int32_t>{10}));
    EXPECT_EQ(vibrator.GetPulses().size(), 3u);
}

TEST_F(VibratorTest, APulseShakesThePictureForItsLengthInRealTime) {
    Vibrator vibrator;
    Step();
    ASSERT_TRUE(vibrator.Vibrate(300, 128));
    EXPECT_TRUE(platform->IsPictureShaking());
    Step(17);  // 283 ms
    EXPECT_TRUE(platform->IsPictureShaking());
    // 19 frames at 60 a second are about 317 ms, past the 300 ms of the pulse.
    Step(2);
    EXPECT_FALSE(platform->IsPictureShaking());
    EXPECT_FALSE(vibrator.Vibrate(300, 0));
    EXPECT_FALSE(platform->IsPictureShaking());
}

}  // namespace
