#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

// A burst or a stream of simple puffs: played, stopped, tinted. A burst ends by itself after its duration;
// a looping system plays until stopped.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem();

    void Play();  // from the start again when already playing
    void Stop();
    bool IsPlaying() const { return _playing; }
    float GetPlayTime() const { return _playTime; }  // seconds since the last Play

    Color startColor = Color::White();
    float durationSeconds = 1.0f;
    bool loop = false;
    bool playOnEnable = false;  // an effect shown by activating its object starts at once

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;  // a hidden effect does not resume where it was

private:
    bool _playing = false;
    float _playTime = 0.0f;
};

}  // namespace engine
