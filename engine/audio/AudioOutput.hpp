#pragma once

#include <string_view>

#include "engine/audio/VoiceCommand.hpp"

namespace engine::audio {

// Where the run's voice commands go: the sound card, a recording for tests, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Submit(VoiceCommand command) = 0;  // main loop
    virtual std::string_view GetName() const = 0;
};

// No sound card (headless runs, CI): commands are dropped and nothing is mixed.
class NullAudioOutput final : public AudioOutput {
public:
    void Submit(VoiceCommand command) override { (void)command; }
    std::string_view GetName() const override { return "silent"; }
};

}  // namespace engine::audio
