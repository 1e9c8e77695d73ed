#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

namespace detail {
// One slot per live object; a slot's generation moves on when its object is destroyed, so every handle to
// it reads empty from then on. Slot 0 is never used: it is the empty handle.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};
// Process-wide: objects are built before and outside any engine (detached trees, tests).
extern std::vector<ObjectSlot> g_objectSlots;

inline Object* ResolveObject(uint32_t index, uint32_t generation) {
    if (index >= g_objectSlots.size()) {
        return nullptr;
    }
    const ObjectSlot& slot = g_objectSlots[index];
    return slot.generation == generation ? slot.object : nullptr;
}
}  // namespace detail

// Base of everything that lives in the scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const = 0;
    bool IsAlive() const { return _slot != 0; }
    uint64_t GetSerial() const { return _serial; }  // creation order, unique for the process
    uint32_t GetSlot() const { return _slot; }              // 0 once destroyed
    uint32_t GetGeneration() const { return _generation; }

protected:
    void MarkDestroyed();  // every handle reads empty from now on

private:
    friend class Engine;
    uint64_t _serial;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
