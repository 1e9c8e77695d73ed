#pragma once

#include <array>
#include <cstdint>

#include "engine/Ref.hpp"
#include "engine/spline/SplineFollower.hpp"
#include "framework/BrisqBehaviour.hpp"

class DriverGenerator;
class RoadSpline;

// One heart of the train: carried along the road by its follower, whose trigger group is the heart's level.
class Driver : public BrisqBehaviour {
public:
    static constexpr float BASE_SPEED = 2.5f;  // world units per second at run speed 1
    // run-speed factor while boosting, by "BOOST_LEVEL" (0..10; the last entry is a spare)
    static constexpr std::array<float, 12> RUN_SPEEDS = {2.0f,  2.0f, 2.1f, 2.2f, 2.35f, 2.4f,
                                                         2.45f, 2.5f, 2.6f, 2.7f, 2.8f,  3.0f};

    void Init(RoadSpline& computer, double percent);
    void GenerateRenderer(int32_t driverLevel, bool isGoldRush);
    void Clear();
    void RefreshSpeed();
    void SetRunSpeed(bool mode);
    float GetRunSpeed() const;
    void ClearSpeed();
    void LaunchRush(float value);
    void CancelRush();
    void Resume();
    void SetPercent(double value);  // fires nothing
    double GetPercent() const { return splineFollower.GetPercent(); }
    bool GetIsMoving() const { return _isMoving; }
    void SetIsMoving(bool mode) { _isMoving = mode; }
    float GetModelSize() const { return modelSize; }
    void InitOscilation(float value, float timer);
    float GetOscilationValue() const;
    float GetOscilationTimer() const;
    void SetGoldRush(bool mode);
    void SetRushEffect(bool mode);
    void TogglePause(bool mode);
    void SlowDown();
    float GetSpeed() const { return static_cast<float>(splineFollower.GetSpeed()); }
    float GetRushBoost() const { return _rushBoost; }

    int32_t level = 0;       // 0..34
    float modelSize = 0.5f;  // length along the road, world units
    engine::spline::SplineFollower splineFollower;
    engine::Ref<DriverGenerator> generator;

protected:
    void Update() override;  // the follower moves and fires the spots of this level it passes

private:
    void PlaceOnRoad();

    engine::Ref<RoadSpline> _computer;  // the road the follower runs on; its path and groups live there
    bool _isMoving = false;             // a catch-up routine is moving this heart
    bool _isSlowing = false;
    bool _isPaused = false;
    float _rushBoost = 1.0f;  // catch-up factor, 1 in place
    float _runSpeed = 1.0f;
};
