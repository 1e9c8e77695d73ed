#include "studio/BrisqManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "framework/DataManager.hpp"
#include "studio/ChronoManager.hpp"
#include "studio/FPSManager.hpp"
#include "studio/RequestManager.hpp"

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void BrisqManager::OnCreate() {
    brisqManager(this);
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void BrisqManager::Init() {
    if (DataManager* data = dataManager()) {
        data->AddInt(PLAYER_LAUNCH_COUNT, 1, 0);
        // flushed with the keys of the first start written before it: a run killed early still counts
        data->ForceSave();
    }
    _playerID = engine::Device::UniqueIdentifier();
    OnLaunchGame();
    engine::Log::Info("BrisqManager initialized");
}

void BrisqManager::OnLaunchGame() {
    _inForeground = true;
    if (_applicationStarted || _isLaunching || !isActive) {
        return;
    }
    _isLaunching = true;
    if (brisqConfig.gameInfos.game_name.empty()) {
        engine::Log::Error("GAME SESSION NOT SAVED, NO GAME ID DEFINED");
        return;
    }
    if (!requestManager) {
        engine::Log::Error("BrisqManager: no studio client, the visit is not sent");
        return;
    }
    requestManager->TestConnectivity();
    requestManager->LaunchRequest(Brisqwell::RequestType::POST, "/start", StartBody())
        .OnComplete(
            [self = engine::Ref<BrisqManager>(this)](const Brisqwell::Response& response) {
                if (self) {
                    self->OnStartReply(response.value);
                }
            },
            [self = engine::Ref<BrisqManager>(this)](const Brisqwell::Response& response) {
                engine::Log::Error("BrisqManager: \"/start\" failed: {}", response.value);
                if (self) {
                    self->Init(false, 0.0f, DEFAULT_PLAYER_NAME, "-1");
                }
            });
}

void BrisqManager::OnStartReply(const std::string& body) {
    const engine::Result<Brisqwell::ResponseStartSession> reply =
        engine::JsonUtility::FromJson<Brisqwell::ResponseStartSession>(body);
    float playtime = 0.0f;
    if (!reply || !ParseWhole(reply->playtime, playtime) || !(playtime >= 0.0f)) {
        // a reply we cannot read opens the visit as one without a profile, never leaves it launching
        engine::Log::Error("BrisqManager: \"/start\" replied '{}', opening the visit without a profile", body);
        Init(false, 0.0f, DEFAULT_PLAYER_NAME, "-1");
        return;
    }
    Init(true, playtime, reply->playerName, reply->playerInfos);
    engine::Log::Info("BrisqManager: visit opened for {}, {} s played before", playerProfile._id, reply->playtime);
}

void BrisqManager::Init(bool isInit, float initialPlaytime, const std::string& playerName,
                        const std::string& playerInfos) {
    const std::string id = VisitId();
    _isLaunching = false;
    _applicationStarted = true;
    if (chronoManager) {
        chronoManager->InitTime();
        chronoManager->SetPlaytime(initialPlaytime);
    }
    playerProfile._name = playerName;
    playerProfile._id = id;
    playerProfile.isProfilInit = isInit;
    int32_t avatar = 0;
    if (!isInit) {
        playerProfile.ShowNoAvatar();  // the stored avatar waits for the next visit that reaches the server
    } else if (ParseWhole(playerInfos, avatar)) {
        playerProfile.SetSpriteIndex(avatar);
    } else {
        engine::Log::Warning("BrisqManager: avatar '{}' from the server is not a number, keeping {}", playerInfos,
                             playerProfile.GetSpriteIndex());
    }
}

void BrisqManager::OnLeaveGame() {
    _inForeground = false;
    if (!playerProfile.isProfilInit) {
        _isQuitting = false;
        _applicationStarted = false;
        if (chronoManager) {
            chronoManager->InitTime();
        }
        return;
    }
    if (!_applicationStarted || _isQuitting || !isActive) {
        return;
    }
    _isQuitting = true;
    if (DataManager* data = dataManager()) {
        data->ForceSave();
    }
    if (brisqConfig.gameInfos.game_name.empty()) {
        engine::Log::Error("GAME SESSION NOT SAVED, NO GAME ID DEFINED");
        return;
    }
    if (!requestManager) {
        return;
    }
    const auto close = [self = engine::Ref<BrisqManager>(this)](const Brisqwell::Response&) {
        if (self) {
            self->CloseVisit();
        }
    };
    const std::string body = EndBody();
    engine::Log::Info("BrisqManager: visit closing: {}", body);
    requestManager->LaunchRequest(Brisqwell::RequestType::POST, "/end", body)
        .OnComplete(close, [close](const Brisqwell::Response& response) {
            engine::Log::Error("BrisqManager: \"/end\" failed: {}", response.value);
            close(response);  // a visit left closing would keep every later visit from opening
        });
}

void BrisqManager::CloseVisit() {
    _isQuitting = false;
    _applicationStarted = false;
    if (chronoManager) {
        chronoManager->InitTime();
    }
    if (_inForeground) {
        OnLaunchGame();
    }
}

void BrisqManager::OnQuit() { OnLeaveGame(); }

void BrisqManager::OnApplicationPause(bool paused) {
    if (paused) {
        OnLeaveGame();
    } else {
        OnLaunchGame();
    }
}

std::string BrisqManager::VisitId() const {
    std::string name = brisqConfig.gameInfos.game_name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return _playerID + "__" + name;
}

std::string BrisqManager::StartBody() const {
    engine::JsonValue body = engine::JsonValue::MakeObject();
    body.SetString("id", VisitId());
    body.SetString("abTesting", playerSample ? playerSample() : std::string{});
    body.SetString("gameName", brisqConfig.gameInfos.game_name);
    return body.Dump();
}

std::string BrisqManager::EndBody() const {
    const float playtime = chronoManager ? chronoManager->GetChrono() : 0.0f;
    const float averageFps = fPSManager ? fPSManager->CalculateAverageFPS() : 0.0f;
    engine::JsonValue body = engine::JsonValue::MakeObject();
    body.SetString("id", playerProfile._id);
    body.SetString("playtime", fmt::format("{:.2f}", playtime));
    body.SetString("averageFPS", fmt::format("{}", averageFps));
    body.SetString("abTesting", playerSample ? playerSample() : std::string{});
    body.SetString("gameName", brisqConfig.gameInfos.game_name);
    return body.Dump();
}
