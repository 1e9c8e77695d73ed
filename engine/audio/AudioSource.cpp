#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine {

void AudioSource::Play() {
    audio::Audio* output = audio::Audio::TryCurrent();
    if (!clip || output == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    if (_voice == 0) {
        _voice = output->NewVoice();
    }
    output->Submit({audio::VoiceCommand::Kind::Play, _voice, clip, _volume, _pitch, _loop});
    _playing = true;
    _startedAt = Time::unscaledTime();
}

void AudioSource::Stop() {
    if (!_playing) {
        return;
    }
    _playing = false;
    if (audio::Audio* output = audio::Audio::TryCurrent()) {
        output->Submit({audio::VoiceCommand::Kind::Stop, _voice, nullptr, _volume, _pitch, _loop});
    }
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !clip) {
        return false;
    }
    return _loop || (Time::unscaledTime() - _startedAt) * _pitch < clip->GetLength();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    SendChange();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(0.0f, pitch);
    SendChange();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    SendChange();
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SendChange() {
    audio::Audio* output = audio::Audio::TryCurrent();
    if (_playing && output != nullptr) {
        output->Submit({audio::VoiceCommand::Kind::Change, _voice, nullptr, _volume, _pitch, _loop});
    }
}

}  // namespace engine
