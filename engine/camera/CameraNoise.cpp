#include "engine/camera/CameraNoise.hpp"

#include <cmath>

namespace engine::camera {

Vec3 CameraNoise::Offset(double timeSeconds) const {
    if (amplitudeGain == 0.0f) {
        return {};
    }
    // three sines of unrelated rates per axis read as a shake rather than a swing
    const double t = timeSeconds * static_cast<double>(frequencyGain) * 2.0 * static_cast<double>(PI);
    const auto wave = [t](double a, double b, double c) {
        return static_cast<float>((std::sin(t * a) + std::sin(t * b + 1.3) + std::sin(t * c + 2.9)) / 3.0);
    };
    const float scale = amplitudeGain * UNITS_PER_AMPLITUDE;
    return Vec3{wave(1.0, 1.73, 2.41), wave(1.19, 1.91, 2.83), wave(0.87, 1.57, 2.27)} * scale;
}

}  // namespace engine::camera
