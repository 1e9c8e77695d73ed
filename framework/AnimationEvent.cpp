/*
 * Hands the number set on the object to the listeners of `intEvent`.
 */
#include "framework/AnimationEvent.hpp"

void AnimationEvent::TriggerFunction() {
    intEvent.Invoke(value);
}
