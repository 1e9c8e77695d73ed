#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace scene {

// The sound effects of content/Sounds (every WAV there, named after its file) for the sound manager's list.
std::vector<std::shared_ptr<const engine::audio::AudioClip>> LoadSoundEffects();
// The background music object, inactive: the settings menu switches it on when music is on.
engine::GameObject* BuildMusic(engine::GameObject& parent);

}  // namespace scene
