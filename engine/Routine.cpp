/*
 * Passes control between the nested coroutines of one started routine and notes what the innermost
 * one waits for. BeginChild enters an awaited routine, BeginWait records a wait in the frame that
 * sleeps, and the final awaiter returns to the parent. All of them keep the task's `current` on
 * the innermost frame.
 */
#include "engine/Routine.hpp"

#include <exception>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/RoutineTask.hpp"

namespace engine {

bool RoutineTask::Move(RoutineState to) {
    bool allowed = false;
    switch (to) {
        case RoutineState::Waiting:
        case RoutineState::Finished: allowed = state == RoutineState::Running; break;
        case RoutineState::Running: allowed = state == RoutineState::Waiting; break;
        case RoutineState::Stopped: allowed = !IsEnded(); break;
    }
    if (allowed) {
        state = to;
    }
    return allowed;
}

namespace detail {

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineTask* task = done.task;
    // An exception has already moved the task to Stopped by now, so a failed nested routine never
    // resumes its parent, which would look for a result that was not set.
    if (done.parent != nullptr && task != nullptr && task->state != RoutineState::Stopped) {
        task->current = done.parent;
        return done.parent->self;  // the awaiting routine goes on in the same step
    }
    // Only the outermost frame finishes the task.
    if (task != nullptr && done.parent == nullptr) {
        task->Move(RoutineState::Finished);
    }
    return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() {
    const char* owner = "?";
    if (task != nullptr && task->owner) {
        owner = task->owner->GetName().c_str();
    }
    try {
        // Rethrown just to sort it by type for the log line.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine of '{}' failed: {}", owner, e.what());
    } catch (...) {
        Log::Error("Routine of '{}' failed", owner);
    }
    if (task != nullptr) {
        task->Move(RoutineState::Stopped);
    }
}

std::coroutine_handle<> BeginChild(RoutinePromise& child, RoutinePromise& awaiting) {
    RoutineTask* task = awaiting.task;
    if (task != nullptr && task->state == RoutineState::Stopped) {
        return std::noop_coroutine();  // stopped during this step: nothing more of it runs
    }
    child.task = task;
    child.parent = &awaiting;
    if (task != nullptr) {
        task->current = &child;
    }
    return child.self;  // the nested routine runs at once, up to its first wait
}

void BeginWait(RoutinePromise& promise, WaitKind kind, double seconds) {
    const Engine::TimeState& time = Engine::Current().GetTime();
    promise.wait = kind;
    promise.waitFrame = time.frameCount;
    promise.until = (kind == WaitKind::RealSeconds ? time.unscaledTime : time.time) + seconds;
    // A condition was stored in the promise before this call, so it must survive here; other kinds
    // drop what an earlier wait left.
    if (kind != WaitKind::Condition) {
        promise.condition = nullptr;
    }
    if (promise.task != nullptr) {
        promise.task->current = &promise;
    }
}

}  // namespace detail
}  // namespace engine
