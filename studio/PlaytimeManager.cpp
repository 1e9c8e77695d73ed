/*
 * Adds real frame durations to the total loaded at creation, and writes the sum to the preference
 * store on every pause and at quit.
 */
#include "studio/PlaytimeManager.hpp"

#include "engine/Time.hpp"
#include "engine/store/PreferenceStore.hpp"

void PlaytimeManager::OnCreate() { LoadPlaytime(); }

void PlaytimeManager::LoadPlaytime() {
    const engine::PreferenceStore* store = engine::PreferenceStore::Current();
    _savedPlaytime = store != nullptr ? store->GetFloat(PLAYTIME_KEY, 0.0f) : 0.0f;
}

void PlaytimeManager::SavePlaytime() {
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) {
        // The loaded part stays unchanged, so repeated saves count nothing twice: 100 loaded and
        // 20 played store 120 each time. Loading again after a save would count those 20 twice.
        store->SetFloat(PLAYTIME_KEY, GetTotalPlaytime());
        store->Flush();
    }
}

void PlaytimeManager::Update() {
    if (_backFromBackground) {
        _backFromBackground = false;
        return;
    }
    if (_isPlaying) {
        _sessionPlaytime += engine::Time::unscaledDeltaTime();
    }
}

void PlaytimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        SavePlaytime();
        _isPlaying = false;
    } else {
        _isPlaying = true;
        _backFromBackground = true;
    }
}

void PlaytimeManager::OnQuit() {
    BrisqBehaviour::OnQuit();
    SavePlaytime();
}
