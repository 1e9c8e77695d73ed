#pragma once

#include "framework/BrisqBehaviour.hpp"

// The visit clock, in real time from application start; the time scale does not move it.
class ChronoManager : public BrisqBehaviour {
public:
    void InitTime();                     // starts the clock now
    float GetChrono() const;             // seconds since the start
    void SetPlaytime(float playtime);    // moves the start back, so the clock reads `playtime` more

private:
    double _startTime = 0.0;  // seconds on the engine's real-time clock
};
