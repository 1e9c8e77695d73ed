#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class AudioSource;
namespace audio {
class AudioClip;
}
}  // namespace engine

// Named sound effects: one reusable audio source per clip name on the manager's own object, parked once
// the clip's length has passed in game time.
class SoundManager : public BrisqBehaviour {
public:
    struct AudioBloc {
        engine::Ref<engine::AudioSource> audio;
        engine::RoutineHandle routine;  // the parking routine; none for a parked source
    };

    void PlaySound(std::string_view soundName, float pitch = 1.0f, float volume = 1.0f);
    void StopSound(std::string_view soundName);
    void StopAllSounds();
    void SetVolume(float volume);
    void SetPitch(std::string_view soundName, float pitch);
    bool IsPlaying(std::string_view soundName) const;
    void PlayLoop(std::string_view soundName, float pitch, float volume);

    bool isMuted = false;  // no new sound starts while set; sounds already playing go on
    std::vector<std::shared_ptr<const engine::audio::AudioClip>> audioClips;  // scene data

private:
    engine::Routine ParkAfter(std::string soundName, float seconds);  // waits in game time
    engine::AudioSource* TakeSource(const std::string& soundName, const std::shared_ptr<const engine::audio::AudioClip>& clip);
    using Blocs = std::map<std::string, AudioBloc, std::less<>>;
    void Park(Blocs::iterator active);
    void Keep(Blocs& blocs, Blocs::node_type node, const AudioBloc& bloc);

    Blocs activeSounds;
    Blocs inactiveSounds;
    // A crossing's sound moves between the two tables: an entry taken out of one goes into the other as it is,
    // so replaying a sound allocates no entry.
    Blocs::node_type _taken;
    float globalVolume = 1.0f;
};
