#pragma once

#include <string_view>

#include "framework/BrisqBehaviour.hpp"

// Named sound effects.
class SoundManager : public BrisqBehaviour {
public:
    void PlaySound(std::string_view soundName, float pitch = 1.0f, float volume = 1.0f);
};
