#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

// Awake behaviours in run order, walked by index in a phase. A behaviour knows its slot in each list, so
// leaving one costs the same however long it is: the slot reads empty at once and is swept at the next
// phase boundary, where behaviours that joined since the last one are merged in. Each slot also holds whether
// its behaviour is idle and whether its object is active in the hierarchy, so a walk passes idle and inactive
// ones without reading them or their objects.
class BehaviourList {
public:
    enum Kind : uint8_t { All, Updates, LateUpdates, Guis, KIND_COUNT };
    static constexpr uint32_t NO_SLOT = UINT32_MAX;
    struct Slot {
        Behaviour* behaviour;  // null: removed since the last merge
        bool idle;             // the behaviour's own flag, copied where the walk reads it
        bool active;           // its object's active-in-hierarchy, copied at every change
    };

    explicit BehaviourList(Kind kind) : _kind(kind) {}
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    // Execution order, then the object's creation, then the component's.
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);

    void Add(Behaviour& b);     // joins at the next Merge
    void Remove(Behaviour& b);  // at once: its slot reads empty
    void Merge();               // the phase boundary
    size_t Size() const { return _active.size(); }
    Behaviour* At(size_t index) const { return _active[index].behaviour; }  // null: removed since the last merge
    const Slot& SlotAt(size_t index) const { return _active[index]; }
    void RefreshIdle(Behaviour& b);    // at once, inside a walk too
    void RefreshActive(Behaviour& b);  // likewise
    // Every behaviour in the list, in run order, the ones still waiting to join after the rest.
    void CollectWithPending(std::vector<Behaviour*>& out) const;

private:
    static constexpr uint32_t PENDING = 0x80000000u;  // marks a slot that indexes the pending list

    uint32_t& SlotOf(Behaviour& b) const;
    void Renumber();

    Kind _kind;
    bool _dirty = false;
    std::vector<Slot> _active;
    std::vector<Behaviour*> _pending;  // null: removed before it joined
};

}  // namespace engine
