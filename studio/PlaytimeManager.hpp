#pragma once

#include "framework/BrisqBehaviour.hpp"

// Play-time clocks.
class PlaytimeManager : public BrisqBehaviour {
public:
    float GetTotalPlaytime() const;
};
