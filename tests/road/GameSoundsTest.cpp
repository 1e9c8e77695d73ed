/*
 * Plays short scenes on a seeded game and inspects what reached the recording audio output. The
 * first test works on the list of plays: it performs one action and checks the clip name, pitch
 * range and volume of the matching entries. The second renders the mix to samples and looks at the
 * loudest one under the four combinations of the sound and music settings. Both build a new
 * ButtonGame per case from that case's own seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/ui/Button.hpp"
#include "road/BoostButton.hpp"
#include "screens/MenuGame.hpp"
#include "tests/road/ButtonGame.hpp"

namespace {

TEST(GameSounds, PlayingTheRoadSoundsItsNamedClipsAtTheirPitchesAndFullVolume) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> seed;
        std::function<void(ButtonGame&)> act;
        std::set<std::string> clips;  // any of these
        float minPitch;
        float maxPitch;
    };
    const Case cases[] = {
        {"a bought heart pops", {{"MONEY", "1000"}}, [](ButtonGame& g) { g.TapAdd(); }, {"Foo"}, 0.5f, 2.0f},
        {"a merge squishes",
         {{"SAVED_DRIVERS", "0,0,0"}, {"CHECKPOINT_COUNT", "1"}, {"MONEY", "100"}},
         [](ButtonGame& g) { g.TapMerge(); },
         {"Merge"},
         0.5f,
         2.0f},
        {"a boost upgrade",
         {{"MONEY", "100000"}, {"SAVED_DRIVERS", "0,0,0"}, {"CHECKPOINT_COUNT", "2"}},
         [](ButtonGame& g) { g.Tap(*g.Screen().boostButton->button); },
         {"BoostUpgrade"},
         1.0f,
         1.0f},
        {"a heart crosses a spot",
         {{"SAVED_DRIVERS", "0"}, {"CHECKPOINT_COUNT", "1"}},
         [](ButtonGame& g) { g.game.StepSeconds(30.0); },
         {"Button", "Button - High", "Button - Low"},
         0.5f,
         2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonGame g(c.seed);
        // Start-up may already have played clips, so the list is emptied to count just what the
        // action causes.
        g.game.AudioRecording().Clear();
        c.act(g);
        int heard = 0;
        for (const auto& play : g.game.AudioRecording().GetPlays()) {
            if (c.clips.contains(play.clip)) {
                ++heard;
                EXPECT_GE(play.pitch, c.minPitch);
                EXPECT_LE(play.pitch, c.maxPitch);
                EXPECT_FLOAT_EQ(play.volume, 1.0f);
            }
        }
        // Clips outside the set are skipped, so other sounds may play along. At least one match is
        // needed, or the checks in the loop would pass without having run.
        EXPECT_GE(heard, 1);
    }
}

TEST(GameSounds, TheMixCarriesMusicAndEffectsUnlessBothAreSwitchedOff) {
    struct Case {
        const char* sound;
        const char* music;
        bool heard;
    };
    for (const Case c : {Case{"1", "1", true}, Case{"1", "0", true}, Case{"0", "1", true}, Case{"0", "0", false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music);
        ButtonGame g({{"MONEY", "1000"}, {"SOUND_ACTIVATE", c.sound}, {"MUSIC_ACTIVATE", c.music}});
        engine::audio::RecordingAudioOutput& mix = g.game.AudioRecording();
        mix.Render(engine::audio::RecordingAudioOutput::SAMPLE_RATE);  // what start-up played
        g.TapAdd();
        float peak = 0.0f;
        for (float sample : mix.Render(engine::audio::RecordingAudioOutput::SAMPLE_RATE / 10)) {
            peak = std::max(peak, std::abs(sample));
        }
        // With both settings at "0" the peak must stay at or below 0.01; either one at "1" has to
        // lift it above that.
        EXPECT_EQ(peak > 0.01f, c.heard);
        EXPECT_LE(peak, 1.0f);
    }
}

}  // namespace
