/*
 * Logs each command with its frame and times, then passes it to a private mixer that advances only
 * when Render asks for samples, so the rendered sound does not depend on real time.
 */
#include "engine/audio/RecordingAudioOutput.hpp"

#include <span>

#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine::audio {

void RecordingAudioOutput::Submit(VoiceCommand command) {
    // The entry is built before the command is moved away, and copies the clip's name so the log
    // does not keep the clip alive.
    _entries.push_back(Entry{command.kind, command.voice, command.clip ? command.clip->GetName() : std::string(),
                             command.volume, command.pitch, command.loop, Time::frameCount(), Time::time(),
                             Time::unscaledTime()});
    _mixer.Post(std::move(command));
    _mixer.Mix({});  // applied at once: a test that never renders keeps no queue
}

std::vector<RecordingAudioOutput::Entry> RecordingAudioOutput::GetPlays() const {
    std::vector<Entry> plays;
    for (const Entry& entry : _entries) {
        if (entry.kind == VoiceCommand::Kind::Play) {
            plays.push_back(entry);
        }
    }
    return plays;
}

std::vector<float> RecordingAudioOutput::Render(int sampleCount) {
    // A negative count gives an empty block, which advances no voice.
    std::vector<float> block(static_cast<size_t>(sampleCount > 0 ? sampleCount : 0));
    _mixer.Mix(std::span<float>(block));
    return block;
}

}  // namespace engine::audio
