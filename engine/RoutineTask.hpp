#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;

// A started routine: its outermost coroutine (which owns any nested ones) and the innermost one waiting.
struct RoutineTask {
    static constexpr size_t NOT_LISTED = SIZE_MAX;

    uint64_t id = 0;
    Ref<Behaviour> owner;
    size_t ownerIndex = NOT_LISTED;  // in the owner's list of routines
    Routine::Handle root;
    Routine::Handle current;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine
