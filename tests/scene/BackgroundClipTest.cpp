#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A clip decoded on a worker: a Play asked while it decodes starts it on arrival, a Stop asked meanwhile keeps
// it silent, and a source destroyed mid-decode neither waits for it nor hears from it again.
TEST(BackgroundClip, PlayOrStopAskedWhileDecodingHoldsWhenTheClipArrives) {
    GameHarness game;
    struct Case {
        bool stopAfterPlay;
        bool playing;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.stopAfterPlay);
        engine::GameObject* holder = game.Engine().AddRoot(engine::GameObject::Create("Holder"));
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->LoadClipInBackground("Sounds/Music.ogg");
        EXPECT_TRUE(source->IsLoadingClip());
        source->Play();
        if (c.stopAfterPlay) {
            source->Stop();
        }
        EXPECT_FALSE(source->IsPlaying());
        source->FinishLoadingClip();
        EXPECT_NE(source->clip, nullptr);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        game.StepFrames(2);
        game.Engine().Destroy(holder);
    }
    engine::GameObject* gone = game.Engine().AddRoot(engine::GameObject::Create("Gone"));
    gone->AddComponent<engine::AudioSource>()->LoadClipInBackground("Sounds/Music.ogg");
    game.Engine().Destroy(gone);
    game.StepFrames(3);  // the worker's late word finds no source
}

}  // namespace
