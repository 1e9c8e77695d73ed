#include "studio/ChronoManager.hpp"

#include "engine/Time.hpp"

void ChronoManager::InitTime() { _startTime = engine::Time::realtimeSinceStartup(); }

float ChronoManager::GetChrono() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup() - _startTime);
}

void ChronoManager::SetPlaytime(float playtime) { _startTime -= playtime; }
