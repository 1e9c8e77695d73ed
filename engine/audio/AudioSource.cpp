/*
 * Turns play, stop and setting changes into voice commands for the run's Audio, and loads clips on
 * a worker thread. The worker writes only to the shared Loaded record; FinishLoadingClip joins it
 * and moves the result into the source, whether the posted task or a direct call gets there first.
 * A joinable `_loader` is what marks a load as running, and Play then only notes the wish.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Ref.hpp"
#include "engine/Time.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine {

struct AudioSource::Loaded {
    std::string path;
    std::atomic<bool> stop{false};
    std::optional<Result<std::shared_ptr<const audio::AudioClip>>> clip;
};

namespace {
// Holds a source from the start of its worker until the join, so FinishAllLoads can find it.
std::vector<AudioSource*>& Loading() {  // main thread only
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

AudioSource::~AudioSource() {
    if (_loader.joinable()) {
        _loaded->stop = true;  // a run that ends before its music arrived does not wait for it
        // Destroying a thread that is still joinable would terminate the program.
        _loader.join();
    }
    std::erase(Loading(), this);
}

void AudioSource::LoadClipInBackground(std::string path) {
    // An earlier load is completed first, because assigning over a joinable thread terminates too.
    FinishLoadingClip();
    clip = nullptr;
    _loaded = std::make_shared<Loaded>();
    _loaded->path = std::move(path);
    MainThreadQueue* queue = &Engine::Current().GetMainThreadQueue();
    const Ref<AudioSource> self(this);  // made here: the object table belongs to the main thread
    // the worker is joined before the source goes, and the source before its engine, so the queue outlives it
    _loader = std::thread([loaded = _loaded, queue, self] {
        loaded->clip = audio::AudioClip::Load(loaded->path, &loaded->stop);
        queue->Post([self] {
            if (AudioSource* source = self.Get()) {
                source->FinishLoadingClip();
            }
        });
    });
    Loading().push_back(this);
}

void AudioSource::FinishLoadingClip() {
    if (!_loader.joinable()) {
        return;
    }
    // The join comes before the result is read: it makes the worker's write visible here. It also
    // turns later calls into no-ops, such as the posted task after a direct finish.
    _loader.join();
    std::erase(Loading(), this);
    std::optional<Result<std::shared_ptr<const audio::AudioClip>>> result = std::move(_loaded->clip);
    const std::string path = _loaded->path;
    _loaded.reset();
    if (!result || !*result) {
        Log::Warning("AudioSource: {}; it stays silent", result ? result->Error() : "no clip from '" + path + "'");
        _playWhenLoaded = false;
        return;
    }
    clip = std::move(*result).Value();
    // The flag is cleared as it is read, and the joined loader lets Play go through instead of
    // postponing itself again.
    if (std::exchange(_playWhenLoaded, false) && IsActiveAndEnabled()) {
        Play();
    }
}

void AudioSource::FinishAllLoads() {
    // A copy, since each finish erases its source from the list being walked.
    const std::vector<AudioSource*> sources = Loading();
    for (AudioSource* source : sources) {
        source->FinishLoadingClip();
    }
}

void AudioSource::Play() {
    if (IsLoadingClip()) {
        // A Play on an inactive source is not remembered, just as it would do nothing with the
        // clip loaded.
        _playWhenLoaded = IsActiveAndEnabled();
        return;
    }
    audio::Audio* output = audio::Audio::TryCurrent();
    if (!clip || output == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // The number is kept for later Plays, so the mixer restarts the same voice instead of layering
    // a second one.
    if (_voice == 0) {
        _voice = output->NewVoice();
    }
    output->Submit({audio::VoiceCommand::Kind::Play, _voice, clip, _volume, _pitch, _loop});
    _playing = true;
    _startedAt = Time::unscaledTime();
}

void AudioSource::Stop() {
    _playWhenLoaded = false;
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
    // Elapsed real time times pitch is the clip time used up: at pitch 1.5 a 3 second clip still
    // plays after 1.9 seconds (2.85) and has ended at 2.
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
    // When not playing nothing is sent; the next Play carries the current values.
    if (_playing && output != nullptr) {
        output->Submit({audio::VoiceCommand::Kind::Change, _voice, nullptr, _volume, _pitch, _loop});
    }
}

}  // namespace engine
