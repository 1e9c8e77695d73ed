/*
 * Runs a table of named states by an index and a clock. Play sets both, and Update advances the
 * clock and sends a finished state back to the first.
 */
#include "engine/fx/Animator.hpp"

#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {

bool Animator::Play(std::string_view stateName) {
    for (size_t i = 0; i < states.size(); ++i) {
        // Among states of equal name the first wins.
        if (states[i].name == stateName) {
            _current = i;
            _stateTime = 0.0f;
            return true;
        }
    }
    Log::Warning("Animator '{}': no state '{}'", GetName(), stateName);
    return false;
}

const std::string& Animator::GetCurrentStateName() const {
    // A static string, so the returned reference stays valid when the index lies outside the
    // table.
    static const std::string none;
    return _current < states.size() ? states[_current].name : none;
}

bool Animator::HasState(std::string_view stateName) const {
    return Find(stateName) != nullptr;
}

const Animator::State* Animator::Find(std::string_view stateName) const {
    for (const State& state : states) {
        if (state.name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Update() {
    if (_current >= states.size()) {
        return;
    }
    _stateTime += Time::deltaTime();
    const State& state = states[_current];
    // The first state has nowhere to return to, so its time runs on even when it does not loop.
    // Time past the end is dropped: a 0.5 s state found at 0.52 s restarts the first at 0.
    if (!state.loop && _current != 0 && _stateTime >= state.lengthSeconds) {
        _current = 0;
        _stateTime = 0.0f;
    }
}

}  // namespace engine
