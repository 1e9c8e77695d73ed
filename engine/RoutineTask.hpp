#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;

enum class RoutineState { Waiting, Running, Finished, Stopped };

// A started routine: its outermost coroutine (which owns any nested ones) and the innermost one waiting.
struct RoutineTask {
    static constexpr size_t NOT_LISTED = SIZE_MAX;

    uint64_t id = 0;
    Ref<Behaviour> owner;
    size_t ownerIndex = NOT_LISTED;  // in the owner's list of routines
    Routine::Handle root;
    detail::RoutinePromise* current = nullptr;
    RoutineState state = RoutineState::Waiting;

    // The one place the state moves: Waiting and Running back and forth, Running to Finished, either to
    // Stopped. An ended routine stays ended; the answer tells whether the move happened.
    bool Move(RoutineState to);
    bool IsEnded() const { return state == RoutineState::Finished || state == RoutineState::Stopped; }
};

}  // namespace engine
