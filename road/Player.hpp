#pragma once

#include "framework/BrisqBehaviour.hpp"

// Touch input and the player's profile.
class Player : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -2; }

    int _mode = 0;
    bool isHolding = false;
    bool canTouch = true;
    float _prevPinchDist = 0.0f;

protected:
    void OnCreate() override { player(this); }
};
