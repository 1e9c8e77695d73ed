#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/Mixer.hpp"

namespace engine::audio {

// For tests: every command with the frame and times it came in, and a mixer whose output a test pulls.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Entry {
        VoiceCommand::Kind kind;
        uint64_t voice;
        std::string clip;  // empty for Stop and Change
        float volume;
        float pitch;
        bool loop;
        int64_t frame;
        double gameTime;
        double realTime;
    };

    static constexpr int SAMPLE_RATE = 22050;

    RecordingAudioOutput() : _mixer(SAMPLE_RATE) {}

    void Submit(VoiceCommand command) override;
    std::string_view GetName() const override { return "recording"; }

    const std::vector<Entry>& GetEntries() const { return _entries; }
    std::vector<Entry> GetPlays() const;  // the Play entries only
    void Clear() { _entries.clear(); }
    std::vector<float> Render(int sampleCount);  // the next samples of the mix, as the device would hear them
    size_t GetVoiceCount() const { return _mixer.GetVoiceCount(); }

private:
    Mixer _mixer;
    std::vector<Entry> _entries;
};

}  // namespace engine::audio
