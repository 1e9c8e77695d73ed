#pragma once

#include "engine/Action.hpp"
#include "framework/BrisqBehaviour.hpp"

// An event carrying one int, wired by the scene builder.
using IntEvent = engine::Action<int>;

// Lets an animation clip raise an event with a number set on the object.
class AnimationEvent : public BrisqBehaviour {
public:
    void TriggerFunction();  // called by animation clips

    int value = 0;
    IntEvent intEvent;
};
