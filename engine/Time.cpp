/*
 * Answers time queries from the current engine's TimeState, or from a default one when there is no
 * engine.
 */
#include "engine/Time.hpp"

#include "engine/Engine.hpp"

namespace engine {
namespace {
const Engine::TimeState& State() {
    // Static, so the returned reference outlives the call.
    static const Engine::TimeState none;
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? const_cast<Engine*>(engine)->GetTime() : none;
}
}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (Engine* engine = Engine::TryCurrent()) {
        // A negative scale becomes 0.
        engine->GetTime().timeScale = scale < 0.0f ? 0.0f : scale;
    }
}
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() {
    Engine* engine = Engine::TryCurrent();
    // Moves on within a frame: a clock at 12.5 with a start of 10 gives 2.5.
    return engine != nullptr ? engine->GetClock().NowSeconds() - engine->GetTime().startSeconds : 0.0;
}
int64_t Time::frameCount() { return State().frameCount; }

}  // namespace engine
