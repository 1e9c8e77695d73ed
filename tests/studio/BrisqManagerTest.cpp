/*
 * Plays the studio's game against a loopback server and checks how visits open and close. A visit
 * opens with "/start" when the game starts or returns to the foreground, and closes with "/end"
 * when the game goes to the background, provided that the profile was received. Replies arrive
 * asynchronously, so the tests let the transfers finish and then step a frame before they read the
 * profile. Scripted answers, a stopped server and a cleared game name provoke the failures, and
 * the recorded requests show what was really sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "engine/Device.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "sdk/VXDataManager.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/FPSManager.hpp"
#include "studio/RequestManager.hpp"
#include "tests/support/StudioGame.hpp"

using studio_server::ScriptedAnswer;

namespace {

// An unreadable body becomes an empty value, which then fails the caller's field checks.
engine::JsonValue BodyOf(const studio_server::RecordedRequest& request) {
    return engine::JsonValue::Parse(request.body).ValueOr({});
}

// The game goes to the background and comes back; no frame runs in between, as on a phone.
void SwitchAway(GameHarness& game) {
    game.Engine().SetPaused(true);
    game.Engine().SetPaused(false);
}

TEST(BrisqManager, StartUpOnlineSendsOneStartAndTakesTheServersProfile) {
    StudioGame studio;
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    const auto starts = studio.server->RequestsTo("/start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(studio.game.StoredInt("PLAYER_LAUNCH_COUNT"), 1);
    const engine::JsonValue body = BodyOf(starts[0]);
    EXPECT_EQ(body.Keys(), (std::vector<std::string>{"id", "abTesting", "gameName"}));
    // The id joins the device and the game name, with the space replaced: "Heart Laps" becomes
    // "Heart_Laps". The gameName field keeps the space.
    EXPECT_EQ(body.Get("id").AsString(), engine::Device::UniqueIdentifier() + "__Heart_Laps");
    EXPECT_EQ(body.Get("gameName").AsString(), "Heart Laps");
    EXPECT_EQ(body.Get("abTesting").AsString(), VXDataManager::GetPlayerSample());
    EXPECT_EQ(starts[0].Header("Content-Type"), "application/json");

    const PlayerProfile& profile = studio.Hub().playerProfile;
    EXPECT_TRUE(profile.isProfilInit);
    // The player is looked up under the id that the game sent, so a match shows that the profile
    // was filled from this very record.
    const auto stored = studio.server->Database().FindPlayer(body.Get("id").AsString());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(profile._name, stored->name);
    EXPECT_EQ(profile._id, stored->id);
    EXPECT_TRUE(studio.Client().IsConnected());
}

TEST(BrisqManager, TheServersAvatarIsStoredAndTheVisitClockStartsAtItsPlaytime) {
    StudioGame studio;
    // Replaces the server's own answer, so the starting total, the escaped name and the avatar are
    // known values.
    studio.server->Script("/start", {200, R"({"playtime":"120.5","playerName":"Zoé \"Z\"","playerInfos":"7"})"});
    studio.game.StepFrames(1);
    studio.Hub().OnLeaveGame();  // the reply is not in: no profile yet, so this closes nothing
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    // The fallback of -5 tells a key that was never stored from a stored avatar.
    EXPECT_EQ(studio.game.StoredInt("SPRITE_INDEX", -5), 7);
    EXPECT_EQ(studio.Hub().playerProfile._name, "Zoé \"Z\"");

    // Two seconds on top of the 120.5 from the server should give about 122.5 in the "/end" body.
    studio.game.StepSeconds(2.0);
    studio.game.Engine().SetPaused(true);
    const auto ends = studio.server->RequestsTo("/end");
    ASSERT_EQ(ends.size(), 0u);  // sent, not yet arrived
    studio.FinishTransfers();
    const auto arrived = studio.server->RequestsTo("/end");
    ASSERT_EQ(arrived.size(), 1u);
    const engine::JsonValue body = BodyOf(arrived[0]);
    EXPECT_EQ(body.Keys(), (std::vector<std::string>{"id", "playtime", "averageFPS", "abTesting", "gameName"}));
    const std::string playtime = body.Get("playtime").AsString();
    // The playtime must have a point and exactly two decimals, the form the server accepts.
    EXPECT_TRUE(std::regex_match(playtime, std::regex(R"(\d+\.\d\d)"))) << playtime;
    EXPECT_GE(std::stod(playtime), 122.5 - 0.02);
    EXPECT_LE(std::stod(playtime), 122.5 + 0.1);
    EXPECT_EQ(body.Get("id").AsString(), studio.Hub().playerProfile._id);
}

TEST(BrisqManager, AverageFrameRateIsZeroUnsampledAndRealTimeOnceSampled) {
    struct Case {
        const char* name;
        double seconds;
        float timeScale;
        const char* exact;  // or nothing: about 60
    };
    // With no time played there is no sample and the text is exactly "0". A time scale of 0 stops
    // game time, so a rate near 60 in the last case shows that real time is measured.
    for (const Case c : {Case{"unsampled", 0.0, 1.0f, "0"}, Case{"sampled", 3.0, 1.0f, nullptr},
                         Case{"during an advertisement", 30.0, 0.0f, nullptr}}) {
        SCOPED_TRACE(c.name);
        StudioGame studio;
        studio.FinishTransfers();
        studio.game.StepFrames(1);
        // Without a profile no "/end" would be sent and there would be no rate to read.
        ASSERT_TRUE(studio.Hub().playerProfile.isProfilInit);
        engine::Time::SetTimeScale(c.timeScale);
        studio.game.StepSeconds(c.seconds);
        // The time scale is static, so it is put back before the next case and the next test.
        engine::Time::SetTimeScale(1.0f);
        studio.game.Engine().SetPaused(true);
        studio.FinishTransfers();
        const auto ends = studio.server->RequestsTo("/end");
        ASSERT_EQ(ends.size(), 1u);
        const std::string fps = BodyOf(ends[0]).Get("averageFPS").AsString();
        if (c.exact != nullptr) {
            EXPECT_EQ(fps, c.exact);
        } else {
            EXPECT_NEAR(std::stof(fps), 60.0f, 1.0f) << fps;
        }
    }
}

TEST(BrisqManager, ABackgroundPairSendsOneEndThenOneStartEvenWhenTheReturnBeatsTheEndReply) {
    StudioGame studio;
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    SwitchAway(studio.game);  // back before the "/end" reply: the visit is still closing
    SwitchAway(studio.game);  // and again: still one visit closing, nothing more is sent
    // The second "/start" waits for the reply to "/end", so frames are stepped until it has
    // arrived.
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.CountTo("/start") == 2; }));
    studio.FinishTransfers();
    // A few more frames give a surplus request the chance to go out before the list is compared.
    studio.game.StepFrames(3);
    const auto all = studio.server->Requests();
    std::vector<std::string> paths;
    for (const auto& request : all) {
        paths.push_back(request.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/start", "/end", "/start"}));
    // Coming back from the background opens a new visit but is not counted as a new launch.
    EXPECT_EQ(studio.game.StoredInt("PLAYER_LAUNCH_COUNT"), 1);
}

TEST(BrisqManager, AFailedEndStillLetsTheNextVisitOpen) {
    StudioGame studio;
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    // The error answer has to be scripted before the pause, because pausing sends "/end" at once.
    studio.server->Script("/end", {500, R"({"message":"down"})"});
    studio.game.Engine().SetPaused(true);
    studio.FinishTransfers();
    studio.game.Engine().SetPaused(false);
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.CountTo("/start") == 2; }));
}

TEST(BrisqManager, AFailedStartShowsNoInternetWithoutStoringItsAvatarAndSendsNoEnd) {
    // The device reports a network but the server is down, so the request itself fails. The stored
    // avatar 3 is there to be overwritten by mistake.
    StudioGame studio(engine::NetworkReachability::ViaLocalAreaNetwork, StudioGame::Server::Down,
                      GameHarness::Options{.seedStore = [](engine::PreferenceStore& store) {
                          store.SetInt("SPRITE_INDEX", 3);
                      }});
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    const PlayerProfile& profile = studio.Hub().playerProfile;
    ASSERT_EQ(profile._name, "NoInternet");
    EXPECT_FALSE(profile.isProfilInit);
    // The failed profile holds -1 while the store keeps 3, so the player's choice outlasts the
    // failure.
    EXPECT_EQ(profile.GetSpriteIndex(), -1);
    EXPECT_EQ(studio.game.StoredInt("SPRITE_INDEX"), 3);

    // The server runs before the pause, so an "/end" sent by mistake would arrive and be counted.
    ASSERT_TRUE(studio.server->Start());
    studio.game.Engine().SetPaused(true);
    studio.FinishTransfers();
    EXPECT_EQ(studio.CountTo("/end"), 0u);
    studio.game.Engine().SetPaused(false);  // the next foreground period tries again, and reaches it
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    EXPECT_TRUE(studio.Hub().playerProfile.isProfilInit);
    // The server gives a new player the avatar 0, which now replaces the -1 of the failed attempt.
    EXPECT_EQ(studio.Hub().playerProfile.GetSpriteIndex(), 0);
}

TEST(BrisqManager, AnEmptyGameNameIsReportedOnceAndSendsNothing) {
    StudioGame studio(engine::NetworkReachability::ViaLocalAreaNetwork, StudioGame::Server::Down);
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    ASSERT_FALSE(studio.Hub().playerProfile.isProfilInit);
    studio.game.Engine().SetPaused(true);  // a visit without profile closes without a request
    // Cleared while the game is paused, so the return below is the first start without a name.
    studio.Hub().brisqConfig.gameInfos.game_name.clear();
    // The server is up again, so an empty request list means that nothing was sent, not that
    // nothing got through.
    ASSERT_TRUE(studio.server->Start());
    engine::Log::StartCapture();
    // The game comes back three times in all, here and in the two calls below, yet the message may
    // appear only once.
    studio.game.Engine().SetPaused(false);
    SwitchAway(studio.game);
    SwitchAway(studio.game);
    studio.game.StepFrames(2);
    const std::vector<std::string> lines = engine::Log::StopCapture();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("GAME SESSION NOT SAVED, NO GAME ID DEFINED") != std::string::npos;
                            }),
              1);
    studio.FinishTransfers();
    EXPECT_TRUE(studio.server->Requests().empty());
}

TEST(BrisqManager, EveryBodyStringIsEscapedAsJson) {
    StudioGame studio;
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    // Quotes, a backslash, a line break and a tab need escapes in JSON; the accented letter and
    // the Chinese character test the encoding.
    const std::string name = "Heart \"Laps\" \\ \n\t é 恋";
    // The name changes after "/start", so it reaches the server only because "/end" reads the
    // settings when it is sent.
    studio.Hub().brisqConfig.gameInfos.game_name = name;
    studio.game.Engine().SetPaused(true);
    studio.FinishTransfers();
    const auto ends = studio.server->RequestsTo("/end");
    ASSERT_EQ(ends.size(), 1u);
    // Parsed without the fallback of BodyOf, so a body with a broken escape fails here as invalid
    // JSON.
    const engine::Result<engine::JsonValue> body = engine::JsonValue::Parse(ends[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Get("gameName").AsString(), name);
}

TEST(BrisqManager, TotalPlaytimeCountsForegroundRealTimeOverRuns) {
    GameHarness game;
    game.StepSeconds(60.0);
    game.Engine().SetPaused(true);
    // Moves the clock without running a frame, so these 500 seconds would show in the total if
    // time in the background counted.
    game.Clock().Advance(500.0);  // in the background
    game.Engine().SetPaused(false);
    game.Restart();
    game.StepSeconds(60.0);
    game.Restart();
    // Two runs of 60 seconds make 120, so the second run adds to the stored total of the first.
    // The margin is two frames at 60 a second.
    EXPECT_NEAR(game.StoredFloat("TotalPlaytime"), 120.0f, 2.0f / 60.0f);
}

}  // namespace
