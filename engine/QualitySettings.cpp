/*
 * Keeps the quality level in the current engine's state, so an engine must be current before any
 * call, and turns it into a particle share.
 */
#include "engine/QualitySettings.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"

namespace engine {

int QualitySettings::GetQualityLevel() { return Engine::Current().GetState().qualityLevel; }

void QualitySettings::SetQualityLevel(int level) {
    Engine::Current().GetState().qualityLevel = std::clamp(level, 0, LEVEL_COUNT - 1);
}

float QualitySettings::GetParticleShare() {
    // Indexed directly by the level, so it relies on the setter's clamp.
    static constexpr float SHARES[LEVEL_COUNT] = {0.0f, 0.5f, 0.75f, 1.0f};
    return SHARES[GetQualityLevel()];
}

}  // namespace engine
