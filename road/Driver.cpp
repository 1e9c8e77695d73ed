/*
 * Moves one heart along the road and keeps its transform on the path. Init ties it to a road,
 * GenerateRenderer gives it a level, and Update then advances the follower by the frame's time and
 * places the object. Slowing, run speed, rush and pause are kept as separate state, and
 * RefreshSpeed combines them, so a change to one leaves the others intact. The look, the bobbing
 * and the rush effects are passed on to the generator when there is one.
 */
#include "road/Driver.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "framework/DataManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/UpDownMovements.hpp"
#include "road/DriverGenerator.hpp"
#include "road/RoadSpline.hpp"

void Driver::Init(RoadSpline& computer, double percent) {
    _isMoving = false;
    _isSlowing = false;
    _rushBoost = 1.0f;
    RefreshSpeed();
    _computer = &computer;
    splineFollower.SetPath(&computer.path);
    splineFollower.SetTriggerGroups(&computer.triggerGroups);
    splineFollower.SetSpeed(BASE_SPEED);
    // Comes last because placing the heart needs both the follower's path and _computer; without
    // _computer, PlaceOnRoad does nothing.
    SetPercent(percent);
}

void Driver::GenerateRenderer(int32_t driverLevel, bool isGoldRush) {
    // Picks which triggers this heart sets off: CheckpointManager adds one per level at each spot,
    // so the group decides the level that a crossing reports.
    splineFollower.SetTriggerGroup(driverLevel);
    level = driverLevel;
    if (generator) {
        generator->CreateDriver(driverLevel, isGoldRush);
    }
}

void Driver::Clear() {
    if (generator) {
        generator->StopGoldRush();
    }
    GetGameObject().SetActive(false);
    engine::Transform* trash = system() != nullptr ? system()->trash.Get() : nullptr;
    GetGameObject().SetParent(trash != nullptr ? &trash->GetGameObject() : nullptr);
}

void Driver::RefreshSpeed() {
    // Pause wins over the other factors but does not erase them, so unpausing returns to whatever
    // they give by then.
    if (_isPaused) {
        splineFollower.SetSpeed(0.0);
        return;
    }
    const float slowing = _isSlowing ? 0.5f : 1.0f;
    // While slowing, with a run speed of 1 and a rush of 3, the heart goes at 0.5 * 1 * 3 = 1.5
    // times BASE_SPEED.
    splineFollower.SetSpeed(slowing * BASE_SPEED * _runSpeed * _rushBoost);
}

void Driver::SetRunSpeed(bool mode) {
    // The boost level is read here and kept as a factor, so a later change in the store counts
    // only after another call with true.
    _runSpeed = mode ? GetRunSpeed() : 1.0f;
    RefreshSpeed();
    if (generator) {
        generator->RefreshSpeed(mode);
    }
}

float Driver::GetRunSpeed() const {
    // the boost level is stored data: keep it inside the table
    const int32_t boostLevel = dataManager()->GetInt(keys::BOOST_LEVEL, 0);
    const int32_t index = std::clamp(boostLevel, 0, static_cast<int32_t>(RUN_SPEEDS.size()) - 1);
    return RUN_SPEEDS[static_cast<size_t>(index)];
}

// Drops slowing and rush but keeps the run speed and the pause.
void Driver::ClearSpeed() {
    _isMoving = false;
    _isSlowing = false;
    _rushBoost = 1.0f;
    RefreshSpeed();
}

// Replaces the current boost instead of multiplying it, which is why CancelRush can simply pass 1.
void Driver::LaunchRush(float value) {
    _rushBoost = value;
    RefreshSpeed();
}

void Driver::CancelRush() {
    LaunchRush(1.0f);
}

// Undoes SlowDown only; a paused heart stays still until TogglePause(false).
void Driver::Resume() {
    _isSlowing = false;
    RefreshSpeed();
}

void Driver::SetPercent(double value) {
    splineFollower.SetPercent(value);
    PlaceOnRoad();
}

void Driver::InitOscilation(float value, float timer) {
    if (UpDownMovements* bobbing = generator ? generator->GetOscilator() : nullptr) {
        bobbing->Init(value, timer);
    }
}

float Driver::GetOscilationValue() const {
    const UpDownMovements* bobbing = generator ? generator->GetOscilator() : nullptr;
    return bobbing != nullptr ? bobbing->offset : 0.0f;
}

float Driver::GetOscilationTimer() const {
    const UpDownMovements* bobbing = generator ? generator->GetOscilator() : nullptr;
    return bobbing != nullptr ? bobbing->oscillationTimer : 0.0f;
}

void Driver::SetGoldRush(bool mode) {
    if (generator) {
        generator->SetGoldRush(mode);
    }
}

void Driver::SetRushEffect(bool mode) {
    if (generator) {
        generator->SetRushEffect(mode);
    }
}

// Sets the pause to the given mode rather than flipping it, so repeating a call changes nothing.
void Driver::TogglePause(bool mode) {
    _isPaused = mode;
    RefreshSpeed();
}

void Driver::SlowDown() {
    _isSlowing = true;
    RefreshSpeed();
}

void Driver::Update() {
    if (!_computer) {
        // the road went with its map: never step on a path that no longer exists
        splineFollower.SetPath(nullptr);
        splineFollower.SetTriggerGroups(nullptr);
        return;
    }
    splineFollower.Move(engine::Time::deltaTime());
    PlaceOnRoad();
}

// Uses the road's own up, so a heart tilts with a banked road, unlike the flirt spots, which are
// turned with world up.
void Driver::PlaceOnRoad() {
    if (!_computer) {
        return;
    }
    const engine::spline::SplinePlacement placement = splineFollower.Place();
    GetTransform().SetPositionAndRotation(placement.position,
                                          engine::Quat::LookRotation(placement.forward, placement.up));
}
