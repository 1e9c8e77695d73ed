/*
 * Keeps the list of sounding voices and adds them into each block. Commands wait in `_pending`
 * until Mix swaps them out and applies them in posting order, then every voice adds its samples
 * and the sum is clamped. The voice list is touched without the lock, so only the mixing thread
 * may use it.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"

namespace engine::audio {

namespace {
constexpr size_t RESERVED_VOICES = 64;  // one per named sound and the music: the callback never allocates
}

Mixer::Mixer(int sampleRate) : _sampleRate(sampleRate) {
    _pending.reserve(RESERVED_VOICES);
    _applying.reserve(RESERVED_VOICES);
    _voices.reserve(RESERVED_VOICES);
}

void Mixer::Post(VoiceCommand command) {
    const std::lock_guard lock(_mutex);
    _pending.push_back(std::move(command));
}

void Mixer::Mix(std::span<float> out) {
    {
        const std::lock_guard lock(_mutex);
        // `_applying` was cleared by the last Mix, so posters get back an empty vector with its
        // capacity, and the lock covers a pointer swap only.
        _pending.swap(_applying);
    }
    for (const VoiceCommand& command : _applying) {
        Apply(command);
    }
    _applying.clear();
    std::fill(out.begin(), out.end(), 0.0f);
    if (out.empty()) {
        return;
    }
    // The predicate does the mixing as well: a voice that reports its end has already added its
    // last samples, and is then dropped with its hold on the clip.
    std::erase_if(_voices, [this, out](Voice& voice) { return !MixVoice(voice, out); });
    for (float& sample : out) {
        // Clamped only after all voices are in: 0.8 and 0.7 add up to 1.5 and come out as 1.
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void Mixer::Apply(const VoiceCommand& command) {
    Voice* voice = FindVoice(command.voice);
    switch (command.kind) {
        case VoiceCommand::Kind::Play:
            if (!command.clip) {
                return;
            }
            // A known id is restarted in place, so one id never sounds twice.
            if (voice == nullptr) {
                voice = &_voices.emplace_back();
                voice->id = command.voice;
            }
            voice->clip = command.clip;
            voice->position = 0.0;
            voice->volume = command.volume;
            voice->pitch = command.pitch;
            voice->loop = command.loop;
            break;
        case VoiceCommand::Kind::Stop:
            std::erase_if(_voices, [&command](const Voice& v) { return v.id == command.voice; });
            break;
        case VoiceCommand::Kind::Change:
            if (voice != nullptr) {
                voice->volume = command.volume;
                voice->pitch = command.pitch;
                voice->loop = command.loop;
            }
            break;
    }
}

Mixer::Voice* Mixer::FindVoice(uint64_t id) {
    const auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
    return it != _voices.end() ? &*it : nullptr;
}

bool Mixer::MixVoice(Voice& voice, std::span<float> out) const {
    const std::vector<float>& samples = voice.clip->GetSamples();
    const double length = static_cast<double>(samples.size());
    // Written as a negated comparison so that a NaN pitch counts as not playable too.
    if (samples.empty() || !(voice.pitch > 0.0f)) {
        return voice.loop && !samples.empty();  // a pitch of 0 holds the voice silent where it is
    }
    // Clip samples per output sample: a 44,100 Hz clip at pitch 1.5 in a 22,050 Hz mix advances by
    // 3.
    const double step = static_cast<double>(voice.pitch) * voice.clip->GetSampleRate() / _sampleRate;
    for (float& sample : out) {
        if (voice.position >= length) {
            if (!voice.loop) {
                return false;
            }
            // The remainder keeps the loop in time, also when a step is longer than the clip:
            // 101.5 in 100 samples goes on at 1.5.
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<size_t>(voice.position);
        const double fraction = voice.position - static_cast<double>(index);
        // The last sample blends into the first in a loop, and otherwise into itself, so nothing
        // is read past the end.
        const size_t nextIndex = index + 1 < samples.size() ? index + 1 : (voice.loop ? 0 : index);
        // At position 2.25, between samples 0.4 and 0.8, the value is 0.5.
        const double value = samples[index] + (samples[nextIndex] - samples[index]) * fraction;
        sample += static_cast<float>(value) * voice.volume;
        voice.position += step;
    }
    return voice.loop || voice.position < length;
}

}  // namespace engine::audio
