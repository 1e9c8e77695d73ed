#pragma once

namespace engine {

// The engine's graphics quality levels, 0 (no effects) to 3 (everything): they change what is drawn, never
// the rules. One value per run, kept in the engine's state.
class QualitySettings {
public:
    static constexpr int LEVEL_COUNT = 4;

    static int GetQualityLevel();
    static void SetQualityLevel(int level);  // clamped to 0..3
    // Share of a particle effect's puffs drawn at the current level: none at 0, all at 3.
    static float GetParticleShare();
};

}  // namespace engine
