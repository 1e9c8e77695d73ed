#pragma once

#include "framework/BrisqBehaviour.hpp"

// The animators to enable at start.
class AnimationSetup : public BrisqBehaviour {
public:
    void Init();
};
