#include "engine/fx/ParticleSystem.hpp"

#include "engine/Time.hpp"

namespace engine {

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0.0f;
}

void ParticleSystem::Stop() {
    _playing = false;
    _playTime = 0.0f;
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
