#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.hpp"

namespace engine {

// A small state table: named states with a length; playing one runs it from its start, and a state that
// is not looping returns to the first state (the idle one) when it ends.
class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        float lengthSeconds = 0.0f;
        bool loop = false;
    };

    // Plays `stateName` from its start; an unknown name is logged and changes nothing.
    bool Play(std::string_view stateName);
    const std::string& GetCurrentStateName() const;
    float GetStateTime() const { return _stateTime; }  // seconds into the current state
    bool HasState(std::string_view stateName) const;

    std::vector<State> states;  // the first is the one it rests in

protected:
    void Update() override;

private:
    const State* Find(std::string_view stateName) const;

    size_t _current = 0;
    float _stateTime = 0.0f;
};

}  // namespace engine
