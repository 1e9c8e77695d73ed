/*
 * Gives the dating screens free functions over the hub that BrisqBehaviour::brisqManager returns:
 * requests go to its request manager, player data to its in-memory profile. The hub is looked up
 * anew on each use and no pointer is kept. Without one, reads give an empty string, zero or false,
 * and writes do nothing.
 */
#include "dating/StudioRequests.hpp"

#include "engine/JsonUtility.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/PlayerProfile.hpp"
#include "studio/RequestManager.hpp"

namespace dating {
namespace {

// Null when there is no hub or its request manager is not set; callers must test for it.
Brisqwell::RequestManager* Client() {
    BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->requestManager.Get() : nullptr;
}

}  // namespace

std::string StringBody(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    engine::JsonValue body = engine::JsonValue::MakeObject();
    for (const auto& [key, value] : members) {
        body.SetString(key, value);
    }
    return body.Dump();
}

// True means only that the request was handed to the client; the outcome comes through the
// callbacks. On false neither of them is called, so the caller has to handle that case itself.
bool Post(const std::string& path, const std::string& body, ReplyAction success, ReplyAction failure) {
    Brisqwell::RequestManager* client = Client();
    if (client == nullptr) {
        return false;
    }
    // The callbacks are moved into the handlers because they must outlive this call. Either may be
    // empty, and is then skipped.
    client->LaunchRequest(Brisqwell::RequestType::POST, path, body)
        .OnComplete(
            [success = std::move(success)](const Brisqwell::Response& response) {
                if (success) {
                    success(response.value);
                }
            },
            [failure = std::move(failure)](const Brisqwell::Response& response) {
                if (failure) {
                    failure(response.value);
                }
            });
    return true;
}

bool IsConnected() {
    const Brisqwell::RequestManager* client = Client();
    return client != nullptr && client->IsConnected();
}

bool IsProfilInit() {
    const BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr && hub->playerProfile.isProfilInit;
}

std::string PlayerId() {
    const BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->playerProfile._id : std::string{};
}

std::string PlayerName() {
    const BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->playerProfile._name : std::string{};
}

void SetPlayerName(const std::string& name) {
    if (BrisqManager* hub = BrisqBehaviour::brisqManager()) {
        hub->playerProfile._name = name;
    }
}

// Zero also stands for a missing hub, so it does not prove that a profile was read.
int32_t GetSpriteIndex() {
    const BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr ? hub->playerProfile.GetSpriteIndex() : 0;
}

void SetSpriteIndex(int32_t index) {
    if (BrisqManager* hub = BrisqBehaviour::brisqManager()) {
        hub->playerProfile.SetSpriteIndex(index);
    }
}

}  // namespace dating
