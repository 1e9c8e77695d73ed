#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Assert.hpp"

namespace engine {

class Behaviour;
struct RoutineTask;
struct WaitUntil;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, Child };

// Something a routine can wait on for a value, `auto reply = co_await request;`: tested once per frame
// from the next frame on, like WaitUntil; the routine goes on with TakeResult(). It must outlive the wait:
// a local of the routine, or a temporary of the co_await expression.
template <class A>
concept PolledResult = requires(A& a) {
    { a.IsDone() } -> std::convertible_to<bool>;
    a.TakeResult();
};

// A wait condition captures only handles and plain values (Refs, pointers, numbers): GCC 12 copies a
// lambda written inside a co_await expression bit for bit and destroys both copies, which only such
// captures survive. A condition that needs more state reads it through a handle to its owner.
template <class F>
concept WaitCondition = std::is_invocable_r_v<bool, F&> && std::is_trivially_copyable_v<F>;

namespace detail {

// What every routine frame shares: what it waits for, the task it runs in and who awaits it.
struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> self;
    RoutinePromise* parent = nullptr;  // the routine that awaits this one, if nested
    WaitKind wait = WaitKind::None;
    double until = 0.0;     // game or real time at which a timed wait ends
    int64_t waitFrame = 0;  // the frame in which the wait began; it ends in a later frame
    std::function<bool()> condition;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        RoutinePromise& done;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception();

    // Every co_await of a routine passes here. A condition moves into this frame before the wait begins,
    // so nothing of the awaited expression is needed once the routine sleeps.
    template <class A>
    decltype(auto) await_transform(A&& awaitable);
};

void BeginWait(RoutinePromise& promise, WaitKind kind, double seconds);
std::coroutine_handle<> BeginChild(RoutinePromise& child, RoutinePromise& awaiting);

template <class P>
P& PromiseOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<RoutinePromise, P>, "only a routine waits this way");
    return h.promise();
}

// Awaiting another routine runs it nested; the awaiting routine goes on when it ends, with its value.
template <class P>
struct ChildAwaiter {
    std::coroutine_handle<P> child;
    ChildAwaiter(std::coroutine_handle<P> c) : child(c) {}  // NOLINT: from the child's operator co_await
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ~ChildAwaiter() {
        if (child) {
            child.destroy();
        }
    }
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class Q>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Q> awaiting) noexcept {
        return BeginChild(child.promise(), PromiseOf(awaiting));
    }
    auto await_resume() {
        if constexpr (requires { child.promise().result; }) {
            ENGINE_ASSERT(child && child.promise().result.has_value(), "a value routine ended with its value");
            return std::move(*child.promise().result);
        }
    }
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        BeginWait(PromiseOf(h), kind, seconds);
    }
    void await_resume() const noexcept {}
};

template <class A>
struct ResultAwaiter {
    A* source;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        RoutinePromise& promise = PromiseOf(h);
        promise.condition = [source = source] { return static_cast<bool>(source->IsDone()); };
        BeginWait(promise, WaitKind::Condition, 0.0);
    }
    decltype(auto) await_resume() const { return source->TakeResult(); }
};

// Routine and Task<T> frames: one owned coroutine handle, moved, never copied.
template <class P>
class OwnedFrame {
public:
    using Handle = std::coroutine_handle<P>;
    OwnedFrame() = default;
    explicit OwnedFrame(Handle handle) : _handle(handle) {}
    OwnedFrame(OwnedFrame&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    OwnedFrame& operator=(OwnedFrame&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    OwnedFrame(const OwnedFrame&) = delete;
    OwnedFrame& operator=(const OwnedFrame&) = delete;
    ~OwnedFrame() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

}  // namespace detail

// A frame-stepped routine: a C++20 coroutine owned by a behaviour.
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.5f}; ... }
//   StartRoutine(Blink());
// The body runs synchronously up to its first wait; the owner's deactivation or destruction stops it.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::RoutinePromise {
        Routine get_return_object() {
            const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            self = handle;
            return Routine(handle);
        }
        void return_void() {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    bool IsValid() const { return _frame.IsValid(); }
    Handle Release() { return _frame.Release(); }
    detail::ChildAwaiter<promise_type> operator co_await() && { return {Release()}; }

private:
    explicit Routine(Handle handle) : _frame(handle) {}
    detail::OwnedFrame<promise_type> _frame;
};

// A routine that ends with a value, awaited by another: `const int picked = co_await PickCard();`.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::RoutinePromise {
        std::optional<T> result;
        Task get_return_object() {
            const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            self = handle;
            return Task(handle);
        }
        void return_value(T value) { result.emplace(std::move(value)); }
    };

    Task() = default;
    detail::ChildAwaiter<promise_type> operator co_await() && { return {_frame.Release()}; }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _frame(handle) {}
    detail::OwnedFrame<promise_type> _frame;
};

// Identifies a started routine, to stop it.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {};

// Game time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Real time: runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// Tested once per frame, from the next frame on.
struct WaitUntil {
    template <WaitCondition F>
    explicit WaitUntil(F c) : condition(c) {}
    std::function<bool()> condition;
};

template <class A>
decltype(auto) detail::RoutinePromise::await_transform(A&& awaitable) {
    using Kind = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Kind, NextFrame>) {
        return WaitAwaiter{WaitKind::NextFrame};
    } else if constexpr (std::is_same_v<Kind, WaitForSeconds>) {
        return WaitAwaiter{WaitKind::GameSeconds, awaitable.seconds};
    } else if constexpr (std::is_same_v<Kind, WaitForSecondsRealtime>) {
        return WaitAwaiter{WaitKind::RealSeconds, awaitable.seconds};
    } else if constexpr (std::is_same_v<Kind, WaitUntil>) {
        condition = std::move(awaitable.condition);
        return WaitAwaiter{WaitKind::Condition};
    } else if constexpr (PolledResult<Kind>) {
        return ResultAwaiter<Kind>{&awaitable};
    } else {
        return std::forward<A>(awaitable);  // another routine: its own operator co_await
    }
}

}  // namespace engine
