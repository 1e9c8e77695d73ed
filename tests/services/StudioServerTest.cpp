/*
 * Sends real web requests to a studio server on the loopback address and checks its replies and,
 * for visits, its database. The fixture owns the server, and its helpers post a body, step the
 * engine until the reply is in and return the text or the parsed JSON. A test builds up state with
 * several posts in order and then reads it back through another endpoint, so what is checked is
 * what the server kept between requests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/JsonUtility.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/net/WebRequest.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "tests/support/HeadlessEngineTest.hpp"
#include "tests/support/LoopbackStudioServer.hpp"
#include "tests/support/NetWait.hpp"

namespace {

// GoogleTest builds a new fixture for each test, so visits, reactions and comments are posted to a
// server object of the test's own.
struct StudioServerTest : HeadlessEngineTest {
    LoopbackStudioServer server;

    void SetUp() override {
        HeadlessEngineTest::SetUp();
        // Comes after the base set-up and before the first request, so the client has the test
        // server's CA file when it connects.
        engine::net::WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
    }

    // The reply body; the status goes to `status`.
    std::string Post(const std::string& path, const std::string& body, long* status = nullptr) {
        engine::net::WebRequest request("POST", server.BaseUrl() + path);
        request.SetBody(body);
        request.SetRequestHeader("Content-Type", "application/json");
        request.Send();
        // Send returns before the reply is in, so the engine is stepped until the request is done.
        // EXPECT is needed here because ASSERT does not compile in a function that returns a
        // value; after a timeout the helper goes on and returns the text it has.
        EXPECT_TRUE(WaitForNetwork([&request] { return request.IsDone(); }, [this] { Step(); }));
        if (status != nullptr) {
            *status = request.GetResponseCode();
        }
        return request.GetText();
    }
    engine::JsonValue PostJson(const std::string& path, const std::string& body) {
        // A reply that is not JSON turns into an empty value, so the failure shows in the caller's
        // field checks.
        return engine::JsonValue::Parse(Post(path, body)).ValueOr({});
    }
};

TEST_F(StudioServerTest, AVisitStartsAtTheStoredTotalAndEndStoresTheNewOne) {
    const engine::JsonValue first = PostJson("/start", R"({"id":"p1__Heart_Laps","abTesting":"1-a","gameName":"Heart Laps"})");
    EXPECT_EQ(first.Get("playtime").AsString(), "0");
    EXPECT_EQ(first.Get("playerInfos").AsString(), "0");
    const std::string name = first.Get("playerName").AsString();
    EXPECT_FALSE(name.empty());

    PostJson("/end", R"({"id":"p1__Heart_Laps","playtime":"120.50","averageFPS":"58.5","abTesting":"1-a","gameName":"Heart Laps"})");
    const engine::JsonValue second = PostJson("/start", R"({"id":"p1__Heart_Laps","abTesting":"1-a","gameName":"Heart Laps"})");
    // "120.50" was sent and "120.5" comes back: the total is kept as a number and not as the text
    // of the request.
    EXPECT_EQ(second.Get("playtime").AsString(), "120.5");
    // The name was made up on the first visit, so an equal name shows that the second visit found
    // the same player.
    EXPECT_EQ(second.Get("playerName").AsString(), name);
    EXPECT_EQ(server->Database().VisitCount("p1__Heart_Laps", "/start"), 2);
    EXPECT_EQ(server->Database().VisitCount("p1__Heart_Laps", "/end"), 1);
}

TEST_F(StudioServerTest, ProfileChangesReachTheNextVisit) {
    PostJson("/start", R"({"id":"p2","abTesting":"","gameName":"Heart Laps"})");
    // In the raw string the backslashes are JSON escapes. The stored name holds one quote and one
    // backslash, and the reply has to escape them again.
    PostJson("/change-name", R"({"id":"p2","newName":"Quote \" and \\ back"})");
    PostJson("/change-infos", R"({"id":"p2","newInfos":"7"})");
    const engine::JsonValue visit = PostJson("/start", R"({"id":"p2","abTesting":"","gameName":"Heart Laps"})");
    EXPECT_EQ(visit.Get("playerName").AsString(), "Quote \" and \\ back");
    EXPECT_EQ(visit.Get("playerInfos").AsString(), "7");
}

TEST_F(StudioServerTest, ReactionsAreKeptPerPlayerGirlAndSelfie) {
    // Selfie 2 of girl 4 first gets a like from a and a dislike from b. Then a changes to a
    // dislike, which replaces the like, so the totals end at 0 likes and 2 dislikes instead of 1
    // and 2.
    PostJson("/like-selfie", R"({"player_id":"a","girl_id":"4","selfie_id":"2","liked":"1"})");
    PostJson("/like-selfie", R"({"player_id":"b","girl_id":"4","selfie_id":"2","liked":"-1"})");
    PostJson("/like-selfie", R"({"player_id":"a","girl_id":"4","selfie_id":"2","liked":"-1"})");  // changed
    PostJson("/like-selfie", R"({"player_id":"a","girl_id":"3","selfie_id":"0","liked":"1"})");
    // The position in the array is the selfie number, so the -1 stands at index 2. The like given
    // to girl 3 must not show at index 0.
    EXPECT_EQ(Post("/get-user-reactions", R"({"player_id":"a","girl_id":"4"})"), R"({"reactions":[0,0,-1,0,0]})");
    const engine::JsonValue counts = PostJson("/get-selfie-reactions", R"({"girl_id":"4"})").Get("reactions");
    ASSERT_EQ(counts.Size(), 5u);
    EXPECT_EQ(counts.At(2).Get("likes").AsInt(-1), 0);
    EXPECT_EQ(counts.At(2).Get("dislikes").AsInt(-1), 2);
    // The fallback of -1 keeps a missing field from passing as a count of 0.
    EXPECT_EQ(counts.At(0).Get("likes").AsInt(-1), 0);
}

TEST_F(StudioServerTest, CommentsArePagedPerSelfieAndLanguageAndReplaceTheAuthorsOwn) {
    PostJson("/start", R"({"id":"me","abTesting":"","gameName":"Heart Laps"})");
    PostJson("/post-comment", R"({"player_id":"me","girl_id":1,"selfie_id":3,"language_id":0,"comment":"first"})");
    // Same player, girl, selfie and language as the comment before, so it replaces that one. The
    // text also takes accented letters and a line break through the request, the database and the
    // reply.
    PostJson("/post-comment", R"({"player_id":"me","girl_id":1,"selfie_id":3,"language_id":0,"comment":"ünïcode\n"})");
    for (int i = 0; i < 3; ++i) {
        PostJson("/post-comment", R"({"player_id":"other)" + std::to_string(i) +
                                      R"(","girl_id":1,"selfie_id":3,"language_id":0,"comment":"hi"})");
    }
    PostJson("/post-comment", R"({"player_id":"x","girl_id":1,"selfie_id":3,"language_id":2,"comment":"other language"})");
    const engine::JsonValue mine = PostJson("/get-my-comments", R"({"player_id":"me","girl_id":"1","language_id":"0"})");
    ASSERT_EQ(mine.Size(), 1u);
    EXPECT_EQ(mine.At(0).Get("comment").AsString(), "ünïcode\n");
    EXPECT_EQ(mine.At(0).Get("selfie_id").AsInt(-1), 3);
    // The time depends on the clock, so only the length of its text is checked.
    EXPECT_EQ(mine.At(0).Get("updated_at").AsString().size(), 19u);
    const char* page = R"({"player_id":"me","girl_id":"1","selfie_id":"3","quantity":"3","page":"%d","language_id":"0"})";
    char body[200];
    std::snprintf(body, sizeof body, page, 0);
    // Language 0 holds four comments, one from "me" and three from the others. Pages count from 0
    // and hold three here, so the first is full and the second has one left. A comment that was
    // not replaced, or one from another language, would make the second page longer.
    EXPECT_EQ(PostJson("/get-comments", body).Size(), 3u);
    std::snprintf(body, sizeof body, page, 1);
    EXPECT_EQ(PostJson("/get-comments", body).Size(), 1u);
}

TEST_F(StudioServerTest, MalformedBodiesAreRefusedWithAMessage) {
    struct Case {
        const char* path;
        const char* body;
        long status;
    };
    // The playtime "1.00" is well formed, so an unknown player gives 404, while "1,00" is refused
    // with 400. Selfie 5 is just past the last of the five, 0 to 4, and a liked value of 2 is
    // neither a like nor a dislike.
    for (const Case c : {Case{"/start", "not json", 400}, Case{"/start", "{}", 400},
                         Case{"/end", R"({"id":"nobody","playtime":"1.00","averageFPS":"0"})", 404},
                         Case{"/end", R"({"id":"p","playtime":"1,00","averageFPS":"0"})", 400},
                         Case{"/like-selfie", R"({"player_id":"a","girl_id":"1","selfie_id":"5","liked":"1"})", 400},
                         Case{"/like-selfie", R"({"player_id":"a","girl_id":"1","selfie_id":"0","liked":"2"})", 400},
                         Case{"/nowhere", "{}", 404}}) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        long status = 0;
        const std::string reply = Post(c.path, c.body, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(engine::JsonValue::Parse(reply)->Has("message"));
    }
}

}  // namespace
