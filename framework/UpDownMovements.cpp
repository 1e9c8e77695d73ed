/*
 * Writes a sine of the running clock plus a fixed phase into the local height each frame. x and z
 * are rewritten with their starting values, so other moves of the object do not last.
 */
#include "framework/UpDownMovements.hpp"

#include <cmath>

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

void UpDownMovements::Init(float offsetValue, float timer) {
    offset = offsetValue;
    oscillationTimer = timer;
}

void UpDownMovements::Start() {
    startPos = GetTransform().GetLocalPosition();
}

void UpDownMovements::Update() {
    oscillationTimer += engine::Time::deltaTime() * speed;
    GetTransform().SetLocalPosition(
        {startPos.x, startPos.y + amplitude * std::sin(oscillationTimer + offset), startPos.z});
}
