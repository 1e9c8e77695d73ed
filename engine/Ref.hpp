#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/Assert.hpp"
#include "engine/Object.hpp"

namespace engine {

// Weak handle to a scene object: a slot and its generation, so it reads as empty once the object is
// destroyed and a destroyed object compares equal to none. Holding, copying, comparing, testing and reading
// one never needs T's definition, only making one from a pointer does: scene classes derive from Object
// alone, so an object's address is its Object part's, which the constructor checks.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: `Ref<T> r = nullptr;`
    Ref(T* object) {        // NOLINT: implicit from a pointer, as references are assigned in builders
        if (object != nullptr) {
            const Object* base = object;
            ENGINE_ASSERT(static_cast<const void*>(base) == static_cast<const void*>(object),
                          "a scene class has Object as its only base");
            _slot = base->GetSlot();
            _generation = base->GetGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return static_cast<T*>(static_cast<void*>(detail::ResolveObject(_slot, _generation))); }
    T* operator->() const {
        T* object = Get();
        ENGINE_ASSERT(object != nullptr, "a handle is tested before it is dereferenced");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return detail::ResolveObject(_slot, _generation) != nullptr; }
    void Reset() { *this = Ref(); }
    // The same slot and generation, alive or not: a test that reads nothing but the two handles.
    bool IsSameHandle(const Ref& other) const { return _slot == other._slot && _generation == other._generation; }

    friend bool operator==(const Ref& a, const Ref& b) {
        const bool aliveA = static_cast<bool>(a);
        const bool aliveB = static_cast<bool>(b);
        if (aliveA && aliveB) {
            return a._slot == b._slot;  // two live handles to one slot hold its one generation
        }
        return aliveA == aliveB;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// A handle that also keeps its object's address. Testing it reads only the slot, and `->` hands back the kept
// address, so a loop over many can read their objects while the tests are still on their way (a plain handle
// finds the address in the slot, and the object's reads wait for it). Test it before use.
template <class T>
class DirectRef {
public:
    DirectRef() = default;
    DirectRef(T* object) : _handle(object), _object(object) {}  // NOLINT: implicit from a pointer, as a Ref is
    explicit DirectRef(const Ref<T>& handle) : _handle(handle), _object(handle.Get()) {}
    bool IsMadeFrom(const Ref<T>& handle) const { return _handle.IsSameHandle(handle); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    T* Get() const { return *this ? _object : nullptr; }
    T* operator->() const {
        ENGINE_ASSERT(static_cast<bool>(*this), "a handle is tested before it is dereferenced");
        return _object;
    }
    T& operator*() const { return *operator->(); }

private:
    Ref<T> _handle;
    T* _object = nullptr;
};

}  // namespace engine
