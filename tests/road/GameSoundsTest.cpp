#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/audio/RecordingAudioOutput.hpp"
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
        EXPECT_GE(heard, 1);
    }
}

}  // namespace
