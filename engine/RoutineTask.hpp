#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;

// A started routine: its outermost coroutine (which owns any nested ones) and the innermost one waiting.
struct RoutineTask {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // identity of the owner, valid even after it is gone
    Routine::Handle root;
    Routine::Handle current;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine
