/*
 * Picks the output for one run and wraps it in an Audio that owns it. A device that cannot open
 * ends at the same silent output as the silent backend, so callers get an object either way. Code
 * without an Audio at hand finds it through the current engine.
 */
#include "engine/audio/Audio.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/audio/SdlAudioOutput.hpp"

namespace engine::audio {

std::unique_ptr<Audio> Audio::Open(Backend backend) {
    switch (backend) {
        case Backend::Recording: {
            auto recording = std::make_unique<RecordingAudioOutput>();
            // Taken before the move empties `recording`; it points into the output the Audio owns,
            // so it must not be used after that Audio is gone.
            RecordingAudioOutput* view = recording.get();
            return std::make_unique<Audio>(std::move(recording), view);
        }
        case Backend::Device: {
            Result<std::unique_ptr<SdlAudioOutput>> device = SdlAudioOutput::Open();
            if (device) {
                return std::make_unique<Audio>(std::move(device).Value());
            }
            Log::Warning("Audio: {}; the game plays silently", device.Error());
            break;
        }
        case Backend::Silent: break;
    }
    return std::make_unique<Audio>(std::make_unique<NullAudioOutput>());
}

Audio::Audio(std::unique_ptr<AudioOutput> output, RecordingAudioOutput* recording)
    : _output(std::move(output)), _recording(recording) {}

Audio* Audio::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetAudio() : nullptr;
}

}  // namespace engine::audio
