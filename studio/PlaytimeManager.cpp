#include "studio/PlaytimeManager.hpp"

#include "engine/Time.hpp"

float PlaytimeManager::GetTotalPlaytime() const { return static_cast<float>(engine::Time::unscaledTime()); }
