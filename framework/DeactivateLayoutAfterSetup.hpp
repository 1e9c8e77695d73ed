#pragma once

#include "framework/BrisqBehaviour.hpp"

// The one-time layout pass of the game screen.
class DeactivateLayoutAfterSetup : public BrisqBehaviour {
public:
    void Launch();
};
