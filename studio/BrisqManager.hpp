#pragma once

#include <functional>
#include <string>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "studio/BrisqConfig.hpp"
#include "studio/PlayerProfile.hpp"

class QualityManager;
class SoundManager;
class PlaytimeManager;
class FPSManager;
class ChronoManager;
namespace Brisqwell {
class RequestManager;
}
class ReviewPopup;
class VibrationManager;

// The studio hub of single-instance managers, kept across scene loads. It reports each visit (one foreground
// period) to the studio server: "/start" when the game starts or comes back, "/end" when it leaves.
class BrisqManager : public BrisqBehaviour {
public:
    static constexpr const char* PLAYER_LAUNCH_COUNT = "PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "PLAYER_GAME_COUNT";
    static constexpr const char* DEFAULT_PLAYER_NAME = "NoInternet";

    int GetExecutionOrder() const override { return -11; }

    void Init();  // once, by System at its creation: counts the launch and opens the first visit
    void OnLaunchGame();
    void OnLeaveGame();
    // Applies a "/start" outcome.
    void Init(bool isInit, float initialPlaytime, const std::string& playerName, const std::string& playerInfos);

    bool isActive = true;  // when false no visit is ever sent
    BrisqConfig brisqConfig;
    engine::Ref<Brisqwell::RequestManager> requestManager;
    engine::Ref<FPSManager> fPSManager;
    engine::Ref<ChronoManager> chronoManager;
    engine::Ref<QualityManager> qualityManager;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<PlaytimeManager> playtimeManager;
    PlayerProfile playerProfile;
    std::function<std::string()> playerSample;  // the publisher kit's A/B sample, wired by the scene
    engine::Ref<VibrationManager> vibrationManager;
    engine::Ref<ReviewPopup> reviewPopup;

protected:
    void OnCreate() override;
    void OnQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    std::string VisitId() const;
    std::string StartBody() const;
    std::string EndBody() const;
    void OnStartReply(const std::string& body);
    void CloseVisit();

    bool _isLaunching = false;
    bool _isQuitting = false;
    bool _applicationStarted = false;
    bool _inForeground = false;  // a return that found the last visit still closing opens one when it closes
    std::string _playerID;
};
