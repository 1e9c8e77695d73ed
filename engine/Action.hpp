#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
// occurrence, invoke runs a snapshot front to back, and an exception from a handler stops the run and
// reaches the caller.
template <class... Args>
class Action {
public:
    void Add(Handler<Args...> handler) { _handlers.push_back(std::move(handler)); }
    void Remove(const HandlerKey& key) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->key == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    void Remove(const Handler<Args...>& handler) { Remove(handler.key); }
    void Clear() { _handlers.clear(); }
    void Set(Handler<Args...> handler) {  // replaces the whole list with one handler
        _handlers.clear();
        _handlers.push_back(std::move(handler));
    }
    void Invoke(Args... args) const {
        const std::vector<Handler<Args...>> snapshot = _handlers;
        for (const Handler<Args...>& handler : snapshot) {
            if (handler.function) {
                handler.function(args...);
            }
        }
    }
    size_t Count() const { return _handlers.size(); }
    bool IsEmpty() const { return _handlers.empty(); }
    bool Contains(const HandlerKey& key) const {
        for (const auto& h : _handlers) {
            if (h.key == key) {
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
    std::vector<Handler<Args...>> _handlers;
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
