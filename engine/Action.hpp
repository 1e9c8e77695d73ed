#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"

namespace engine {

// Who a handler is: a receiving object plus an operation, or a token. Removing "the same handler" matches it.
struct HandlerKey {
    const void* receiver = nullptr;
    const void* operation = nullptr;
    bool operator==(const HandlerKey&) const = default;

    static HandlerKey NewToken();  // a fresh identity for a handler that has no receiving object
};

template <class... Args>
struct Handler {
    HandlerKey key;
    std::function<void(Args...)> function;
};

// A list of handlers with identity: add appends without de-duplication, remove takes the last-added
// occurrence, and an exception from a handler stops the run and reaches the caller. Invoke runs the list as
// it stood when the run began: a handler added during a run waits for the next one, and one removed during a
// run still runs in it. Invoking allocates nothing: the run walks by index up to the count at its start,
// removal during a run leaves a mark, and the outermost run sweeps the marks when it ends.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(const Action& other) { CopyHandlers(other); }  // the handlers, not a run in progress
    Action(Action&& other) noexcept { TakeHandlers(other); }
    Action& operator=(const Action& other) {
        if (this != &other) {
            Clear();
            CopyHandlers(other);
        }
        return *this;
    }
    Action& operator=(Action&& other) noexcept {
        if (this != &other) {
            Clear();
            TakeHandlers(other);
        }
        return *this;
    }
    ~Action() {
        if (_innermost == nullptr) {
            return;
        }
        // destroyed by one of its own handlers: the outermost run keeps the handlers alive until it ends
        Run* outermost = _innermost;
        while (outermost->outer != nullptr) {
            outermost = outermost->outer;
        }
        outermost->adopted = std::move(_entries);
        for (Run* run = _innermost; run != nullptr; run = run->outer) {
            run->entries = &outermost->adopted;
            run->owner = nullptr;
        }
    }

    void Add(Handler<Args...> handler) {
        _entries.push_back(std::make_unique<Entry>(Entry{std::move(handler)}));
        ++_count;
    }
    void Remove(const HandlerKey& key) {
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& entry = *_entries[i];
            if (!entry.removed && entry.handler.key == key) {
                RemoveAt(i);
                return;
            }
        }
    }
    void Remove(const Handler<Args...>& handler) { Remove(handler.key); }
    void Clear() {
        for (size_t i = _entries.size(); i-- > 0;) {
            if (!_entries[i]->removed) {
                RemoveAt(i);
            }
        }
    }
    void Set(Handler<Args...> handler) {  // replaces the whole list with one handler
        Clear();
        Add(std::move(handler));
    }
    void Invoke(Args... args) const {
        Run run(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            // by index on every step: a handler may add to the list, or destroy the action itself
            const Entry& entry = *(*run.entries)[i];
            if (entry.removed && entry.removedInRun < run.stamp) {
                continue;  // removed before this run began
            }
            if (entry.handler.function) {
                entry.handler.function(args...);
            }
        }
    }
    size_t Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    bool Contains(const HandlerKey& key) const {
        for (const auto& entry : _entries) {
            if (!entry->removed && entry->handler.key == key) {
                return true;
            }
        }
        return false;
    }

    Action& operator+=(Handler<Args...> handler) {
        Add(std::move(handler));
        return *this;
    }
    Action& operator-=(const Handler<Args...>& handler) {
        Remove(handler.key);
        return *this;
    }

private:
    // Each handler has its own block, so a handler that is running never moves while the list grows.
    struct Entry {
        Handler<Args...> handler;
        bool removed = false;
        uint64_t removedInRun = 0;  // the latest run begun when it was removed: runs up to it still call it
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // One invoke in progress, on the caller's stack; runs of one action nest.
    struct Run {
        explicit Run(const Action& action)
            : owner(&action), outer(action._innermost), entries(&action._entries), stamp(++action._runs) {
            action._innermost = this;
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run() {
            if (owner == nullptr) {
                return;  // the action is gone; `adopted` frees its handlers with the outermost run
            }
            owner->_innermost = outer;
            if (outer == nullptr) {
                owner->Sweep();
            }
        }
        const Action* owner;
        Run* outer;
        Entries* entries;
        Entries adopted;
        uint64_t stamp;
    };

    void CopyHandlers(const Action& other) {
        for (const auto& entry : other._entries) {
            if (!entry->removed) {
                Add(entry->handler);
            }
        }
    }
    void TakeHandlers(Action& other) noexcept {
        if (other._innermost != nullptr || _innermost != nullptr) {
            CopyHandlers(other);  // a run in progress keeps walking its own list
            other.Clear();
            return;
        }
        for (auto& entry : other._entries) {
            _entries.push_back(std::move(entry));
        }
        _count += other._count;
        other._entries.clear();
        other._count = 0;
    }
    void RemoveAt(size_t i) {
        --_count;
        if (_innermost == nullptr) {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        _entries[i]->removed = true;
        _entries[i]->removedInRun = _runs;
    }
    void Sweep() const {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
    }

    mutable Entries _entries;
    mutable Run* _innermost = nullptr;
    mutable uint64_t _runs = 0;  // runs begun so far
    size_t _count = 0;           // handlers not removed
};

namespace detail {
template <auto Method>
struct MethodIdentity {
    static constexpr char id = 0;
};

template <class M>
struct MethodTraits;
template <class C, class R, class... Args>
struct MethodTraits<R (C::*)(Args...)> {
    using Class = C;
    template <auto Method>
    static Handler<Args...> Make(C* receiver) {
        HandlerKey key{receiver, &MethodIdentity<Method>::id};
        if constexpr (std::is_base_of_v<Object, C>) {
            // a scene object may be destroyed while still subscribed: skip it rather than call into freed memory
            return {key, [ref = Ref<C>(receiver)](Args... args) {
                        if (C* self = ref.Get()) {
                            (self->*Method)(args...);
                        }
                    }};
        } else {
            return {key, [receiver](Args... args) { (receiver->*Method)(args...); }};
        }
    }
};
template <class C, class R, class... Args>
struct MethodTraits<R (C::*)(Args...) const> : MethodTraits<R (C::*)(Args...)> {};
}  // namespace detail

// A handler that calls `Method` on `receiver`: `action.Add(engine::Bind<&MoneyManager::Refresh>(this));`
template <auto Method, class C>
auto Bind(C* receiver) {
    return detail::MethodTraits<decltype(Method)>::template Make<Method>(receiver);
}

// A handler with a fresh token identity; keep the returned handler (or its key) to remove it.
template <class... Args, class F>
Handler<Args...> MakeHandler(F&& function) {
    return {HandlerKey::NewToken(), std::function<void(Args...)>(std::forward<F>(function))};
}

// A handler identified by an explicit receiver and tag, for lambdas that stand for one operation of an object.
template <class... Args, class F>
Handler<Args...> MakeHandler(const void* receiver, const void* tag, F&& function) {
    return {HandlerKey{receiver, tag}, std::function<void(Args...)>(std::forward<F>(function))};
}

}  // namespace engine
