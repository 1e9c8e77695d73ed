#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.hpp"

namespace engine {

// Weak handle to a scene object: reads as empty once the object is destroyed, so a destroyed object
// compares equal to none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: `Ref<T> r = nullptr;`
    Ref(T* object) {        // NOLINT: implicit from a pointer, as references are assigned in builders
        if (object != nullptr) {
            _object = object;
            _life = static_cast<const Object*>(object)->GetLife();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* _object = nullptr;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
