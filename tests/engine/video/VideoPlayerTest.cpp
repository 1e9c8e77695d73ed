/*
 * Plays real clips through a player inside a headless engine and checks its states, its events and
 * the picture in its texture. The fixture builds a player and counts its events; a test sets the
 * url, calls Prepare or Play, and then steps frames until an event arrives. Decoding runs on a
 * worker thread, so waiting is bounded by real time and not by a number of frames. Stopping, bad
 * files and destruction during playback are covered too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/video/VideoDecoder.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "tests/support/HeadlessEngineTest.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::video::VideoPlayer;

const std::string CLIP = engine::Resources::GetContentRoot() + "/Videos/GIRL_5_SELFIE_1.mp4";  // 480 x 640, 100 frames
const std::string TALL = std::string(HEARTLAPS_TEST_FIXTURES_DIR) + "/video/Tall_1080x1920.mp4";  // pink, 3 frames

// The player belongs to the engine once its root is added, and the pointer here only refers to it.
// The event handlers capture the fixture and write into its counters.
struct VideoPlayerTest : HeadlessEngineTest {
    VideoPlayer* player = nullptr;
    int prepared = 0;
    int ended = 0;
    std::string error;

    void SetUp() override {
        HeadlessEngineTest::SetUp();
        // The skip comes after the base set-up, so the matching tear-down still has an engine to
        // take down. The player is still null at that point.
        if (!engine::video::VideoDecoder::HasDecoder("h264")) {
            GTEST_SKIP() << "this build of libavcodec has no H.264 decoder: the clips cannot play here";
        }
        auto root = engine::GameObject::Create("Video");
        // The pointer is taken before the root is handed over. Moving the owner does not move the
        // object, so it stays valid.
        player = root->AddComponent<VideoPlayer>();
        engine->AddRoot(std::move(root));
        player->prepareCompleted.Add(engine::MakeHandler<VideoPlayer*>([this](VideoPlayer*) { ++prepared; }));
        player->loopPointReached.Add(engine::MakeHandler<VideoPlayer*>([this](VideoPlayer*) { ++ended; }));
        player->errorReceived.Add(engine::MakeHandler<VideoPlayer*, const std::string&>(
            [this](VideoPlayer*, const std::string& text) { error = text; }));
    }
    void TearDown() override {
        player = nullptr;
        HeadlessEngineTest::TearDown();
    }
    // Steps frames until `done`, giving the decoding thread room; false when it never comes.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit uses the steady clock because the worker needs real time, however many frames
        // have been stepped meanwhile.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                return false;
            }
            Step();
            std::this_thread::yield();
        }
        return true;
    }
};

TEST_F(VideoPlayerTest, PreparesTheFirstFrameIntoATextureThenPlaysToTheEndOnce) {
    player->url = CLIP;
    player->Prepare();
    // The state changes within the call itself, before a frame has been stepped.
    EXPECT_EQ(player->GetState(), VideoPlayer::State::Preparing);
    ASSERT_TRUE(StepUntil([this] { return prepared > 0; }));
    EXPECT_EQ(prepared, 1);
    ASSERT_NE(player->GetTexture(), nullptr);
    EXPECT_EQ(player->GetTexture()->GetWidth(), 480);
    EXPECT_EQ(player->GetTexture()->GetHeight(), 640);
    EXPECT_EQ(player->GetShownFrameCount(), 1);
    Step(30);
    EXPECT_EQ(player->GetShownFrameCount(), 1);  // prepared, not playing: the first frame stays

    player->Play();
    ASSERT_TRUE(StepUntil([this] { return ended > 0; }));
    EXPECT_EQ(player->GetState(), VideoPlayer::State::Ended);
    // The exact count depends on how stepping and decoding keep pace, so it is bounded: more than
    // the prepared frame, and no more than the 100 the clip holds.
    EXPECT_GE(player->GetShownFrameCount(), 2);
    EXPECT_LE(player->GetShownFrameCount(), 100);
    // Further frames after the end must not raise the event a second time.
    Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(VideoPlayerTest, TheTextureHoldsTheClipsPicture) {
    player->url = TALL;
    player->Play();  // before preparing: it prepares, then plays
    ASSERT_TRUE(StepUntil([this] { return prepared > 0; }));
    const engine::Texture& texture = *player->GetTexture();
    EXPECT_EQ(texture.GetWidth(), 1080);
    EXPECT_EQ(texture.GetHeight(), 1920);
    const engine::Color centre = texture.GetPixel(540, 960);
    // The tolerance of 0.06 is about 15 of 255 levels, room for what lossy compression and colour
    // conversion change. Red, for example, is expected near 232 / 255 = 0.91.
    EXPECT_NEAR(centre.r, 0xE8 / 255.0f, 0.06f);
    EXPECT_NEAR(centre.g, 0x4C / 255.0f, 0.06f);
    EXPECT_NEAR(centre.b, 0x7D / 255.0f, 0.06f);
    EXPECT_TRUE(player->IsPlaying());
    ASSERT_TRUE(StepUntil([this] { return ended > 0; }));
}

TEST_F(VideoPlayerTest, AStopDuringPreparationRaisesNothingLater) {
    player->url = CLIP;
    player->Prepare();
    player->Stop();
    // The frames give a result that the worker may already have produced time to arrive; it must
    // be discarded and not reported as prepared.
    Step(120);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(player->GetState(), VideoPlayer::State::Idle);

    player->Prepare();  // the same player starts over
    ASSERT_TRUE(StepUntil([this] { return prepared > 0; }));
    player->Play();
    Step(5);
    player->Stop();
    // This time the stop comes during playback, and the end of the clip must not be reported
    // afterwards.
    Step(300);
    EXPECT_EQ(ended, 0);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileIsReportedNotFatal) {
    TempFolder folder;
    const std::string damaged = folder.Path() + "/damaged.mp4";
    // The file exists but holds 4096 equal bytes and no video. The temporary stream closes at the
    // end of the statement, so the data is written out before the player opens the file.
    std::ofstream(damaged, std::ios::binary) << std::string(4096, '\x42');
    for (const std::string& path : {folder.Path() + "/missing.mp4", damaged}) {
        SCOPED_TRACE(path);
        // The same player serves both paths. Without clearing, the message from the first would
        // end the wait for the second at once.
        error.clear();
        player->url = path;
        player->Play();
        ASSERT_TRUE(StepUntil([this] { return !error.empty(); }));
        EXPECT_EQ(prepared, 0);
        EXPECT_EQ(player->GetState(), VideoPlayer::State::Idle);
    }
}

TEST_F(VideoPlayerTest, DestroyingAPlayingPlayerJoinsItsWorker) {
    player->url = CLIP;
    player->Play();
    ASSERT_TRUE(StepUntil([this] { return prepared > 0; }));
    engine->Destroy(&player->GetGameObject());
    // The object is gone or going after Destroy, so the pointer is dropped before more frames run.
    player = nullptr;
    Step(3);  // frames the worker posted before it went are dropped
    EXPECT_EQ(ended, 0);
}

}  // namespace
