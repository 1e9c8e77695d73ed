/*
 * Reads and writes the avatar index in the preference store; an index held for the session wins
 * over the stored one until the next SetSpriteIndex drops it.
 */
#include "studio/PlayerProfile.hpp"

#include "engine/store/PreferenceStore.hpp"

int32_t PlayerProfile::GetSpriteIndex() const {
    if (_sessionSpriteIndex) {
        return *_sessionSpriteIndex;
    }
    const engine::PreferenceStore* store = engine::PreferenceStore::Current();
    return store != nullptr ? store->GetInt(SPRITE_INDEX, 0) : 0;
}

void PlayerProfile::SetSpriteIndex(int32_t index) {
    _sessionSpriteIndex.reset();
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) {
        store->SetInt(SPRITE_INDEX, index);
    }
}
