#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/BrisqBehaviour.hpp"

class FlyingPopup;
class MenuGame;

// Gift icons that cross the game screen on a wavy path every 30 s of game time; a tap opens the claim popup.
// Its object stays inactive until Init, which the game screen calls only when the feature's switch is on.
class FlyingRewardManager : public BrisqBehaviour {
public:
    static constexpr int32_t COOLDOWN = 30;  // seconds between two gifts
    static constexpr std::array<std::string_view, 4> ICONS = {"REWARD_GOLDEN", "REWARD_LAPS", "REWARD_ROSES",
                                                              "REWARD_ADD"};
    static constexpr float FLYING_REWARD_Y_MIN = -400.0f;
    static constexpr float FLYING_REWARD_Y_MAX = 400.0f;
    static constexpr float FLYING_REWARD_SPEED = 7.0f;  // seconds per crossing
    static constexpr float FLYING_REWARD_SIN_AMPLITUDE = 120.0f;
    static constexpr float FLYING_REWARD_SIN_FREQUENCY = 3.0f;  // half-waves per crossing

    void Init();
    engine::Routine WaitForMenuClose();
    void SpawnFlyingReward();
    void OnFlyingRewardClicked(int32_t rewardIndex);

    engine::Ref<FlyingPopup> flyingPopup;
    engine::Ref<MenuGame> menuGame;  // the flirt book and the icons' parent

protected:
    void Update() override;

private:
    engine::RectTransform* GetRect();

    double _timer = COOLDOWN;  // game time of the next gift
    engine::Ref<engine::RectTransform> __rect;  // its width is the width the gifts cross
    bool _isInit = false;
    bool _waiting = false;  // the wait for the book to close runs
};
