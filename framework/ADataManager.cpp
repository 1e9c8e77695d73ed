#include "framework/ADataManager.hpp"

#include "engine/Assert.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace Brisqwell {
namespace {
engine::PreferenceStore& Store() {
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    ENGINE_ASSERT(store != nullptr, "the app or the harness opens the store before the scene");
    return *store;
}
// 32-bit wrap-around, as the store's integers are 32-bit signed
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

int32_t ADataManager::GetInt(std::string_view key, int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

void ADataManager::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

int32_t ADataManager::AddInt(std::string_view key, int32_t value, int32_t defaultValue) {
    const int32_t sum = Wrap(static_cast<int64_t>(GetInt(key, defaultValue)) + value);
    SetInt(key, sum);
    return sum;
}

int32_t ADataManager::SubInt(std::string_view key, int32_t value, int32_t defaultValue) {
    const int32_t difference = Wrap(static_cast<int64_t>(GetInt(key, defaultValue)) - value);
    SetInt(key, difference);
    return difference;
}

bool ADataManager::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string ADataManager::GetString(std::string_view key, std::string_view value) const {
    return Store().GetString(key, value);
}

void ADataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

BigInteger ADataManager::GetBigInteger(std::string_view key, const BigInteger& defaultValue) const {
    if (!HasKey(key)) {
        return defaultValue;
    }
    // the text stays in the store until the next write; an unreadable one reads as the caller's default
    std::optional<BigInteger> parsed = BigInteger::Parse(Store().GetString(key, ""));
    return parsed ? *parsed : defaultValue;
}

void ADataManager::SetBigInteger(std::string_view key, const BigInteger& value) {
    SetString(key, value.ToString());
    ForceSave();
}

bool ADataManager::HasKey(std::string_view key) const { return Store().HasKey(key); }

void ADataManager::RemoveKey(std::string_view key) { Store().DeleteKey(key); }

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) {
        Store().DeleteAll();
    }
}

void ADataManager::ForceSave() { Store().Flush(); }

}  // namespace Brisqwell
