/*
 * Plays clips by name through audio sources that are reused, each listed under its clip's name as
 * active or inactive. PlaySound stops a running play of the name, takes its parked source or adds
 * a new one, and starts a routine that parks it after the clip's length. Entries travel between
 * the tables as map nodes, and _taken carries one only within a single PlaySound call.
 */
#include "studio/SoundManager.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

void SoundManager::PlaySound(std::string_view soundName, float pitch, float volume) {
    if (isMuted) {
        return;
    }
    const auto clip = std::find_if(audioClips.begin(), audioClips.end(),
                                   [soundName](const auto& c) { return c && c->GetName() == soundName; });
    if (clip == audioClips.end()) {
        engine::Log::Warning("Sound '{}' not found!", soundName);
        return;
    }
    const std::string name(soundName);
    StopSound(name);  // a sound played again restarts from its beginning
    engine::AudioSource* source = TakeSource(name, *clip);
    if (source == nullptr) {
        _taken = {};
        return;
    }
    source->SetVolume(globalVolume * volume);
    source->SetPitch(pitch);
    source->Play();
    const AudioBloc playing{source, StartRoutine(ParkAfter(name, (*clip)->GetLength()))};
    // _taken holds a node when the name was parked before; on a first play it is empty and a new
    // entry is made.
    if (_taken && _taken.key() == name) {
        Keep(activeSounds, std::move(_taken), playing);
    } else {
        activeSounds[name] = playing;
    }
    _taken = {};
}

void SoundManager::StopSound(std::string_view soundName) {
    const auto active = activeSounds.find(soundName);
    if (active == activeSounds.end()) {
        return;
    }
    // Without this the old routine would still wake and park a newer play: a 3 second clip
    // replayed after 2 seconds would be cut off 1 second in.
    StopRoutine(active->second.routine);
    Park(active);
}

void SoundManager::StopAllSounds() {
    // Park removes the entry from the map, so the loop takes the first one each time instead of
    // advancing an iterator.
    while (!activeSounds.empty()) {
        StopRoutine(activeSounds.begin()->second.routine);
        Park(activeSounds.begin());
    }
}

void SoundManager::SetVolume(float volume) {
    globalVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [name, bloc] : activeSounds) {
        if (bloc.audio) {
            bloc.audio->SetVolume(globalVolume);
        }
    }
}

void SoundManager::SetPitch(std::string_view soundName, float pitch) {
    const auto active = activeSounds.find(soundName);
    if (active != activeSounds.end() && active->second.audio) {
        active->second.audio->SetPitch(pitch);
    }
}

bool SoundManager::IsPlaying(std::string_view soundName) const { return activeSounds.contains(soundName); }

void SoundManager::PlayLoop(std::string_view soundName, float pitch, float volume) {
    PlaySound(soundName, pitch, volume);
    const auto active = activeSounds.find(soundName);
    if (active != activeSounds.end() && active->second.audio) {
        active->second.audio->SetLoop(true);  // the parking routine still ends it after one length
    }
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine SoundManager::ParkAfter(std::string soundName, float seconds) {
    co_await engine::WaitForSeconds{seconds};  // the clip's length at pitch 1, whatever the pitch
    const auto active = activeSounds.find(soundName);
    if (active != activeSounds.end()) {
        Park(active);
    }
}

engine::AudioSource* SoundManager::TakeSource(const std::string& soundName,
                                              const std::shared_ptr<const engine::audio::AudioClip>& clip) {
    const auto parked = inactiveSounds.find(soundName);
    if (parked != inactiveSounds.end()) {
        engine::AudioSource* source = parked->second.audio.Get();
        _taken = inactiveSounds.extract(parked);
        if (source != nullptr) {
            source->SetEnabled(true);
            return source;
        }
    }
    // Reached on a first play, or when the parked source no longer exists; in that case _taken
    // keeps the node for the new source.
    auto* source = GetGameObject().AddComponent<engine::AudioSource>();
    source->clip = clip;
    return source;
}

void SoundManager::Park(Blocs::iterator active) {
    AudioBloc bloc{active->second.audio, {}};
    if (bloc.audio) {
        bloc.audio->Stop();
        bloc.audio->SetEnabled(false);
    }
    Keep(inactiveSounds, activeSounds.extract(active), bloc);
}

// As `blocs[node.key()] = bloc`, in the entry given.
void SoundManager::Keep(Blocs& blocs, Blocs::node_type node, const AudioBloc& bloc) {
    // The node must not be empty. If the name is already in the table, insert hands the node back
    // and the existing entry is overwritten instead.
    node.mapped() = bloc;
    const auto kept = blocs.insert(std::move(node));
    if (!kept.inserted) {
        kept.position->second = bloc;
    }
}
