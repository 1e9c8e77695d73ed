/*
 * Reads and writes single values in the current preference store. Each keyed call decorates its
 * key through GetKey first, and the bool pair is built on the int pair, so a bool is stored as 0
 * or 1.
 */
#include "sdk/Abstracts/ADataManager.hpp"

#include "engine/Assert.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace Orvexa {
namespace {
engine::PreferenceStore& Store() {
    // Looked up at each call and not kept, so a store that is replaced is followed.
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    ENGINE_ASSERT(store != nullptr, "the app or the harness opens the store before the kit exists");
    return *store;
}
}  // namespace

std::string ADataManager::GetKey(std::string_view key) {
    // With version 1, the key Level becomes the prefix followed by "Level1". Changing the prefix
    // or the version leaves values already stored out of reach.
    std::string stored(_prefix);
    stored += key;
    stored += std::to_string(_version);
    return stored;
}

bool ADataManager::HasKey(std::string_view key) { return Store().HasKey(GetKey(key)); }

void ADataManager::DeleteKey(std::string_view key) { Store().DeleteKey(GetKey(key)); }

void ADataManager::DeleteAll(bool force) {
    if (force) {
        Store().DeleteAll();
    }
}

void ADataManager::ForceSave() { Store().Flush(); }

int32_t ADataManager::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(GetKey(key), defaultValue); }

void ADataManager::SetInt(std::string_view key, int32_t value) { Store().SetInt(GetKey(key), value); }

// The default becomes 1 or 0 first, so an absent key passes the same comparison and returns it.
bool ADataManager::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void ADataManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(GetKey(key), defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value) { Store().SetFloat(GetKey(key), value); }

std::string ADataManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(GetKey(key), defaultValue);
}

void ADataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(GetKey(key), value); }

}  // namespace Orvexa
