/*
 * Steps a particle system frame by frame to check when it plays, ends, stops and restarts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using ParticleSystemTest = HeadlessEngineTest;

TEST_F(ParticleSystemTest, ABurstEndsAfterItsDurationALoopPlaysUntilStopped) {
    struct Case {
        bool loop;
        int framesPlaying;  // at 60 frames a second
    };
    for (const Case c : {Case{false, 6}, Case{true, 40}}) {
        SCOPED_TRACE(c.loop);
        engine::ParticleSystem* puff = engine->AddRoot(engine::GameObject::Create("puff"))->AddComponent<engine::ParticleSystem>();
        // Six frames last 0.1 s and seven about 0.117 s, so the burst still plays after six.
        puff->durationSeconds = 0.105f;  // between the sixth and the seventh frame
        puff->loop = c.loop;
        Step(3);
        EXPECT_EQ(puff->GetPlayTime(), 0.0f);  // nothing moves before Play
        puff->Play();
        // Forty frames are about 0.667 s, over six durations: a loop's play time keeps counting
        // and does not wrap.
        Step(c.framesPlaying);
        EXPECT_TRUE(puff->IsPlaying());
        EXPECT_NEAR(puff->GetPlayTime(), c.framesPlaying / 60.0f, 1e-5f);
        if (c.loop) {
            puff->Stop();
        } else {
            Step();
        }
        EXPECT_FALSE(puff->IsPlaying());
        // Further frames must not move the clock of a system that has ended.
        Step(2);
        EXPECT_EQ(puff->GetPlayTime(), 0.0f);
        puff->Play();  // from the start again
        Step();
        EXPECT_NEAR(puff->GetPlayTime(), 1 / 60.0f, 1e-6f);
    }
}

}  // namespace
