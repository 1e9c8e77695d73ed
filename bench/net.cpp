// What the network phase costs a frame while requests wait on the server: one poll of the web client over
// 100 open transfers to a loopback studio server that holds every answer back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/net/WebRequest.hpp"
#include "tests/support/LoopbackStudioServer.hpp"

namespace {

void BM_PollOpenRequests(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const int open = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    LoopbackStudioServer server;
    server->Script("/held", {200, "", 0, studio_server::ScriptedAnswer::Fault::Hang});
    engine::net::WebClient& client = engine::net::WebClient::Current();
    client.GetSettings().caFile = LoopbackStudioServer::CaFile();
    client.GetSettings().totalTimeoutMilliseconds = 600000;
    std::vector<std::unique_ptr<engine::net::WebRequest>> requests;
    for (int i = 0; i < open; ++i) {
        requests.push_back(std::make_unique<engine::net::WebRequest>("GET", server.BaseUrl() + "/held"));
        requests.back()->Send();
    }
    // connections and handshakes settle first: the frame cost measured is that of waiting transfers
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < settle) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) {
        client.Poll();
    }
    state.counters["open"] = static_cast<double>(client.RunningCount());
    server->Stop();
    requests.clear();
}
BENCHMARK(BM_PollOpenRequests)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
