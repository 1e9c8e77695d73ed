#include "engine/fx/ParticleSystem.hpp"

#include "engine/Time.hpp"

namespace engine {

// Most effects wait stopped for their moment: a stopped one costs the frame nothing.
ParticleSystem::ParticleSystem() { SetIdle(true); }

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0.0f;
    SetIdle(false);
}

void ParticleSystem::Stop() {
    _playing = false;
    _playTime = 0.0f;
    SetIdle(true);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::Update() {
    if (!_playing) {
        return;
    }
    _playTime += Time::deltaTime();
    if (!loop && _playTime >= durationSeconds) {
        Stop();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
}

}  // namespace engine
