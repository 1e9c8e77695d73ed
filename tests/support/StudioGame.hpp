#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/LoopbackStudioServer.hpp"

class BrisqManager;
namespace Brisqwell {
class RequestManager;
}

// The whole game against the in-process studio server, with the popups of the studio client recorded.
class StudioGame {
public:
    struct Popup {
        std::string message;
        engine::Color color;
    };

    enum class Server { Up, Down };

    explicit StudioGame(engine::NetworkReachability reachability = engine::NetworkReachability::ViaLocalAreaNetwork,
                        Server atLaunch = Server::Up, GameHarness::Options options = {});

    LoopbackStudioServer server;  // made first, so the game's first visit finds it
    GameHarness game;

    BrisqManager& Hub();
    Brisqwell::RequestManager& Client();
    void SetReachable(bool reachable);
    // Every transfer running now finishes on the wire; no frame runs meanwhile.
    void FinishTransfers();
    // Frames until `done` holds (real time passes for the wire); false when it never did.
    bool StepUntil(const std::function<bool()>& done);
    size_t CountTo(const std::string& path) { return server->RequestsTo(path).size(); }
    std::vector<std::string> PopupMessages() const;

    std::vector<Popup> popups;  // from the game's start, the popup bubbles shown before we listened included
    std::vector<std::string> events;  // "onInternetError" and "onInternetOkay", as raised

private:
    static GameHarness::Options WithServer(GameHarness::Options options, engine::NetworkReachability reachability,
                                           Server atLaunch, LoopbackStudioServer& server);
    void RecordShownBubbles();
};
