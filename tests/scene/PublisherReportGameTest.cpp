/*
 * Plays the game against a loopback publisher server and checks what arrives there when the game
 * goes to the background and comes back. The server starts first and its address becomes the
 * production base before the harness exists. The harness lives in an inner block, so the game is
 * gone before the base is cleared and the server ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonUtility.hpp"
#include "engine/net/WebClient.hpp"
#include "sdk/RequestManager.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/LoopbackPublisherServer.hpp"
#include "tests/support/LoopbackStudioServer.hpp"
#include "tests/support/NetWait.hpp"

namespace {

TEST(PublisherReport, EveryTripToTheBackgroundStoresOneReportOfTheMapBeingPlayed) {
    LoopbackPublisherServer server;
    ASSERT_TRUE(Vexkit::RequestManager::SetProductionBase(server.PublisherBase()));
    {
        GameHarness game;
        engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
        game.StepSeconds(1.0);
        for (size_t trip = 1; trip <= 2; ++trip) {
            SCOPED_TRACE(trip);
            game.Engine().SetPaused(true);  // the window minimised
            game.Engine().SetPaused(false);
            EXPECT_TRUE(WaitForNetwork([&] { return server.Reports().All().size() >= trip; }, [&] { game.StepFrames(1); }));
            // The wait ends as soon as enough reports exist, so the exact count after it catches a
            // trip that has stored more than one by then.
            EXPECT_EQ(server.Reports().All().size(), trip);
        }
        const engine::JsonValue first = engine::JsonValue::Parse(server.Reports().All()[0].body).ValueOr({});
        const engine::JsonValue games = first.Get("session").Get("games");
        ASSERT_EQ(games.Size(), 1u);  // the home menu went straight on to playing the first map
        EXPECT_EQ(games.At(0).Get("level").AsInt(-1), 0);
        EXPECT_EQ(games.At(0).Get("status").AsString(), "START");
        EXPECT_EQ(first.Get("game_key").AsString(), "HLPS-7Q2K");
        EXPECT_NE(server.Reports().All()[0].sessionKey, server.Reports().All()[1].sessionKey);
    }
    Vexkit::RequestManager::SetProductionBase("");
}

}  // namespace
