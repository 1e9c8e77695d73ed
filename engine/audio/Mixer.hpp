#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/VoiceCommand.hpp"

namespace engine::audio {

// Mixes the playing voices into one mono block. The main loop only posts commands (a short lock around a
// push); the device's thread applies them and mixes, so the frame never pays for the mixing.
class Mixer {
public:
    explicit Mixer(int sampleRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Post(VoiceCommand command);  // any thread
    // Applies the posted commands, then fills `out` (the mixing thread; an empty block only applies them).
    void Mix(std::span<float> out);

    int GetSampleRate() const { return _sampleRate; }
    size_t GetVoiceCount() const { return _voices.size(); }  // the mixing thread's view

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in the clip's samples, fractional: pitch resamples
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    void Apply(const VoiceCommand& command);
    Voice* FindVoice(uint64_t id);
    bool MixVoice(Voice& voice, std::span<float> out) const;  // false once a voice that does not loop ends

    const int _sampleRate;
    std::mutex _mutex;                    // guards _pending only
    std::vector<VoiceCommand> _pending;   // posted, not yet applied
    std::vector<VoiceCommand> _applying;  // swapped with _pending by the mixing thread
    std::vector<Voice> _voices;
};

}  // namespace engine::audio
