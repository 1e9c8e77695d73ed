#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

// Bobs its object up and down around the height it had on its first frame.
class UpDownMovements : public engine::Behaviour {
public:
    void Init(float offset, float timer);  // phase and clock, so neighbours bob out of step
    float GetOffset() const { return offset; }
    float GetTimer() const { return oscillationTimer; }

    float amplitude = 0.5f;  // world units above and below the start height
    float speed = 2.0f;      // radians of phase per game second
    float offset = 0.0f;     // radians
    float oscillationTimer = 0.0f;
    engine::Vec3 startPos;

protected:
    void Start() override;
    void Update() override;
};
