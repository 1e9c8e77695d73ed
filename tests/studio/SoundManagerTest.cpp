/*
 * Plays sounds through the manager of a started game and reads the result from a recording audio
 * output, which logs each play, change and stop with its voice, volume, pitch and game time. The
 * tests follow a sound from its first play, which adds a source for its name, to its parking after
 * one clip length and its reuse by the next play. IsPlaying gives the manager's view, the recorded
 * entries give what reached the output, and several tests compare the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using Entry = engine::audio::RecordingAudioOutput::Entry;
using Kind = engine::audio::VoiceCommand::Kind;

// The started game with its sound manager, and the recording emptied of what start-up played.
struct SoundGame {
    // Frames come first and the clearing second: whatever start-up plays must already be recorded
    // when the recording is emptied, or it would be counted as the test's own.
    SoundGame() {
        game.StepFrames(2);
        game.AudioRecording().Clear();
    }
    SoundManager& Sounds() { return *BrisqBehaviour::brisqManager()->soundManager; }
    // An unknown name marks the test as failed and returns 0, so the caller runs on with a length
    // of zero instead of stopping.
    float Length(const std::string& name) {
        for (const auto& clip : Sounds().audioClips) {
            if (clip->GetName() == name) {
                return clip->GetLength();
            }
        }
        ADD_FAILURE() << name << " is not a clip";
        return 0.0f;
    }
    // The clip name filters plays only. For Stop and Change it is ignored and the entries of all
    // sounds come back, which is why callers pass an empty name with those kinds.
    std::vector<Entry> Of(const std::string& clip, Kind kind = Kind::Play) {
        std::vector<Entry> found;
        for (const Entry& e : game.AudioRecording().GetEntries()) {
            if (e.kind == kind && (kind != Kind::Play || e.clip == clip)) {
                found.push_back(e);
            }
        }
        return found;
    }
    int Sources() {
        int count = 0;
        // Counts the audio sources among the components of the manager's own object. Tests compare
        // this number before and after, because other sources may already be there.
        for (const auto& component : Sounds().GetGameObject().GetComponents()) {
            count += dynamic_cast<const engine::AudioSource*>(component.get()) != nullptr ? 1 : 0;
        }
        return count;
    }

    GameHarness game;
};

TEST(SoundManager, EveryNamedSoundOfTheGameIsAClip) {
    SoundGame g;
    for (const char* name : {"Click", "Bing", "BoostUpgrade", "Button", "Button - High", "Button - Low", "Foo", "Merge",
                             "LevelUpPopupEffect", "OpenMenu"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(g.Length(name), 0.0f);
    }
}

TEST(SoundManager, PlayingANameAgainRestartsItsOneSourceWhileAnotherNameSoundsBeside) {
    SoundGame g;
    const int before = g.Sources();
    const size_t voices = g.game.AudioRecording().GetVoiceCount();  // the music's, when it plays
    g.Sounds().PlaySound("Merge", 1.2f, 0.8f);
    g.game.StepFrames(3);
    g.Sounds().PlaySound("Merge", 0.7f, 1.0f);
    g.Sounds().PlaySound("Foo", 1.0f, 1.0f);
    const std::vector<Entry> merges = g.Of("Merge");
    ASSERT_EQ(merges.size(), 2u);
    // The same voice twice means the second play restarted the first source and did not layer a
    // new one over it.
    EXPECT_EQ(merges[0].voice, merges[1].voice);
    EXPECT_FLOAT_EQ(merges[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(merges[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(merges[1].pitch, 0.7f);
    ASSERT_EQ(g.Of("Foo").size(), 1u);
    EXPECT_NE(g.Of("Foo")[0].voice, merges[0].voice);
    // Three plays under two names: "Merge" and "Foo" add one source each, and the repeated "Merge"
    // adds none.
    EXPECT_EQ(g.Sources() - before, 2);
    EXPECT_EQ(g.game.AudioRecording().GetVoiceCount(), voices + 2);
    EXPECT_TRUE(g.Sounds().IsPlaying("Merge"));
    EXPECT_TRUE(g.Sounds().IsPlaying("Foo"));
}

TEST(SoundManager, MutingBlocksNewSoundsOnlyAndAMissingNameWarnsAndPlaysNothing) {
    SoundGame g;
    g.Sounds().PlaySound("Foo");
    g.Sounds().isMuted = true;
    g.Sounds().PlaySound("Merge");
    EXPECT_TRUE(g.Sounds().IsPlaying("Foo"));
    EXPECT_FALSE(g.Sounds().IsPlaying("Merge"));
    EXPECT_TRUE(g.Of("Merge").empty());
    // No stop was recorded, so muting left the sound that was already playing alone.
    EXPECT_TRUE(g.Of("", Kind::Stop).empty());

    g.Sounds().isMuted = false;
    engine::Log::StartCapture();
    g.Sounds().PlaySound("Kiss");
    g.Sounds().PlaySound("merge");  // names match exactly
    const std::vector<std::string> lines = engine::Log::StopCapture();
    EXPECT_EQ(lines, (std::vector<std::string>{"Sound 'Kiss' not found!", "Sound 'merge' not found!"}));
    // Only the first "Foo" reached the output. The muted "Merge" and the two unknown names left no
    // play behind.
    EXPECT_EQ(g.game.AudioRecording().GetPlays().size(), 1u);
}

TEST(SoundManager, ASoundParksAfterItsLengthInGameTimeWhateverItsPitch) {
    struct Case {
        float pitch;
    };
    for (const Case c : {Case{0.5f}, Case{1.0f}, Case{2.0f}}) {
        SCOPED_TRACE(c.pitch);
        SoundGame g;
        const float length = g.Length("Bing");
        g.Sounds().PlaySound("Bing", c.pitch, 1.0f);
        const double started = engine::Time::time();
        // The two steps bracket the parking time: 0.05 seconds before the clip's length the sound
        // still counts as playing, and 0.05 seconds after it no longer does. At pitch 2 the clip
        // itself has run out at half its length, but the source stays taken until the full length
        // has passed.
        g.game.StepSeconds(length - 0.05);
        EXPECT_TRUE(g.Sounds().IsPlaying("Bing"));
        g.game.StepSeconds(0.1);
        EXPECT_FALSE(g.Sounds().IsPlaying("Bing"));
        const std::vector<Entry> stops = g.Of("", Kind::Stop);
        ASSERT_EQ(stops.size(), 1u);
        // at pitch 0.5 the clip needs twice its length: it is cut at its middle
        EXPECT_NEAR(stops[0].gameTime - started, length, 1.0 / 60.0 + 1e-6);
    }
}

TEST(SoundManager, ParkingStandsStillWhileTheTimeScaleIsZero) {
    SoundGame g;
    const float length = g.Length("Merge");
    g.Sounds().PlaySound("Merge");
    engine::Time::SetTimeScale(0.0f);
    // Three lengths pass in frames but none in game time. A timer running on real time would have
    // parked the sound here.
    g.game.StepSeconds(length * 3);
    EXPECT_TRUE(g.Sounds().IsPlaying("Merge"));
    EXPECT_TRUE(g.Of("", Kind::Stop).empty());
    engine::Time::SetTimeScale(1.0f);
    g.game.StepSeconds(length + 0.05);
    EXPECT_FALSE(g.Sounds().IsPlaying("Merge"));
}

TEST(SoundManager, StopAllParksEverySourceAndTheNextPlayReusesIt) {
    SoundGame g;
    g.Sounds().PlaySound("Foo");
    g.Sounds().PlaySound("Merge");
    // Taken before the stop, so the later comparison shows that the next play takes up a parked
    // source and adds no new one.
    const int sources = g.Sources();
    g.Sounds().StopAllSounds();
    EXPECT_FALSE(g.Sounds().IsPlaying("Foo"));
    EXPECT_FALSE(g.Sounds().IsPlaying("Merge"));
    EXPECT_EQ(g.Of("", Kind::Stop).size(), 2u);
    g.Sounds().PlaySound("Foo");
    EXPECT_EQ(g.Sources(), sources);
    EXPECT_EQ(g.Of("Foo")[0].voice, g.Of("Foo")[1].voice);
}

TEST(SoundManager, GlobalVolumeScalesEveryPlayAndReachesPlayingSources) {
    SoundGame g;
    g.Sounds().PlaySound("Foo", 1.0f, 1.0f);
    g.Sounds().SetVolume(0.4f);
    g.Sounds().PlaySound("Merge", 1.0f, 0.5f);
    // The play's own volume is multiplied by the global one: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(g.Of("Merge")[0].volume, 0.2f);
    const std::vector<Entry> changes = g.Of("", Kind::Change);
    ASSERT_FALSE(changes.empty());
    // "Foo" was started at full volume before the global volume changed, so it is turned down to
    // 1.0 * 0.4 while it plays.
    EXPECT_FLOAT_EQ(changes[0].volume, 0.4f);
    // A volume above 1 is limited to 1: the next play at 1.0 goes out as 1.0, not as 3.0.
    g.Sounds().SetVolume(3.0f);
    g.Sounds().PlaySound("Bing", 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(g.Of("Bing")[0].volume, 1.0f);
}

TEST(SoundManager, PlayLoopLoopsButStillParksAfterOneLength) {
    SoundGame g;
    const float length = g.Length("OpenMenu");
    g.Sounds().PlayLoop("OpenMenu", 1.0f, 1.0f);
    // The loop flag is read from a change entry, so it reaches the output as an update to the
    // voice.
    ASSERT_FALSE(g.Of("", Kind::Change).empty());
    EXPECT_TRUE(g.Of("", Kind::Change).back().loop);
    // Looping does not renew the parking timer, so the sound ends after one clip length like any
    // other.
    g.game.StepSeconds(length + 0.05);
    EXPECT_FALSE(g.Sounds().IsPlaying("OpenMenu"));
}

}  // namespace
