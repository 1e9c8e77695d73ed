/*
 * Keeps behaviours of one kind in execution order while letting them join and leave at any time.
 * Newcomers wait in a pending list and leavers only blank their entry; Merge later drops the
 * blanks, sorts the newcomers in and renumbers. Each behaviour stores its own slot, so removal and
 * flag updates need no search.
 */
#include "engine/BehaviourList.hpp"

#include <algorithm>

#include "engine/Assert.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"

namespace engine {

// The component serial breaks the last tie, so components of one object keep a fixed order.
bool BehaviourList::RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->_order != b->_order) {
        return a->_order < b->_order;
    }
    const uint64_t objectA = a->GetGameObject().GetSerial();
    const uint64_t objectB = b->GetGameObject().GetSerial();
    return objectA != objectB ? objectA < objectB : a->GetSerial() < b->GetSerial();
}

uint32_t& BehaviourList::SlotOf(Behaviour& b) const { return b._listSlots[_kind]; }

void BehaviourList::Add(Behaviour& b) {
    uint32_t& slot = SlotOf(b);
    ENGINE_ASSERT(slot == NO_SLOT, "a behaviour joins a list once");
    ENGINE_ASSERT(_pending.size() < PENDING, "pending behaviours fit a slot number");
    // The PENDING bit tells which list the slot points into, and the remaining bits are the index
    // there.
    slot = PENDING | static_cast<uint32_t>(_pending.size());
    _pending.push_back(&b);
}

void BehaviourList::Remove(Behaviour& b) {
    uint32_t& slot = SlotOf(b);
    if (slot == NO_SLOT) {
        return;
    }
    if ((slot & PENDING) != 0) {
        // Blanked rather than erased, because erasing would shift the entries behind it and make
        // their stored slots wrong.
        _pending[slot & ~PENDING] = nullptr;
    } else {
        _active[slot].behaviour = nullptr;
        _dirty = true;
    }
    slot = NO_SLOT;
}

void BehaviourList::RefreshIdle(Behaviour& b) {
    // A pending behaviour is skipped: Merge copies its current flags when it joins the active
    // list.
    const uint32_t slot = SlotOf(b);
    if (slot != NO_SLOT && (slot & PENDING) == 0) {
        _active[slot].idle = b._idle;
    }
}

void BehaviourList::RefreshActive(Behaviour& b) {
    const uint32_t slot = SlotOf(b);
    if (slot != NO_SLOT && (slot & PENDING) == 0) {
        _active[slot].active = b.GetGameObject().IsActiveInHierarchy();
    }
}

void BehaviourList::Merge() {
    if (_dirty) {
        // From here the stored slots are out of date until Renumber runs, which both paths below
        // reach.
        std::erase_if(_active, [](const Slot& s) { return s.behaviour == nullptr; });
        _dirty = false;
        if (_pending.empty()) {
            Renumber();
            return;
        }
    }
    if (_pending.empty()) {
        return;
    }
    // The blanks must go before the sort, since RunsBefore dereferences both pointers.
    std::erase(_pending, nullptr);
    std::sort(_pending.begin(), _pending.end(), RunsBefore);
    const auto middle = static_cast<std::ptrdiff_t>(_active.size());
    for (Behaviour* b : _pending) {
        _active.push_back({b, b->_idle, b->GetGameObject().IsActiveInHierarchy()});
    }
    _pending.clear();
    // Both halves are already sorted, so one merge is enough: orders 0 and 5 joined by 3 give 0,
    // 3, 5.
    std::inplace_merge(_active.begin(), _active.begin() + middle, _active.end(),
                       [](const Slot& a, const Slot& b) { return RunsBefore(a.behaviour, b.behaviour); });
    Renumber();
}

void BehaviourList::Renumber() {
    ENGINE_ASSERT(_active.size() < PENDING, "behaviours fit a slot number");
    for (size_t i = 0; i < _active.size(); ++i) {
        SlotOf(*_active[i].behaviour) = static_cast<uint32_t>(i);
    }
}

// Pending behaviours are sorted among themselves and follow all the active ones, even where their
// order number is lower.
void BehaviourList::CollectWithPending(std::vector<Behaviour*>& out) const {
    for (const Slot& s : _active) {
        if (s.behaviour != nullptr) {
            out.push_back(s.behaviour);
        }
    }
    const auto joined = static_cast<std::ptrdiff_t>(out.size());
    for (Behaviour* b : _pending) {
        if (b != nullptr) {
            out.push_back(b);
        }
    }
    std::sort(out.begin() + joined, out.end(), RunsBefore);
}

}  // namespace engine
