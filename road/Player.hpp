#pragma once

#include "engine/Action.hpp"
#include "engine/Math.hpp"
#include "framework/BrisqBehaviour.hpp"

// Turns the fingers on the road into the game's two gestures: a still press held for a moment boosts the
// hearts (reported on `onHoldChange`), and for players in the "camera-pan" sample a drag pans the camera and a
// pinch zooms it. Others keep the older hold: any press off the interface boosts at once, without pan or pinch.
class Player : public BrisqBehaviour {
public:
    enum class TouchMode { None = 0, Pending = 1, Boosting = 2, Panning = 3 };

    static constexpr float TAP_MOVE_THRESHOLD_DP = 16.0f;  // a touch moving further is a pan
    static constexpr float HOLD_CHARGE_TIME = 0.15f;       // game seconds a still touch needs to become a hold
    static constexpr float SCROLL_ZOOM_SENSITIVITY = 1.0f;  // zoom step of the T and G keys, per frame
    static constexpr float DENSITY_BASE_DPI = 160.0f;       // the density at which a dp is a pixel

    int GetExecutionOrder() const override { return -2; }

    // A new map: the touch starts over; a hold in progress is dropped without a false event.
    void Reset();
    void SetHolding(bool value);  // raises `onHoldChange` only on a change
    TouchMode GetMode() const { return _mode; }
    bool UsesCameraPan() const { return _useNewCameraPan; }

    static bool IsPointerOverUI(engine::Vec2 position);
    static float TapMoveThresholdPixels();

    bool isHolding = false;
    bool canTouch = false;  // set by the first map build
    engine::Action<bool> onHoldChange;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void KeyZoom();
    void TouchGestures();
    void LegacyHold();
    void Pinch();
    void EndTouch();

    bool _useNewCameraPan = false;
    TouchMode _mode = TouchMode::None;
    engine::Vec2 _startPos;
    double _startTime = 0.0;
    engine::Vec2 _lastPos;
    float _prevPinchDist = 0.0f;
};
