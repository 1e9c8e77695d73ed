#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineTask;

// A frame-stepped routine: a C++20 coroutine owned by a behaviour.
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.5f}; ... }
//   StartRoutine(Blink());
// The body runs synchronously up to its first wait; the owner's deactivation or destruction stops it.
class [[nodiscard]] Routine {
public:
    enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, Child };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;  // the routine that awaits this one, if nested
        WaitKind wait = WaitKind::None;
        double until = 0.0;           // game or real time at which a timed wait ends
        int64_t waitFrame = 0;        // the frame in which the wait began; it ends in a later frame
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting another routine runs it nested; the awaiting routine goes on when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() noexcept;
        ~ChildAwaiter() {
            if (child) {
                child.destroy();
            }
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

// Identifies a started routine, to stop it.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void BeginWait(Routine::Handle h, Routine::WaitKind kind, double seconds, std::function<bool()> condition);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, Routine::WaitKind::NextFrame, 0.0, {}); }
    void await_resume() const noexcept {}
};

// Game time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, Routine::WaitKind::GameSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Real time: runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, Routine::WaitKind::RealSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Tested once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, Routine::WaitKind::Condition, 0.0, std::move(condition)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
