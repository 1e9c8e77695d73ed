/*
 * Checks the mixer by arithmetic on small blocks of samples, then the decoding of clips and the
 * fallback when no device opens. A mixer test posts commands, pulls a block and counts the samples
 * that are not zero, which gives the playing time because the clips are flat. Posted commands show
 * in the next block, and a voice carries its position from one block to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/Resources.hpp"

namespace {

using engine::audio::AudioClip;
using engine::audio::Mixer;
using engine::audio::VoiceCommand;

// Clips and mixer share this rate, so pitch alone sets how fast a clip is read. One sample is one
// millisecond.
constexpr int RATE = 1000;

// A clip of `count` samples all at `level`: the mixed block shows exactly where a voice plays.
std::shared_ptr<const AudioClip> Flat(int count, float level = 0.5f) {
    return std::make_shared<const AudioClip>("Flat", std::vector<float>(static_cast<size_t>(count), level), RATE);
}

std::vector<float> MixBlock(Mixer& mixer, int count) {
    std::vector<float> block(static_cast<size_t>(count));
    mixer.Mix(std::span<float>(block));
    return block;
}

// Counts a sample as heard when it is not exactly zero, so a voice at volume 0 is not seen here
// even while it still runs.
int Sounding(const std::vector<float>& block) {
    int count = 0;
    for (float s : block) {
        count += s != 0.0f ? 1 : 0;
    }
    return count;
}

TEST(Mixer, PitchResamplesSoTheClipLastsItsLengthOverThePitch) {
    struct Case {
        float pitch;
        int heard;  // output samples of a 100-sample clip at the mixer's own rate
    };
    // At pitch 1.5 the reading positions are 0, 1.5, 3 and so on; the 67th is 99 and the next,
    // 100.5, is past the end.
    for (const Case c : {Case{1.0f, 100}, Case{2.0f, 50}, Case{0.5f, 200}, Case{1.5f, 67}}) {
        SCOPED_TRACE(c.pitch);
        Mixer mixer(RATE);
        mixer.Post({VoiceCommand::Kind::Play, 1, Flat(100), 1.0f, c.pitch, false});
        EXPECT_EQ(Sounding(MixBlock(mixer, 400)), c.heard);
        EXPECT_EQ(mixer.GetVoiceCount(), 0u);  // an ended voice leaves the mix
    }
}

TEST(Mixer, VoicesSumAtTheirVolumesAndClipAtFullScale) {
    Mixer mixer(RATE);
    mixer.Post({VoiceCommand::Kind::Play, 1, Flat(10, 0.5f), 0.5f, 1.0f, false});
    mixer.Post({VoiceCommand::Kind::Play, 2, Flat(10, 0.5f), 1.0f, 1.0f, false});
    // 0.5 at half volume plus 0.5 at full volume gives 0.75. Adding 0.9 below makes 1.65, which is
    // cut to 1.
    EXPECT_FLOAT_EQ(MixBlock(mixer, 1)[0], 0.75f);
    mixer.Post({VoiceCommand::Kind::Play, 3, Flat(10, 0.9f), 1.0f, 1.0f, false});
    EXPECT_FLOAT_EQ(MixBlock(mixer, 1)[0], 1.0f);
}

TEST(Mixer, PlayingAVoiceAgainRestartsItAndStopOrChangeReachesOnlyThatVoice) {
    Mixer mixer(RATE);
    mixer.Post({VoiceCommand::Kind::Play, 1, Flat(100), 1.0f, 1.0f, false});
    mixer.Post({VoiceCommand::Kind::Play, 2, Flat(100, 0.25f), 1.0f, 1.0f, false});
    MixBlock(mixer, 60);
    // Voice 1 had 40 samples left, so 100 heard samples prove the restart. A second copy laid over
    // the old one would make the first sample 1.0 instead of 0.5.
    mixer.Post({VoiceCommand::Kind::Play, 1, Flat(100), 1.0f, 1.0f, false});  // from the start again
    // Voice 2 is silenced, not stopped: it runs out its last 40 samples unheard and then leaves
    // the mix.
    mixer.Post({VoiceCommand::Kind::Change, 2, nullptr, 0.0f, 1.0f, false});
    const std::vector<float> block = MixBlock(mixer, 200);
    EXPECT_EQ(Sounding(block), 100);
    EXPECT_FLOAT_EQ(block[0], 0.5f);
    EXPECT_EQ(mixer.GetVoiceCount(), 0u);

    mixer.Post({VoiceCommand::Kind::Play, 3, Flat(100), 1.0f, 1.0f, true});
    // Both commands wait for the same block and are applied in order, so the loop ends before its
    // first sample.
    mixer.Post({VoiceCommand::Kind::Stop, 3, nullptr, 1.0f, 1.0f, false});
    EXPECT_EQ(Sounding(MixBlock(mixer, 10)), 0);
}

TEST(Mixer, ALoopWrapsWithoutAGapUntilStopped) {
    Mixer mixer(RATE);
    mixer.Post({VoiceCommand::Kind::Play, 1, Flat(30), 1.0f, 0.75f, true});
    // 30 samples at pitch 0.75 last 40 output samples, so this block crosses the seam twelve
    // times, and a gap at any of them would lower the count.
    EXPECT_EQ(Sounding(MixBlock(mixer, 500)), 500);
    mixer.Post({VoiceCommand::Kind::Stop, 1, nullptr, 1.0f, 1.0f, false});
    EXPECT_EQ(Sounding(MixBlock(mixer, 10)), 0);
}

TEST(AudioClip, EveryPackagedSoundDecodesWithItsLength) {
    struct Case {
        const char* path;
        float minSeconds;
        float maxSeconds;
    };
    for (const Case c : {Case{"Sounds/Merge.wav", 0.2f, 0.4f}, Case{"Sounds/Click.wav", 0.01f, 0.1f},
                         Case{"Sounds/Button - High.wav", 0.1f, 0.2f}, Case{"Sounds/Music.ogg", 29.0f, 34.0f}}) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClip::Load(c.path);
        // Value() is read only after this check; a failed load prints its error instead.
        ASSERT_TRUE(clip) << clip.Error();
        EXPECT_GT(clip.Value()->GetLength(), c.minSeconds);
        EXPECT_LT(clip.Value()->GetLength(), c.maxSeconds);
        float peak = 0.0f;
        for (float s : clip.Value()->GetSamples()) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.3f);  // a real sound, not silence
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(AudioClip, DamagedOrUnknownFilesAreErrorsNotCrashes) {
    const std::string wav = *engine::Resources::LoadText("Sounds/Foo.wav");
    const std::string ogg = *engine::Resources::LoadText("Sounds/Music.ogg");
    // The cuts leave a real beginning with the rest missing: 30 bytes end within the usual 44-byte
    // WAV header. Good WAV bytes named .mp3 must fail too, so the name's ending matters and not
    // just the content.
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"a.wav", "RIFF garbage"}, {"a.wav", wav.substr(0, 30)}, {"a.ogg", ogg.substr(0, 200)},
             {"a.ogg", std::string(500, 'x')}, {"a.mp3", wav}, {"a.wav", ""}}) {
        SCOPED_TRACE(name + " of " + std::to_string(bytes.size()) + " bytes");
        EXPECT_FALSE(AudioClip::Decode("x", name, bytes));
    }
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing.wav"));
}

TEST(Audio, ADeviceThatCannotOpenFallsBackToSilence) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::unique_ptr<engine::audio::Audio> audio = engine::audio::Audio::Open(engine::audio::Backend::Device);
    // The variable is put back right after this call and before the assertions, as a failed ASSERT
    // leaves the test and would pass the false driver on to later ones. One that was unset is
    // removed again, not left empty.
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetOutput().GetName(), "silent");
    // The silent output has to accept commands like a real one, so callers need not know which
    // they got.
    audio->Submit({VoiceCommand::Kind::Play, audio->NewVoice(), Flat(10), 1.0f, 1.0f, false});
}

}  // namespace
