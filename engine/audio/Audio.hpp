#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.hpp"

namespace engine::audio {

class RecordingAudioOutput;

enum class Backend {
    Silent,     // no output at all: headless runs
    Recording,  // tests: what played, when, at which pitch and volume
    Device,     // the sound card, or silent when there is none
};

// One run's audio: its output and the voice numbers of its sources. The context makes it and lets it go
// after the scene, so a source that stops as it goes still finds it.
class Audio {
public:
    [[nodiscard]] static std::unique_ptr<Audio> Open(Backend backend);  // never fails: silent at worst
    explicit Audio(std::unique_ptr<AudioOutput> output, RecordingAudioOutput* recording = nullptr);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio* TryCurrent();  // the current engine's, if any

    uint64_t NewVoice() { return ++_lastVoice; }
    void Submit(VoiceCommand command) { _output->Submit(std::move(command)); }
    const AudioOutput& GetOutput() const { return *_output; }
    RecordingAudioOutput* GetRecording() const { return _recording; }  // null unless recording

private:
    std::unique_ptr<AudioOutput> _output;
    RecordingAudioOutput* _recording;
    uint64_t _lastVoice = 0;
};

}  // namespace engine::audio
