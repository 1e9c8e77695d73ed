/*
 * Runs the game against a loopback studio server and records the popups and connection events it
 * produces. The server is prepared before the game boots, since the game visits it during launch;
 * the recorders can be attached only afterwards. Tests then either drain the transfers with the
 * game standing still or step frames until a condition holds.
 */
#include "tests/support/StudioGame.hpp"

#include <gtest/gtest.h>

#include "engine/Device.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/ui/Text.hpp"
#include "screens/PopupBloc.hpp"
#include "screens/PopupManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/RequestManager.hpp"
#include "tests/support/NetWait.hpp"

StudioGame::StudioGame(engine::NetworkReachability reachability, Server atLaunch, GameHarness::Options options)
    : game(WithServer(std::move(options), reachability, atLaunch, server)) {
    RecordShownBubbles();
    Brisqwell::RequestManager& client = Client();
    // The recorder wraps the hook that was already there and passes each message on, so popups
    // still appear in the game.
    client.launchPopup = [this, shown = client.launchPopup](const std::string& message, const engine::Color& color) {
        popups.push_back({message, color});
        if (shown) {
            shown(message, color);
        }
    };
    for (const char* name : {"onInternetError", "onInternetOkay"}) {
        game.Subscribe(name, [this, name] { events.emplace_back(name); });
    }
}

// Runs while `game` is being initialised, so `server` must already be constructed by then.
GameHarness::Options StudioGame::WithServer(GameHarness::Options options, engine::NetworkReachability reachability,
                                            Server atLaunch, LoopbackStudioServer& server) {
    if (atLaunch == Server::Down) {
        server->Stop();  // the port stays known: Start() opens it again
    }
    options.studioServer = server.BaseUrl();
    options.caFile = LoopbackStudioServer::CaFile();
    options.reachability = reachability;
    return options;
}

// The game's first visit ran while the scene was built, before the recorder was there: read its bubbles.
void StudioGame::RecordShownBubbles() {
    const PopupManager* service = BrisqBehaviour::popupManager();
    if (service == nullptr || !service->messageParent) {
        return;
    }
    for (const auto& child : service->messageParent->GetGameObject().GetChildren()) {
        const PopupBloc* bubble = child->GetComponent<PopupBloc>();
        // Only bubbles active in the hierarchy count as shown; children without a PopupBloc or a
        // text are passed over.
        if (bubble != nullptr && child->IsActiveInHierarchy() && bubble->text) {
            popups.push_back({bubble->text->text, bubble->text->color});
        }
    }
}

BrisqManager& StudioGame::Hub() { return *BrisqBehaviour::brisqManager(); }

Brisqwell::RequestManager& StudioGame::Client() { return *Hub().requestManager; }

void StudioGame::SetReachable(bool reachable) {
    engine::Device::Get().reachability =
        reachable ? engine::NetworkReachability::ViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
}

// Polls the web client without stepping the game, so the manual clock does not move. Transfers
// still running at the time limit fail the test but do not stop it.
void StudioGame::FinishTransfers() {
    engine::net::WebClient& web = engine::net::WebClient::Current();
    EXPECT_TRUE(WaitForNetwork([&web] { return web.RunningCount() == 0; }, [&web] { web.Poll(); }));
}

// The condition is checked before the first frame, so one that already holds steps none. Each
// further look costs a frame of game time, and false means the real-time limit ran out.
bool StudioGame::StepUntil(const std::function<bool()>& done) {
    return WaitForNetwork(done, [this] { game.StepFrames(1); });
}

std::vector<std::string> StudioGame::PopupMessages() const {
    std::vector<std::string> messages;
    for (const Popup& popup : popups) {
        messages.push_back(popup.message);
    }
    return messages;
}
