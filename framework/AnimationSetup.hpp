#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Animator;
}

// The animators that the scene keeps disabled until the game's creation step turns them on.
class AnimationSetup : public BrisqBehaviour {
public:
    void Init();

    std::vector<engine::Ref<engine::Animator>> animators;
};
