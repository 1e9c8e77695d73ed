// What sound costs the frame and the start-up: the main loop's side of a play (a command posted under a short
// lock), against the mixing thread's block of 1024 samples with every voice the game can sound at once, and
// the decoding of the packaged clips when the scene is built.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/Log.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "scene/Sounds.hpp"

namespace {

using engine::audio::Mixer;
using engine::audio::VoiceCommand;

std::shared_ptr<const engine::audio::AudioClip> Clip(const char* path) {
    auto clip = engine::audio::AudioClip::Load(path);
    return clip ? std::move(clip).Value() : nullptr;
}

// The frame's whole share of a play: posting the command the mixing thread applies later.
void BM_PostAPlay(benchmark::State& state) {
    const auto merge = Clip("Sounds/Merge.wav");
    Mixer mixer(44100);
    std::vector<float> block(1024);
    uint64_t voice = 0;
    for (auto _ : state) {
        mixer.Post({VoiceCommand::Kind::Play, ++voice % 12, merge, 1.0f, 1.3f, false});
        if (voice % 64 == 0) {
            state.PauseTiming();
            mixer.Mix(std::span<float>(block));  // as the device drains the queue
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PostAPlay);

// One device block with `voices` sounding: the eleven named clips and the music, at uneven pitches.
void BM_MixABlock(benchmark::State& state) {
    const auto music = Clip("Sounds/Music.ogg");
    const auto bing = Clip("Sounds/Bing.wav");
    Mixer mixer(44100);
    std::vector<float> block(1024);
    for (int64_t v = 0; v < state.range(0); ++v) {
        const bool loops = v == 0;
        mixer.Post({VoiceCommand::Kind::Play, static_cast<uint64_t>(v + 1), loops ? music : bing, 0.8f,
                    0.5f + 0.13f * static_cast<float>(v), true});
    }
    for (auto _ : state) {
        mixer.Mix(std::span<float>(block));
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(block.size()));
}
BENCHMARK(BM_MixABlock)->Arg(1)->Arg(12);

// Start-up: every effect of content/Sounds and the music loop decoded, as the scene builder does.
void BM_DecodeThePackagedSounds(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto effects = scene::LoadSoundEffects();
        auto music = Clip("Sounds/Music.ogg");
        benchmark::DoNotOptimize(effects.data());
        benchmark::DoNotOptimize(music.get());
    }
}
BENCHMARK(BM_DecodeThePackagedSounds)->Unit(benchmark::kMillisecond);

}  // namespace
