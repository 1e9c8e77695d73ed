/*
 * Drives the request client of a running game against a scripted local server and checks what
 * callers, popups and connectivity events get to see. A test launches requests, lets the transfers
 * finish, and then steps frames, because a finished reply reaches its caller only during a frame.
 * Most scenarios then change the device's reachability or stop and start the server, and follow
 * the client from online to offline and back. Outcomes records the deliveries in order, so a lost,
 * repeated or reordered one shows up as a different list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Device.hpp"
#include <vector>

#include "engine/net/WebClient.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/RequestManager.hpp"
#include "tests/support/StudioGame.hpp"

using Brisqwell::RequestType;
using Brisqwell::Response;
using studio_server::ScriptedAnswer;

namespace {

// What reached one caller's actions, in order: "ok:<reply>" or "fail:<error>".
struct Outcomes {
    std::vector<std::string> seen;
    // Both actions capture this, so the object has to stay at its address for as long as the
    // request can still be delivered.
    void Attach(Brisqwell::Request& request) {
        request.OnComplete([this](const Response& r) { seen.push_back("ok:" + r.value); },
                           [this](const Response& r) { seen.push_back("fail:" + r.value); });
    }
};

// The game after its first visit reached the server: the player has a profile and the client is online.
struct OnlineStudioGame : StudioGame {
    // The transfers must finish before the frame is stepped, since that frame delivers the reply
    // that fills the profile. The server's record is cleared last, so later counts hold only what
    // the test itself causes. The check is an EXPECT because a fatal ASSERT returns from its
    // function and cannot be used in a constructor.
    OnlineStudioGame() {
        FinishTransfers();
        game.StepFrames(1);
        EXPECT_TRUE(Hub().playerProfile.isProfilInit);
        server->ClearRequests();
    }
    Brisqwell::Request& Launch(const std::string& path, const std::string& json = "{}") {
        return Client().LaunchRequest(RequestType::POST, path, json);
    }
};

TEST(RequestManager, MethodsBodiesAndTheJsonHeaderGoOutAsTheTypeSays) {
    struct Case {
        RequestType type;
        const char* json;
        const char* method;
        const char* body;
    };
    OnlineStudioGame studio;
    // POST sends its JSON as given, even when it is empty. PUT replaces an empty text with "{}".
    // GET, PATCH and DELETE drop the JSON they were handed and send no body.
    const Case cases[] = {
        {RequestType::POST, R"({"a":"1"})", "POST", R"({"a":"1"})"}, {RequestType::POST, "", "POST", ""},
        {RequestType::GET, R"({"a":"1"})", "GET", ""},               {RequestType::PUT, "", "PUT", "{}"},
        {RequestType::PUT, R"({"b":2})", "PUT", R"({"b":2})"},       {RequestType::PATCH, R"({"a":"1"})", "PATCH", ""},
        {RequestType::DELETE, R"({"a":"1"})", "DELETE", ""},
    };
    for (const Case& c : cases) {
        studio.Client().LaunchRequest(c.type, "/echo", c.json);
    }
    studio.FinishTransfers();
    const auto seen = studio.server->RequestsTo("/echo");
    ASSERT_EQ(seen.size(), std::size(cases));
    // The rows are looked up instead of compared by position, so the test does not depend on the
    // order in which the requests reach the server. Method and body together are enough to tell
    // the rows apart: the two POST rows and the two PUT rows differ in their bodies.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.json);
        const auto it = std::find_if(seen.begin(), seen.end(), [&c](const studio_server::RecordedRequest& r) {
            return r.method == c.method && r.body == c.body;
        });
        ASSERT_NE(it, seen.end());
        EXPECT_EQ(it->Header("Content-Type"), "application/json");
    }
}

TEST(RequestManager, RepliesFinishedTogetherComeOnConsecutiveFramesOldestFirst) {
    OnlineStudioGame studio;
    Outcomes outcomes;
    studio.server->Script("/a", {200, "A"});
    studio.server->Script("/b", {200, "B"});
    outcomes.Attach(studio.Launch("/a"));
    outcomes.Attach(studio.Launch("/b"));
    studio.FinishTransfers();
    // Both replies are ready by now, yet one frame delivers only one of them. A client that
    // emptied its whole queue in a frame would already show "ok:B" here.
    studio.game.StepFrames(1);
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"ok:A"}));
    studio.game.StepFrames(1);
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"ok:A", "ok:B"}));
    EXPECT_EQ(studio.Client().PendingCount(), 0u);
}

TEST(RequestManager, ALaterRequestThatFinishesFirstIsDeliveredFirst) {
    OnlineStudioGame studio;
    Outcomes outcomes;
    // The third field holds this answer back long enough for "/fast", launched after it, to finish
    // first. Delivery has to follow the order of finishing, not the order of launching.
    studio.server->Script("/slow", {200, "slow", 400});
    studio.server->Script("/fast", {200, "fast"});
    outcomes.Attach(studio.Launch("/slow"));
    outcomes.Attach(studio.Launch("/fast"));
    ASSERT_TRUE(studio.StepUntil([&outcomes] { return !outcomes.seen.empty(); }));
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"ok:fast"}));
    ASSERT_TRUE(studio.StepUntil([&outcomes] { return outcomes.seen.size() == 2; }));
    EXPECT_EQ(outcomes.seen[1], "ok:slow");
}

TEST(RequestManager, AFailureWithTheNetworkPresentIsDeliveredOnceAndRemoved) {
    OnlineStudioGame studio;
    Outcomes outcomes;
    studio.server->Script("/broken", {500, R"({"message":"no"})"});
    outcomes.Attach(studio.Launch("/broken"));
    studio.FinishTransfers();
    // Five frames are more than one delivery needs, so a failure left in the queue would be seen a
    // second time.
    studio.game.StepFrames(5);
    ASSERT_EQ(outcomes.seen.size(), 1u);
    // The caller gets the status line as its error text, not the JSON message in the body.
    EXPECT_EQ(outcomes.seen[0], "fail:HTTP/1.1 500 error");
    EXPECT_EQ(studio.Client().PendingCount(), 0u);
    // A server error alone does not count as a lost network: the client stays online and raises no
    // event.
    EXPECT_TRUE(studio.Client().IsConnected());
    EXPECT_TRUE(studio.events.empty());
}

TEST(RequestManager, LosingTheNetworkHoldsDeliveriesUntilAPingSucceedsThenRedeliversTheFailure) {
    OnlineStudioGame studio;
    Outcomes outcomes;
    // The connection breaks in the middle of the body, so this is a transfer failure and not an
    // answer with a bad status. Together with the unreachable device below it is what turns the
    // client offline.
    studio.server->Script("/lost", {200, "", 0, ScriptedAnswer::Fault::ResetMidBody});
    studio.server->Script("/behind", {200, "behind"});
    outcomes.Attach(studio.Launch("/lost"));
    outcomes.Attach(studio.Launch("/behind"));
    studio.SetReachable(false);
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    // Only the failure arrives. The reply of "/behind" has finished too, but it is held because
    // the client went offline with the first delivery.
    ASSERT_EQ(outcomes.seen.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the error text open.
    EXPECT_EQ(outcomes.seen[0].rfind("fail:", 0), 0u);
    EXPECT_EQ(studio.events, (std::vector<std::string>{"onInternetError"}));
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet"}));
    EXPECT_FALSE(studio.Client().IsConnected());

    studio.game.StepSeconds(5.0);  // unreachable: nothing is pinged, nothing delivered
    EXPECT_EQ(outcomes.seen.size(), 1u);
    EXPECT_EQ(studio.CountTo("/ping"), 0u);
    EXPECT_EQ(studio.PopupMessages().size(), 1u);

    studio.SetReachable(true);
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.Client().IsConnected(); }));
    EXPECT_EQ(studio.events, (std::vector<std::string>{"onInternetError", "onInternetOkay"}));
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet", "Connected"}));
    const auto pings = studio.server->RequestsTo("/ping");
    ASSERT_EQ(pings.size(), 1u);
    // Ordinary requests carry the JSON content type; the ping goes out without it.
    EXPECT_FALSE(pings[0].HasHeader("Content-Type"));
    // One frame for the repeated failure and one for the reply held behind it.
    studio.game.StepFrames(2);
    ASSERT_EQ(outcomes.seen.size(), 3u);
    EXPECT_EQ(outcomes.seen[1], outcomes.seen[0]);  // the same failure, once more, then gone
    EXPECT_EQ(outcomes.seen[2], "ok:behind");
    EXPECT_EQ(studio.Client().PendingCount(), 0u);
}

TEST(RequestManager, AConnectivityTestOfflineShowsThePopupNowAndRaisesTheEventTwoSecondsLater) {
    struct Case {
        const char* name;
        bool reconnects;
    };
    for (const Case c : {Case{"stays offline", false}, Case{"reconnects first", true}}) {
        SCOPED_TRACE(c.name);
        OnlineStudioGame studio;
        studio.SetReachable(false);
        // The popup and the offline flag must be there without stepping a frame; only the event
        // waits.
        studio.Client().TestConnectivity();
        EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet"}));
        EXPECT_FALSE(studio.Client().IsConnected());
        studio.game.StepSeconds(1.0);
        if (c.reconnects) {
            studio.SetReachable(true);
            studio.Client().TestConnectivity();  // a later test that finds the network sets the client online
            EXPECT_TRUE(studio.Client().IsConnected());
        }
        // The steps add up to 1.9 seconds here, just short of the two-second delay, and to 2.1
        // after the next one. The event is thus pinned between those two moments.
        studio.game.StepSeconds(0.9);
        EXPECT_TRUE(studio.events.empty());
        studio.game.StepSeconds(0.2);
        // a reconnected client may also have heard its monitor's ping by now, which is not the point here
        EXPECT_EQ(std::count(studio.events.begin(), studio.events.end(), "onInternetError"), c.reconnects ? 0 : 1);
    }
}

TEST(RequestManager, EveryFailedPingShowsConnectingUntilTheServerAnswers) {
    // The game starts with neither network nor server, so its "/start" request fails and has to
    // wait until the client is online again.
    StudioGame studio(engine::NetworkReachability::NotReachable, StudioGame::Server::Down);
    // While the device reports no network, time passes without further attempts, and the first
    // popup stays the only one.
    studio.game.StepSeconds(3.0);
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet"}));
    studio.SetReachable(true);
    // The device is reachable now but nobody answers, so each failed ping adds another popup. Two
    // of them show that the client keeps trying after the first failure.
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.PopupMessages().size() >= 3; }));
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet", "Connecting...", "Connecting..."}));
    EXPECT_EQ(studio.popups[1].color, Brisqwell::RequestManager::CONNECTING_COLOR);
    ASSERT_TRUE(studio.server->Start());
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.Client().IsConnected(); }));
    EXPECT_EQ(studio.PopupMessages().back(), "Connected");
    EXPECT_EQ(studio.popups.back().color, Brisqwell::RequestManager::CONNECTED_COLOR);
    EXPECT_EQ(studio.events, (std::vector<std::string>{"onInternetError", "onInternetOkay"}));
    // the "/start" that failed while the client was offline is delivered now: a visit without profile
    ASSERT_TRUE(studio.StepUntil([&studio] { return !studio.Hub().playerProfile._name.empty(); }));
    EXPECT_EQ(studio.Hub().playerProfile._name, "NoInternet");
}

TEST(RequestManager, StartUpInEachCombinationOfDeviceAndServer) {
    struct Case {
        const char* name;
        bool reachable;
        bool serverUp;
        bool profile;        // after the first visit
        bool connected;      // the client's flag then
        const char* popup;   // the first popup, or none
    };
    // Reachability alone decides the client's flag at start-up. With a reachable device and a dead
    // server the visit has no profile, yet the client still counts as connected and shows no
    // popup.
    for (const Case c : {Case{"reachable, server up", true, true, true, true, nullptr},
                         Case{"reachable, server down", true, false, false, true, nullptr},
                         Case{"unreachable, server up", false, true, false, false, "No internet"},
                         Case{"unreachable, server down", false, false, false, false, "No internet"}}) {
        SCOPED_TRACE(c.name);
        StudioGame studio(c.reachable ? engine::NetworkReachability::ViaCarrierDataNetwork
                                      : engine::NetworkReachability::NotReachable,
                          c.serverUp ? StudioGame::Server::Up : StudioGame::Server::Down);
        studio.FinishTransfers();
        studio.game.StepSeconds(3.0);
        EXPECT_EQ(studio.Hub().playerProfile.isProfilInit, c.profile);
        EXPECT_EQ(studio.Client().IsConnected(), c.connected);
        EXPECT_EQ(studio.popups.empty() ? std::string{} : studio.popups[0].message, c.popup ? c.popup : "");
        EXPECT_EQ(studio.Hub().playerProfile._name.empty(), !c.reachable);  // offline, "/start" waits
        // No row leads to a ping: the reachable clients never go offline, and the unreachable ones
        // do not ping while the device has no network.
        EXPECT_EQ(studio.server->RequestsTo("/ping").size(), 0u);
        EXPECT_EQ(studio.events, c.reachable ? std::vector<std::string>{} : std::vector<std::string>{"onInternetError"});
    }
}

TEST(RequestManager, OnTheDesktopAServerThatGoesAwayShowsNoInternetThenConnectingUntilItIsBack) {
    OnlineStudioGame studio;
    // With this setting the device's reachability comes from how transfers end, so the test stops
    // the server and never calls SetReachable itself.
    engine::net::WebClient::Current().GetSettings().reachabilityFollowsTransfers = true;
    studio.server->Stop();
    // Pausing makes the game send a request at once. It is this request's failure that reveals the
    // missing server.
    studio.game.Engine().SetPaused(true);  // the visit's "/end" finds nobody
    studio.game.Engine().SetPaused(false);
    ASSERT_TRUE(studio.StepUntil([&studio] { return !studio.Client().IsConnected(); }));
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet"}));
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.PopupMessages().size() == 3; }));
    EXPECT_EQ(studio.PopupMessages(), (std::vector<std::string>{"No internet", "Connecting...", "Connecting..."}));
    ASSERT_TRUE(studio.server->Start());
    ASSERT_TRUE(studio.StepUntil([&studio] { return studio.Client().IsConnected(); }));
    EXPECT_EQ(studio.PopupMessages().back(), "Connected");
    EXPECT_EQ(studio.events, (std::vector<std::string>{"onInternetError", "onInternetOkay"}));
    // The successful ping has also set the device back to reachable, not just the client's own
    // flag.
    EXPECT_EQ(engine::Device::Get().reachability, engine::NetworkReachability::ViaLocalAreaNetwork);
}

TEST(RequestManager, AFailureHeldByTheProfileGuardIsDeliveredOnceAndLetsTheOthersThrough) {
    // The device has a network but the server is down, so the first visit ends without a profile
    // while the client stays online. The guard under test depends on that combination.
    StudioGame studio(engine::NetworkReachability::ViaLocalAreaNetwork, StudioGame::Server::Down);
    studio.FinishTransfers();
    studio.game.StepFrames(1);
    ASSERT_FALSE(studio.Hub().playerProfile.isProfilInit);
    ASSERT_TRUE(studio.server->Start());
    Outcomes outcomes;
    outcomes.Attach(studio.Client().LaunchRequest(RequestType::POST, "/get-user-reactions", "{}"));
    outcomes.Attach(studio.Client().LaunchRequest(RequestType::POST, "/get-my-comments", "{}"));
    studio.FinishTransfers();
    // Two deliveries need fewer frames than this; the spare ones would expose a guarded failure
    // that is delivered again and again or blocks the request behind it.
    studio.game.StepFrames(6);
    ASSERT_EQ(outcomes.seen.size(), 2u);
    EXPECT_EQ(outcomes.seen[0].rfind("fail:", 0), 0u);
    // The prefix "fail:" is five characters long, so a longer entry proves that an error text
    // follows it.
    EXPECT_GT(outcomes.seen[0].size(), 5u);  // never an empty text
    EXPECT_EQ(studio.Client().PendingCount(), 0u);
}

TEST(RequestManager, AnActionThatThrowsIsLoggedAndNotDeliveredAgain) {
    OnlineStudioGame studio;
    int runs = 0;
    studio.Launch("/ping-like").OnComplete([&runs](const Response&) {
        // Counted before the throw, so a run that ends in the exception is still seen. A second
        // delivery would make it 2.
        ++runs;
        throw std::runtime_error("cannot read that");
    }, nullptr);
    studio.server->Script("/ping-like", {200, "x"});
    studio.FinishTransfers();
    studio.game.StepFrames(4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(studio.Client().PendingCount(), 0u);
}

}  // namespace
