#include "engine/Routine.hpp"

#include <exception>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/RoutineTask.hpp"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
    promise_type& promise = done.promise();
    RoutineTask* task = promise.task;
    if (promise.parent && task != nullptr && !task->stopped) {
        task->current = promise.parent;
        return promise.parent;  // the awaiting routine goes on in the same step
    }
    if (task != nullptr && !promise.parent) {
        task->finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    const char* owner = "?";
    if (task != nullptr && task->owner) {
        owner = task->owner->GetName().c_str();
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine of '{}' failed: {}", owner, e.what());
    } catch (...) {
        Log::Error("Routine of '{}' failed", owner);
    }
    if (task != nullptr) {
        task->stopped = true;
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle awaiting) noexcept {
    RoutineTask* task = awaiting.promise().task;
    if (task != nullptr && task->stopped) {
        return std::noop_coroutine();  // stopped during this step: nothing more of it runs
    }
    child.promise().task = task;
    child.promise().parent = awaiting;
    if (task != nullptr) {
        task->current = child;
    }
    return child;  // the nested routine runs at once, up to its first wait
}

void Routine::ChildAwaiter::await_resume() noexcept {}

namespace detail {

void BeginWait(Routine::Handle h, Routine::WaitKind kind, double seconds, std::function<bool()> condition) {
    Routine::promise_type& promise = h.promise();
    const Engine::TimeState& time = Engine::Current().GetTime();
    promise.wait = kind;
    promise.waitFrame = time.frameCount;
    promise.until = (kind == Routine::WaitKind::RealSeconds ? time.unscaledTime : time.time) + seconds;
    promise.condition = std::move(condition);
    if (promise.task != nullptr) {
        promise.task->current = h;
    }
}

}  // namespace detail
}  // namespace engine
