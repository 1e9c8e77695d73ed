/*
 * Enables each listed animator, passing over references that are empty or whose animator is gone.
 */
#include "framework/AnimationSetup.hpp"

#include "engine/fx/Animator.hpp"

void AnimationSetup::Init() {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator) {
            animator->SetEnabled(true);
        }
    }
}
