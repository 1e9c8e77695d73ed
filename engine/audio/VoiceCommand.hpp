#pragma once

#include <cstdint>
#include <memory>

namespace engine::audio {

class AudioClip;

// What the main loop asks of the mixer for one voice; the mixing thread applies it before its next block.
struct VoiceCommand {
    enum class Kind { Play, Stop, Change };

    Kind kind = Kind::Play;
    uint64_t voice = 0;                      // one per audio source
    std::shared_ptr<const AudioClip> clip;  // Play only
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed: 2 is an octave up and half as long
    bool loop = false;
};

}  // namespace engine::audio
