#pragma once

#include <cstdint>
#include <memory>

#include "engine/Result.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/Mixer.hpp"

namespace engine::audio {

// The sound card through SDL's audio device: its callback thread mixes; the main loop only posts.
class SdlAudioOutput final : public AudioOutput {
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    static constexpr int SAMPLE_RATE = 44100;

    [[nodiscard]] static Result<std::unique_ptr<SdlAudioOutput>> Open();  // fails without a sound device
    SdlAudioOutput(OpenKey, uint32_t device, int sampleRate);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Submit(VoiceCommand command) override { _mixer.Post(std::move(command)); }
    std::string_view GetName() const override { return "sound device"; }

private:
    static void Fill(void* self, uint8_t* stream, int bytes);  // SDL's callback, on its thread

    Mixer _mixer;
    uint32_t _device = 0;
};

}  // namespace engine::audio
