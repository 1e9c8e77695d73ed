#include "engine/Object.hpp"

#include <limits>

#include "engine/Assert.hpp"

namespace engine {
namespace detail {
std::vector<ObjectSlot> g_objectSlots;
}  // namespace detail

namespace {
uint64_t g_nextSerial = 1;
uint32_t g_firstFreeSlot = 0;  // head of the list of released slots; 0: none
}  // namespace

Object::Object() : _serial(g_nextSerial++) {
    auto& slots = detail::g_objectSlots;
    if (slots.empty()) {
        slots.emplace_back();  // the empty handle's slot
    }
    if (g_firstFreeSlot != 0) {
        _slot = g_firstFreeSlot;
        g_firstFreeSlot = slots[_slot].nextFree;
    } else {
        ENGINE_ASSERT(slots.size() < std::numeric_limits<uint32_t>::max(), "fewer live objects than slot indices");
        _slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    detail::ObjectSlot& slot = slots[_slot];
    slot.object = this;
    slot.nextFree = 0;
    _generation = slot.generation;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (_slot == 0) {
        return;
    }
    detail::ObjectSlot& slot = detail::g_objectSlots[_slot];
    slot.object = nullptr;
    // a slot whose generation would wrap is never handed out again, so an old handle can never match it
    if (++slot.generation != 0) {
        slot.nextFree = g_firstFreeSlot;
        g_firstFreeSlot = _slot;
    }
    _slot = 0;
}

}  // namespace engine
