/*
 * Gathers the short sound effects into a list of loaded clips and builds the looping background
 * music object. Effects are loaded in line, one after another, while the long music track is left
 * to load in the background.
 */
#include "scene/Sounds.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

namespace scene {
namespace {

constexpr const char* SOUND_FOLDER = "Sounds";
constexpr const char* MUSIC_PATH = "Sounds/Music.ogg";
constexpr float MUSIC_VOLUME = 0.45f;  // under the effects, which play at full volume

// A failed load is logged as a warning and turned into a null pointer, so the caller has to test
// the result.
std::shared_ptr<const engine::audio::AudioClip> LoadClip(const std::string& path) {
    engine::Result<std::shared_ptr<const engine::audio::AudioClip>> clip = engine::audio::AudioClip::Load(path);
    if (!clip) {
        engine::Log::Warning("Sounds: {}; it stays silent", clip.Error());
        return nullptr;
    }
    return std::move(clip).Value();
}

}  // namespace

std::vector<std::shared_ptr<const engine::audio::AudioClip>> LoadSoundEffects() {
    std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips;
    for (const std::string& file : engine::Resources::ListFolder(SOUND_FOLDER)) {
        // The suffix test is case-sensitive: "Click.wav" passes and "Click.WAV" does not. A file
        // named just ".wav" has size 4 and is skipped.
        if (file.size() > 4 && file.ends_with(".wav")) {
            if (auto clip = LoadClip(std::string(SOUND_FOLDER) + "/" + file)) {
                clips.push_back(std::move(clip));
            }
        }
    }
    return clips;
}

engine::GameObject* BuildMusic(engine::GameObject& parent) {
    engine::GameObject* music = parent.CreateChild("Music");
    // Switched off before the source is added, so playOnEnable has no active object to start on
    // while the source is being set up.
    music->SetActive(false);
    auto* source = music->AddComponent<engine::AudioSource>();
    source->LoadClipInBackground(MUSIC_PATH);  // half a minute of Ogg: decoding it in line doubled a start
    source->SetLoop(true);
    source->SetVolume(MUSIC_VOLUME);
    source->playOnEnable = true;
    return music;
}

}  // namespace scene
