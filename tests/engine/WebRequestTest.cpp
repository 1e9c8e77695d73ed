/*
 * Sends web requests to a test server on the same machine and checks the result kind, status code,
 * text and error that come back. The fixture owns the server and makes the client accept its
 * certificate authority; Send starts a request there and Finish steps engine frames until it is
 * done. The client and its settings are shared through WebClient::Current(), so a test changes a
 * setting before it sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/WebClient.hpp"
#include "engine/net/WebRequest.hpp"
#include "tests/support/HeadlessEngineTest.hpp"
#include "tests/support/LoopbackStudioServer.hpp"
#include "tests/support/NetWait.hpp"

using engine::net::ResultKind;
using engine::net::WebClient;
using engine::net::WebRequest;
using studio_server::ScriptedAnswer;

namespace {

struct WebRequestTest : HeadlessEngineTest {
    LoopbackStudioServer server;

    void SetUp() override {
        HeadlessEngineTest::SetUp();
        WebClient::Current().GetSettings().caFile = LoopbackStudioServer::CaFile();
    }

    // The caller must hold on to the returned pointer, because destroying a request cancels its
    // transfer. The body is set before Send, as an empty string when none is given.
    std::unique_ptr<WebRequest> Send(const std::string& method, const std::string& path, const std::string& body = {}) {
        auto request = std::make_unique<WebRequest>(method, server.BaseUrl() + path);
        request->SetBody(body);
        request->Send();
        return request;
    }
    // Tests for completion while stepping frames. Callers assert the answer, so a failed wait ends
    // the test before any result is read.
    bool Finish(const WebRequest& request) {
        return WaitForNetwork([&request] { return request.IsDone(); }, [this] { Step(); });
    }
};

TEST_F(WebRequestTest, SendsMethodBodyAndTheOneHeaderAsGiven) {
    struct Case {
        const char* method;
        const char* body;
        bool header;
    };
    for (const Case c : {Case{"POST", R"({"a":"1"})", true}, Case{"GET", "", true}, Case{"PUT", "{}", true},
                         Case{"PATCH", "", true}, Case{"DELETE", "", false}, Case{"GET", "", false}}) {
        SCOPED_TRACE(std::string(c.method) + (c.header ? " with header" : " bare"));
        // Without this, requests of earlier cases would still be listed and the count of one below
        // would fail from the second case on.
        server->ClearRequests();
        auto request = std::make_unique<WebRequest>(c.method, server.BaseUrl() + "/ping");
        request->SetBody(c.body);
        if (c.header) {
            request->SetRequestHeader("Content-Type", "application/json");
        }
        request->Send();
        ASSERT_TRUE(Finish(*request));
        const auto seen = server->Requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, c.method);
        EXPECT_EQ(seen[0].body, c.body);
        // A bare request must give an empty string here, so a content type added by the client
        // itself would fail the case.
        EXPECT_EQ(seen[0].Header("Content-Type"), c.header ? "application/json" : "");
        EXPECT_FALSE(seen[0].HasHeader("Expect"));
    }
}

TEST_F(WebRequestTest, NeverFinishesInTheFrameItWasSent) {
    auto request = Send("GET", "/ping");
    // No frame has been stepped since Send, so the request must still be unfinished however fast
    // the server answers.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->GetResult(), ResultKind::Success);
    EXPECT_EQ(request->GetResponseCode(), 200);
    EXPECT_EQ(request->GetText(), R"({"message":"pong"})");
    EXPECT_EQ(request->GetError(), "");
}

TEST_F(WebRequestTest, EachWayOfFailingHasItsKindAndAText) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        ResultKind kind;
        long code;
    };
    // The code tells how far the reply came: the two broken connections keep 200 because the
    // status had arrived, while the hanging one stays at 0.
    const Case cases[] = {
        {"status 404", {404, R"({"message":"gone"})"}, ResultKind::ProtocolError, 404},
        {"status 500", {500, "oops"}, ResultKind::ProtocolError, 500},
        {"closed before the body", {200, "", 0, ScriptedAnswer::Fault::CloseBeforeBody}, ResultKind::ConnectionError, 200},
        {"reset mid-body", {200, std::string(4000, 'y'), 0, ScriptedAnswer::Fault::ResetMidBody},
         ResultKind::ConnectionError, 200},
        {"hangs past the time-out", {200, "", 0, ScriptedAnswer::Fault::Hang}, ResultKind::ConnectionError, 0},
    };
    // Ends the hanging case after about 400 milliseconds; the other cases must be answered within
    // the same limit.
    WebClient::Current().GetSettings().totalTimeoutMilliseconds = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->Script("/scripted", c.answer);
        auto request = Send("POST", "/scripted", "{}");
        ASSERT_TRUE(Finish(*request));
        EXPECT_EQ(request->GetResult(), c.kind);
        EXPECT_EQ(request->GetResponseCode(), c.code);
        EXPECT_FALSE(request->GetError().empty());
        // An error status still delivers its whole body, such as oops for the 500; a connection
        // error promises no whole body to compare.
        if (c.kind == ResultKind::ProtocolError) {
            EXPECT_EQ(request->GetText(), c.answer.body);
        }
    }
}

TEST_F(WebRequestTest, AReplyTooBigIsADataProcessingError) {
    WebClient::Current().GetSettings().maximumReplyBytes = 1000;
    server->Script("/big", {200, std::string(5000, 'z')});
    auto request = Send("GET", "/big");
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->GetResult(), ResultKind::DataProcessingError);
    EXPECT_FALSE(request->GetError().empty());
}

TEST_F(WebRequestTest, AStoppedServerRefusesAsAConnectionError) {
    server->Stop();
    auto request = Send("GET", "/ping");
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->GetResult(), ResultKind::ConnectionError);
    EXPECT_EQ(request->GetResponseCode(), 0);
    EXPECT_FALSE(request->GetError().empty());
}

TEST_F(WebRequestTest, UntrustedCertificatesFailAsConnectionErrors) {
    struct Case {
        const char* name;
        const studio_server::CertificateFiles* certificates;
    };
    for (const Case c : {Case{"another authority", &LoopbackStudioServer::OtherAuthority()},
                         Case{"another name", &LoopbackStudioServer::OtherName()}}) {
        SCOPED_TRACE(c.name);
        LoopbackStudioServer impostor(*c.certificates);
        auto request = std::make_unique<WebRequest>("GET", impostor.BaseUrl() + "/ping");
        request->Send();
        ASSERT_TRUE(Finish(*request));
        EXPECT_EQ(request->GetResult(), ResultKind::ConnectionError);
        EXPECT_FALSE(request->GetError().empty());
        // The certificate is refused during the TLS handshake, before the request itself is sent,
        // so the impostor must have seen none.
        EXPECT_TRUE(impostor->Requests().empty());
    }
}

TEST_F(WebRequestTest, WithoutTheTestAuthorityTheServerIsNotTrusted) {
    // Takes back what SetUp set, so the same server that the other tests reach must now be
    // refused.
    WebClient::Current().GetSettings().caFile.clear();
    auto request = Send("GET", "/ping");
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->GetResult(), ResultKind::ConnectionError);
}

TEST_F(WebRequestTest, DestroyingTheRequestCancelsItsTransfer) {
    server->Script("/slow", {200, "", 0, ScriptedAnswer::Fault::Hang});
    auto request = Send("GET", "/slow");
    // Once the server has seen the request, the transfer is surely under way when the request is
    // destroyed.
    ASSERT_TRUE(WaitForNetwork([this] { return !server->RequestsTo("/slow").empty(); }, [this] { Step(); }));
    EXPECT_EQ(WebClient::Current().RunningCount(), 1u);
    request.reset();
    // The count must drop with the destruction itself, with no frame in between.
    EXPECT_EQ(WebClient::Current().RunningCount(), 0u);
    // Two more frames give anything still pointing at the destroyed request a chance to show
    // itself.
    Step(2);
}

TEST_F(WebRequestTest, AbortFinishesAsAConnectionError) {
    server->Script("/slow", {200, "", 0, ScriptedAnswer::Fault::Hang});
    auto request = Send("GET", "/slow");
    Step();
    request->Abort();
    // Abort finishes the request within the call, so no wait comes before these checks.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult(), ResultKind::ConnectionError);
    EXPECT_EQ(request->GetError(), "Request aborted");
    EXPECT_EQ(WebClient::Current().RunningCount(), 0u);
}

}  // namespace
