#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
class DriverManager;

// The boost of one map: while the player holds the road the hearts run boosted and the fuel gauge empties;
// idle, it refills (after a short delay once it ran empty) and fades out when full. Rewards grant an
// unlimited boost for some seconds and the gold rush; both carry over to the next map and the next launch.
class BoostManager : public BrisqBehaviour {
public:
    static constexpr float MAX_FUEL = 9.0f;
    static constexpr std::array<float, 11> CONSUME_SPEED = {5.0f, 5.0f,  4.75f, 4.5f,  4.0f, 3.5f,
                                                            3.0f, 2.75f, 2.75f, 2.5f, 2.25f};
    static constexpr std::array<float, 11> RECHARGE_SPEED = {1.85f, 2.0f,  2.15f, 2.35f, 2.35f, 2.75f,
                                                             3.0f,  3.25f, 3.5f,  4.0f,  4.0f};
    static constexpr float DELAY_BEFORE_RECHARGE = 0.45f;  // after the gauge ran empty
    static constexpr float DELAY_BEFORE_HIDDING = 2.0f;    // of full gauge before it fades
    static constexpr float ALPHA_STEP = 0.01f;             // per frame while it fades
    static constexpr int32_t BOOST_BAR_GROWTH_SIZE_STEP = 7;
    static constexpr float BOOST_BAR_BASE_WIDTH = 150.0f;

    void SetRunning(bool holding);  // the hold handler
    void EnableUnlimitedBoostFor(float seconds);
    void SetGoldRush(float seconds);
    bool GetRunning() const { return _running; }
    void SaveRemainingBoost();  // "onMapClear", pause and quit
    void LoadBoost();
    void Refresh();  // "onUpgradeBoost"
    void ClearSubscriptions();  // "onMapChange"

    float GetFuel() const { return _runningFuel; }
    float GetGoldRushFuel() const { return _goldRushFuel; }
    bool IsInGoldRush() const { return _isInGoldRush; }
    float GetUnlimitedRemaining() const;

    engine::Ref<DriverManager> driverManager;
    engine::Ref<engine::Image> boostFillBar;     // the game screen's; wired where the map is built
    engine::Ref<engine::Image> goldRushFillBar;
    engine::Ref<engine::CanvasGroup> boostImage;  // shows or hides the whole gauge

protected:
    void Start() override;
    void Update() override;
    void OnQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetRunningState(bool value);  // only with a heart on the road does the boost start
    void LaunchUnlimitedBoostEffect();
    void DrainGoldRush(float deltaTime);
    void ShowGoldBar();
    void HideWhenFull(float deltaTime);
    void SetGaugeAlpha(float alpha);

    float _runningFuel = MAX_FUEL;
    float _consumeSpeed = CONSUME_SPEED[0];
    float _rechargeSpeed = RECHARGE_SPEED[0];
    double _delayForCharge = 0.0;  // game time
    float _delayForHidding = 0.0f;
    double _infiniteTimer = 0.0;  // game time the unlimited boost ends; 0 is none
    bool _isInfinite = false;
    float _goldRushFuel = 0.0f;
    float _maxGolden = 0.0f;
    bool _isInGoldRush = false;
    bool _running = false;
};
