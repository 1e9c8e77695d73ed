/*
 * Runs the selfie gallery inside a real game and checks which selfies are unlocked, what an
 * opening stores and reports, how it behaves offline and how clips are played. GaleryGame seeds a
 * girl's level, opens her gallery and steps frames. The clip tests build on VideoCase, which puts
 * a clip in a temporary folder that the video manager is pointed at before the gallery opens.
 * Clips are decoded on another thread, so those tests wait in real time while they step frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "dating/VideoManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Resources.hpp"
#include "engine/Device.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/video/VideoDecoder.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "road/Tutorial.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "studio/RequestManager.hpp"
#include "screens/MenuGame.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/StudioGame.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// The new-selfie flag starts at 1 so that a test can see an opening clear it. The CHECKPOINT_COUNT
// of 2 matches the GirlCount expected in the OPEN events.
GameHarness::Options AtLevel(int girl, int level) {
    GameHarness::Options options;
    options.seedStore = [=](engine::PreferenceStore& store) {
        store.SetInt("GIRL_" + std::to_string(girl) + "_LEVEL", level);
        store.SetInt("NEW_SELFIE_" + std::to_string(girl), 1);
        store.SetInt("CHECKPOINT_COUNT", 2);
    };
    return options;
}

struct GaleryGame {
    GaleryGame(int girl, int level) : girl(girl), game(AtLevel(girl, level)) { game.StepFrames(2); }
    Galery& Gallery() { return *game.GetSystem().menuGame->galery; }
    void Open() {
        Gallery().Open(girl);
        game.StepFrames(1);
    }
    // The sprite's name tells which selfie is large on screen; it counts from 1, while
    // GetSelfieIndex() counts from 0.
    std::string Shown() { return Gallery().iGirl->sprite.GetName(); }
    engine::video::VideoPlayer& Player() { return *Gallery().videoManager->videoPlayer; }
    // Steps frames until `done`, giving the decoding thread room; false when it never comes.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is in real time, not in frames, because the decoder works at its own pace
        // however many frames are stepped. Without it a clip that never starts would hang the
        // whole run.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                return false;
            }
            game.StepFrames(1);
            std::this_thread::yield();
        }
        return true;
    }
    // Where the game is expected to keep its own copy of a packaged clip, inside its data folder.
    fs::path Copy(const std::string& clip) { return fs::path(game.DataFolder()) / "Videos" / (clip + ".mp4"); }

    int girl;
    GameHarness game;
};

TEST(Galery, OpensOnTheLatestUnlockedSelfieWithLockedOnesBlack) {
    // Selfies unlock at levels 3, 5, 7, 9 and 11, and the last unlocked one is selected. Level 6
    // has passed 3 and 5, so two are unlocked, index 1 is selected and three locks remain. At
    // level 0 nothing is unlocked, yet index 0 is selected and only four locks show. Level 14
    // gives the same as 11.
    struct Case { int level; int selected; int unlocked; int locks; };
    for (const Case c : {Case{0, 0, 0, 4}, Case{3, 0, 1, 4}, Case{4, 0, 1, 4}, Case{5, 1, 2, 3}, Case{6, 1, 2, 3},
                         Case{9, 3, 4, 1}, Case{10, 3, 4, 1}, Case{11, 4, 5, 0}, Case{14, 4, 5, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GaleryGame g(7, c.level);
        g.Open();
        EXPECT_EQ(g.Gallery().GetSelfieIndex(), c.selected);
        EXPECT_EQ(g.Shown(), "GIRL_7_SELFIE" + std::to_string(c.selected + 1));
        int locks = 0;
        for (const engine::Ref<engine::GameObject>& lock : g.Gallery().emotesLock) {
            locks += lock->IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(locks, c.locks);
        for (int i = 0; i < Galery::SELFIES_COUNT; ++i) {
            const engine::Image& miniature = *g.Gallery().iMiniatures[static_cast<size_t>(i)];
            const bool unlocked = i < c.unlocked;
            // A locked miniature still carries its own sprite; only the black colour hides the
            // picture.
            EXPECT_EQ(miniature.sprite.GetName(), "GIRL_7_SELFIE" + std::to_string(i + 1));
            EXPECT_EQ(miniature.color, unlocked ? engine::Color::White() : engine::Color::Black()) << i;
            EXPECT_EQ(miniature.preserveAspect, unlocked) << i;
        }
        EXPECT_FALSE(g.Gallery().tDescription->text.empty());
        EXPECT_EQ(g.Gallery().tRebirth->text, "Lv.12 REBIRTH: 1");
    }
}

TEST(Galery, AClickOnABlackMiniatureChangesNothing) {
    GaleryGame g(7, 5);
    g.Open();
    g.game.Tap(*g.Gallery().bSelect[2]);  // selfie 3 opens at 7
    EXPECT_EQ(g.Gallery().GetSelfieIndex(), 1);
    EXPECT_EQ(g.Shown(), "GIRL_7_SELFIE2");
    g.game.Tap(*g.Gallery().bSelect[0]);
    EXPECT_EQ(g.Gallery().GetSelfieIndex(), 0);
    EXPECT_EQ(g.Shown(), "GIRL_7_SELFIE1");
    // The level is written straight to the store, with the gallery left open, so the click has to
    // read it afresh rather than use what was known at opening.
    g.game.Data().SetInt("GIRL_7_LEVEL", 7);  // a level bought while it is open counts at the next click
    g.game.Tap(*g.Gallery().bSelect[2]);
    EXPECT_EQ(g.Gallery().GetSelfieIndex(), 2);
}

TEST(Galery, EachOpeningClearsTheNewSelfieAndCountsTheFirstEndsTheTutorial) {
    // Recorded events outlive a single game, so those of earlier tests must go before the OPEN
    // events are counted.
    services::Analytics::ClearRecorded();
    GaleryGame g(7, 4);
    MenuGame& screen = *g.game.GetSystem().menuGame;
    // The tutorial has to be showing before the gallery opens, or the check that it ended would
    // pass without proving anything.
    screen.tutorial->LaunchTutorial(7);
    screen.flirtBook->bClose->interactable = false;  // as the level-up popup leaves it
    g.Open();
    EXPECT_EQ(g.game.StoredInt("NEW_SELFIE_7", 1), 0);
    EXPECT_EQ(g.game.StoredInt("OPEN_COUNT"), 1);
    EXPECT_EQ(g.game.StoredInt("FIRST_SELFIE"), 1);
    EXPECT_FALSE(screen.tutorial->IsShown());
    EXPECT_TRUE(screen.flirtBook->bClose->interactable);

    g.game.Tap(*g.Gallery().bClose);
    EXPECT_FALSE(g.Gallery().GetGameObject().IsActiveSelf());
    // Launched a second time so that the next opening could end it again; FIRST_SELFIE is already
    // 1 by then, and the tutorial must stay.
    screen.tutorial->LaunchTutorial(7);
    g.Open();  // the same girl again
    EXPECT_EQ(g.game.StoredInt("OPEN_COUNT"), 2);
    EXPECT_TRUE(screen.tutorial->IsShown());  // only the first opening ends the tutorial
    // Doubles as the expected Count: the first OPEN event must carry 1 and the second 2, so their
    // order is checked too.
    int opens = 0;
    for (const auto& event : services::Analytics::Recorded()) {
        if (event.name != "OPEN") {
            continue;
        }
        ++opens;
        EXPECT_EQ(event.parameters.at("Type"), "GALERY");
        EXPECT_EQ(event.parameters.at("Count"), std::to_string(opens));
        EXPECT_EQ(event.parameters.at("GirlCount"), "2");
        EXPECT_TRUE(event.parameters.contains("MapIndex"));
        EXPECT_TRUE(event.parameters.contains("Playtime"));
    }
    EXPECT_EQ(opens, 2);
}

TEST(Galery, OfflineShowsTheNoInternetBlockAndReconnectionTheReactions) {
    // The server itself is up; only the device reports no network, so the offline display comes
    // from reachability alone.
    StudioGame studio(engine::NetworkReachability::NotReachable, StudioGame::Server::Up, AtLevel(7, 11));
    studio.game.StepFrames(2);
    Galery& gallery = *studio.game.GetSystem().menuGame->galery;
    gallery.Open(7);
    studio.game.StepFrames(1);
    EXPECT_TRUE(gallery.gNoInternet->IsActiveSelf());
    EXPECT_TRUE(gallery.gButtons->IsActiveSelf());  // showing a selfie shows the reactions, offline too
    EXPECT_FALSE(gallery.bComments->GetGameObject().IsActiveSelf());
    // The event is raised by hand and hides the reaction buttons. The tap on another selfie below
    // brings them back, since showing a selfie shows them.
    studio.game.Events().TriggerEvent("onInternetError");
    EXPECT_FALSE(gallery.gButtons->IsActiveSelf());
    EXPECT_FALSE(gallery.bComments->GetGameObject().IsActiveSelf());
    studio.game.Tap(*gallery.bSelect[1]);
    EXPECT_TRUE(gallery.gButtons->IsActiveSelf());
    EXPECT_FALSE(gallery.bComments->GetGameObject().IsActiveSelf());
    studio.game.Events().TriggerEvent("onInternetOkay");
    EXPECT_TRUE(gallery.gButtons->IsActiveSelf());
    EXPECT_FALSE(gallery.gNoInternet->IsActiveSelf());
    EXPECT_FALSE(gallery.bComments->GetGameObject().IsActiveSelf());
    EXPECT_EQ(gallery.tLikes->text, "0");
    EXPECT_EQ(gallery.tDislikes->text, "0");
}

struct VideoCase : ::testing::Test {
    // A skip in SetUp keeps the test body from running, so a machine without the decoder reports
    // these tests as skipped, not failed.
    void SetUp() override {
        if (!engine::video::VideoDecoder::HasDecoder("h264")) {
            GTEST_SKIP() << "this build of libavcodec has no H.264 decoder: the selfie clips cannot play here";
        }
    }
    // A packaged clip of our own: the fixture, under the name of girl 5's first selfie.
    void Package(const fs::path& clip) {
        fs::create_directories(source.Path() + "/Videos");
        // Overwriting is needed because a test may package the clip once per case into the same
        // folder, and the second copy would otherwise throw.
        fs::copy_file(clip, fs::path(source.Path()) / "Videos/GIRL_5_SELFIE_1.mp4", fs::copy_options::overwrite_existing);
    }
    TempFolder source;
};

const fs::path TALL = fs::path(HEARTLAPS_TEST_FIXTURES_DIR) / "video/Tall_1080x1920.mp4";

TEST_F(VideoCase, ThePlayButtonShowsForSelfiesWithAClipAndAPlaySizesTheDisplayToIt) {
    // The display keeps its height and takes its width from the clip's 1080x1920 shape: 800 * 1080
    // / 1920 = 450. A display without height falls back to 512, which gives 512 * 1080 / 1920 =
    // 288.
    struct Case { float displayHeight; float width; float height; };
    for (const Case c : {Case{800.0f, 450.0f, 800.0f}, Case{0.0f, 288.0f, 512.0f}}) {
        SCOPED_TRACE(c.displayHeight);
        Package(TALL);
        // Level 5 opens on selfie 2, so the button is first seen hidden and then appears when the
        // first selfie is tapped.
        GaleryGame g(5, 5);
        g.Gallery().videoManager->streamingAssetsPath = source.Path();
        g.Open();
        EXPECT_FALSE(g.Gallery().bPlayVideo->GetGameObject().IsActiveSelf());  // selfie 2 of girl 5 has none
        g.game.Tap(*g.Gallery().bSelect[0]);
        ASSERT_TRUE(g.Gallery().bPlayVideo->GetGameObject().IsActiveSelf());
        engine::RectTransform& display = *g.Gallery().videoManager->videoDisplay->GetGameObject().GetRectTransform();
        // Set before play, because the height is read when the display is fitted to the clip. The
        // width of 100 matches neither result, so it has to be replaced.
        display.sizeDelta = {100.0f, c.displayHeight};
        g.game.Tap(*g.Gallery().bPlayVideo);
        EXPECT_TRUE(g.Player().GetGameObject().IsActiveSelf());
        ASSERT_TRUE(g.StepUntil([&g] { return g.Player().IsPlaying(); }));
        EXPECT_FLOAT_EQ(display.sizeDelta.x, c.width);
        EXPECT_FLOAT_EQ(display.sizeDelta.y, c.height);
        // The display must show the very texture the player draws into, not a copy that would stop
        // at one frame.
        EXPECT_EQ(g.Gallery().videoManager->videoDisplay->sprite.GetTexture(), g.Player().GetTexture().get());
        ASSERT_TRUE(g.StepUntil([&g] { return !g.Player().GetGameObject().IsActiveSelf(); }));  // hidden at its end
        EXPECT_TRUE(fs::exists(g.Copy("GIRL_5_SELFIE_1")));
    }
}

TEST_F(VideoCase, TheSecondPlayReadsTheCopyAndAHalfCopyIsNeverTaken) {
    Package(engine::Resources::GetContentRoot() + "/Videos/GIRL_5_SELFIE_1.mp4");
    GaleryGame g(5, 3);
    g.Gallery().videoManager->streamingAssetsPath = source.Path();
    const fs::path copy = g.Copy("GIRL_5_SELFIE_1");
    fs::create_directories(copy.parent_path());
    // Appending to the path gives a name ending in .mp4.tmp-1 beside the real copy, as an
    // interrupted copy would leave behind.
    std::ofstream(fs::path(copy) += ".tmp-1", std::ios::binary) << "half a clip";  // a copy cut short
    g.Open();
    g.game.Tap(*g.Gallery().bPlayVideo);
    ASSERT_TRUE(g.StepUntil([&g] { return g.Player().IsPlaying(); }));
    // Equal sizes show that the finished copy is whole and did not take up the leftover half.
    EXPECT_EQ(fs::file_size(copy), fs::file_size(source.Path() + "/Videos/GIRL_5_SELFIE_1.mp4"));

    // With the packaged clip gone, a second play can only succeed from the copy made by the first.
    fs::remove_all(source.Path() + "/Videos");  // from now on only the copy can play
    g.Gallery().Close();
    g.Open();
    g.game.Tap(*g.Gallery().bPlayVideo);
    ASSERT_TRUE(g.StepUntil([&g] { return g.Player().IsPlaying(); }));
}

TEST_F(VideoCase, APlayingClipCoversItsPlayButton) {
    Package(TALL);
    GaleryGame g(5, 3);
    g.Gallery().videoManager->streamingAssetsPath = source.Path();
    g.Open();
    const engine::Button& play = *g.Gallery().bPlayVideo;
    // Reads the screen colour at the centre of the play button. Screen y and the texture's rows
    // run in opposite directions, hence the flip: in a shot 1000 high, y 100 becomes row 899. A
    // null shot records a failure and returns a clear colour instead of being dereferenced.
    const auto pixelOnPlay = [&g, &play] {
        const std::shared_ptr<engine::Texture> shot = g.game.Screenshot();
        EXPECT_NE(shot, nullptr);
        const engine::Vec2 at = engine::RectTransformUtility::GetScreenCenter(*play.GetGameObject().GetRectTransform());
        return shot ? shot->GetPixel(static_cast<int>(at.x), shot->GetHeight() - 1 - static_cast<int>(at.y))
                    : engine::Color::Clear();
    };
    // Must be read before the tap, as this is the look of the button that the clip has to cover.
    const engine::Color idle = pixelOnPlay();
    g.game.Tap(play);
    ASSERT_TRUE(g.StepUntil([&g] { return g.Player().IsPlaying(); }));
    g.game.StepFrames(2);
    const engine::Color playing = pixelOnPlay();
    // Adds up the change in red, green and blue, so a clear shift in one channel is enough and
    // small rendering differences are not.
    EXPECT_GT(std::abs(playing.r - idle.r) + std::abs(playing.g - idle.g) + std::abs(playing.b - idle.b), 0.3f)
        << "the play button still shows over the clip";
}

TEST_F(VideoCase, AClipAskedForThenLeftNeverStarts) {
    Package(TALL);
    struct Case { const char* leave; };
    for (const Case c : {Case{"close"}, Case{"another selfie"}}) {
        SCOPED_TRACE(c.leave);
        GaleryGame g(5, 5);
        g.Gallery().videoManager->streamingAssetsPath = source.Path();
        g.Open();
        g.game.Tap(*g.Gallery().bSelect[0]);
        // Leaves right after asking, while the clip is still being made ready, which is when a
        // late start could slip through.
        g.Gallery().PlayVideo();
        if (std::string(c.leave) == "close") {
            g.Gallery().Close();
        } else {
            g.game.Tap(*g.Gallery().bSelect[1]);
        }
        const auto start = std::chrono::steady_clock::now();
        // Half a second of real time lets the background work finish, so a clip that wrongly
        // starts late would be caught.
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
            g.game.StepFrames(1);
            std::this_thread::yield();
        }
        EXPECT_FALSE(g.Player().IsPlaying());
        // Not being prepared matters too: a clip left ready would mean the abandoned request had
        // still been carried out.
        EXPECT_FALSE(g.Player().IsPrepared());
        EXPECT_FALSE(g.Player().GetGameObject().IsActiveSelf());
    }
}

}  // namespace
