#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/Behaviour.hpp"

namespace engine {

namespace audio {
class AudioClip;
}

// Plays one clip on the object: volume, pitch (by resampling), loop, play and stop. Disabling the source or
// deactivating its object stops it; with `playOnEnable` it starts whenever it becomes active and enabled.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const audio::AudioClip> clip;
    bool playOnEnable = false;

    ~AudioSource() override;

    // Decodes the clip at `path` on a worker thread, so a long clip (the music) does not hold up the start.
    // The source is silent until it lands; a Play asked meanwhile starts it then.
    void LoadClipInBackground(std::string path);
    bool IsLoadingClip() const { return _loader.joinable(); }
    void FinishLoadingClip();        // waits for the worker and takes its clip now
    static void FinishAllLoads();    // every source still loading: for tests that listen from the first frame

    void Play();  // from the clip's beginning, also when already playing
    void Stop();
    bool IsPlaying() const;  // a clip that does not loop ends by itself after its length at its pitch

    float GetVolume() const { return _volume; }
    void SetVolume(float volume);  // 0..1
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Loaded;

    void SendChange();

    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playing = false;
    double _startedAt = 0.0;   // real time of the last Play
    uint64_t _voice = 0;       // given by the run's audio at the first Play
    bool _playWhenLoaded = false;
    std::thread _loader;
    std::shared_ptr<Loaded> _loaded;  // written by the worker until it is joined
};

}  // namespace engine
