#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine::camera {

// A virtual camera's shake: a smooth wobble of its position, as strong as `amplitudeGain`.
class CameraNoise : public Component {
public:
    static constexpr float UNITS_PER_AMPLITUDE = 0.1f;  // world units of wobble at gain 1

    Vec3 Offset(double timeSeconds) const;  // the wobble at that moment of game time

    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;  // wobbles per second, roughly
};

}  // namespace engine::camera
