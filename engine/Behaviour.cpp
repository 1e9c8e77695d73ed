/*
 * Holds a behaviour's own flags and passes changes and routine calls on to the engine. A flag is
 * stored before the engine is told, so the engine already sees the new value, and setting the same
 * value again tells it nothing.
 */
#include "engine/Behaviour.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (Engine* engine = Engine::TryCurrent()) {
        engine->OnEnabledChanged(*this);
    }
}

void Behaviour::SetIdle(bool idle) {
    if (_idle == idle) {
        return;
    }
    _idle = idle;
    if (Engine* engine = Engine::TryCurrent()) {
        engine->OnIdleChanged(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const { return _enabled && GetGameObject().IsActiveInHierarchy(); }

// Starting goes through Engine::Current, while the stops use TryCurrent and do nothing without an
// engine.
RoutineHandle Behaviour::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->StopRoutine(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->StopRoutinesOf(*this);
    }
}

}  // namespace engine
