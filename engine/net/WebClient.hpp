#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/FrameModule.hpp"

namespace engine {
class Engine;
}

namespace engine::net {

class WebRequest;

// The engine's HTTP(S) client: every running transfer of the run, driven without blocking in the network
// phase of each frame. Peer and host verification are always on; trusting another authority means adding
// its certificate bundle, never switching the check off.
class WebClient final : public FrameModule {
public:
    struct Settings {
        std::string caFile;  // a PEM bundle trusted besides the system's; empty for the system's alone
        long connectTimeoutMilliseconds = 10000;
        long totalTimeoutMilliseconds = 30000;  // a half-open connection ends as a connection error
        size_t maximumReplyBytes = 16 * 1024 * 1024;
        long quitWaitMilliseconds = 2000;  // what the last requests of a run (its "/end") get after quitting
        // A desktop has no network interface state to ask: a transfer that cannot reach its host reports the
        // device unreachable for UNREACHABLE_SECONDS, and any transfer that gets through ends that at once.
        bool reachabilityFollowsTransfers = false;
    };
    static constexpr double UNREACHABLE_SECONDS = 2.0;

    explicit WebClient(Engine& engine);
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The current engine's client, made and joined to its network slot at the first use.
    static WebClient& Current();

    Settings& GetSettings() { return _settings; }
    size_t RunningCount() const { return _running.size(); }

    void RunPhase(Phase phase) override;
    void Poll();  // moves every transfer on and finishes those that ended; never waits
    // After the quit hooks: the transfers still running get up to `quitWaitMilliseconds` to finish.
    void FinishRunning();

private:
    friend class WebRequest;
    void Start(WebRequest& request);
    void Cancel(WebRequest& request);
    void FollowReachability(int code);  // a transfer ended with that curl code
    void RestoreReachability();

    Settings _settings;
    void* _multi = nullptr;  // the curl multi handle
    std::vector<WebRequest*> _running;
    double _reachableAgainAt = -1.0;  // real seconds since start; below 0 while nothing was unreachable
    ModuleRegistration _registration;
};

}  // namespace engine::net
