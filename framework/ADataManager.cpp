/*
 * A typed layer over the current preference store that holds no values itself. Booleans are stored
 * as the integers 1 and 0, and big integers as decimal text, since they can exceed the store's
 * 32-bit integers. Ordinary setters leave the flush to ForceSave, while SetBigInteger and the
 * repairs made in GetBigInteger flush at once. Those repairs make a big integer read able to
 * change the store even though the method is const.
 */
#include "framework/ADataManager.hpp"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/Assert.hpp"
#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace Brisqwell {
namespace {
// Looked up again on each call, so nothing here keeps a reference to a store that has since been
// replaced.
engine::PreferenceStore& Store() {
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    ENGINE_ASSERT(store != nullptr, "the app or the harness opens the store before the scene");
    return *store;
}
// 32-bit wrap-around, as the store's integers are 32-bit signed
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Returns a view into the caller's text, which must outlive it. "  42\n" has its first kept
// character at 2 and its last at 3, giving length 2; text of spaces alone gives an empty view.
std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The first backup key that is free or already holds this text, so an older backup is never overwritten.
std::string BackupKeyFor(const engine::PreferenceStore& store, std::string_view key, std::string_view text) {
    const std::string base = fmt::format("{}{}", key, Brisqwell::ADataManager::UNREADABLE_SUFFIX);
    std::string backup = base;
    // Tries the plain name, then the endings _2, _3 and so on. A key that already holds the same
    // text is reused, so keeping the same value twice does not pile up copies.
    for (int n = 2; store.HasKey(backup) && store.GetString(backup, "") != text; ++n) {
        backup = fmt::format("{}_{}", base, n);
    }
    return backup;
}

// The text moves to its backup key, so nothing is lost and later reads find the key absent without a warning.
void KeepUnreadable(engine::PreferenceStore& store, std::string_view key, const std::string& text,
                    std::string_view why) {
    const std::string backup = BackupKeyFor(store, key, text);
    engine::Log::Warning("DataManager: \"{}\" holds {}, {}; kept it under \"{}\" and reading the default", key,
                         engine::LogExcerpt(text), why, backup);
    // The backup is written before the original is deleted, so the text is under at least one key
    // throughout.
    store.SetString(backup, text);
    store.DeleteKey(key);
    store.Flush();
}
}  // namespace

int32_t ADataManager::GetInt(std::string_view key, int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

int32_t ADataManager::GetInt(const engine::StoreKey& key, int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

void ADataManager::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

int32_t ADataManager::AddInt(std::string_view key, int32_t value, int32_t defaultValue) {
    // Adding in 64 bits avoids signed overflow, which is undefined in C++; the sum is then cut
    // back to 32 bits, so 2147483647 + 1 is stored as -2147483648. A missing key counts from the
    // default: default 5 plus 3 stores 8.
    const int32_t sum = Wrap(static_cast<int64_t>(GetInt(key, defaultValue)) + value);
    SetInt(key, sum);
    return sum;
}

int32_t ADataManager::SubInt(std::string_view key, int32_t value, int32_t defaultValue) {
    // Wraps the other way as well: -2147483648 - 1 is stored as 2147483647.
    const int32_t difference = Wrap(static_cast<int64_t>(GetInt(key, defaultValue)) - value);
    SetInt(key, difference);
    return difference;
}

bool ADataManager::GetBool(std::string_view key, bool defaultValue) const {
    // Only 1 reads as true; a stored 2 is false. The default takes the same route as 1 or 0.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool ADataManager::GetBool(const engine::StoreKey& key, bool defaultValue) const {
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

bool ADataManager::HoldsString(std::string_view key, std::string_view text) const {
    return Store().HoldsString(key, text);
}

bool ADataManager::HoldsString(const engine::StoreKey& key, std::string_view text) const {
    return Store().HoldsString(key, text);
}

void ADataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

// Reading repairs what it can: an integer row becomes its text, an unreadable text goes to a backup key. Both
// are changes to the store, not to this layer, which keeps no state.
BigInteger ADataManager::GetBigInteger(std::string_view key, const BigInteger& defaultValue) const {
    engine::PreferenceStore& store = Store();
    // The stored kind decides the path. A missing key returns the default without a warning or a
    // write.
    const std::optional<engine::PreferenceStore::Kind> kind = store.GetKind(key);
    if (!kind) {
        return defaultValue;
    }
    if (*kind == engine::PreferenceStore::Kind::Int) {
        const BigInteger value(store.GetInt(key, 0));
        engine::Log::Warning("DataManager: \"{}\" holds the integer {} instead of its text; storing it as text",
                             key, value.ToString());
        // Once the row is text, later reads take the ordinary path below and the warning does not
        // come back.
        store.SetString(key, value.ToString());
        store.Flush();
        return value;
    }
    if (*kind == engine::PreferenceStore::Kind::Float) {
        // The float is kept as text under the backup key and the original key is removed, so the
        // next read finds it absent and returns the default quietly.
        KeepUnreadable(store, key, fmt::format("{}", store.GetFloat(key, 0.0f)), "a float, not a whole number");
        return defaultValue;
    }
    const std::string text = store.GetString(key, "");
    std::optional<BigInteger> parsed = ReadBigIntegerText(text);
    if (!parsed) {
        // The parser gives the same empty result for text that is too long and text that is no
        // number, so the length is measured again to word the warning.
        const bool tooLong = TrimSpaces(text).size() > MAX_BIG_INTEGER_CHARACTERS;
        KeepUnreadable(store, key, text,
                       tooLong ? fmt::format("longer than {} characters", MAX_BIG_INTEGER_CHARACTERS)
                               : std::string("not a whole number"));
        return defaultValue;
    }
    return *parsed;
}

// Reads text without touching the store. Spaces around the number are cut first and do not count
// towards the limit; a number of exactly the limit still passes.
std::optional<BigInteger> ADataManager::ReadBigIntegerText(std::string_view text) {
    const std::string_view number = TrimSpaces(text);
    // Checked before parsing, so the parser never gets an overlong text to work through.
    if (number.size() > MAX_BIG_INTEGER_CHARACTERS) {
        return std::nullopt;
    }
    return BigInteger::Parse(number);
}

// Unlike the other setters it flushes every time, which matters when many values are written in a
// row.
void ADataManager::SetBigInteger(std::string_view key, const BigInteger& value) {
    SetString(key, value.ToString());
    ForceSave();
}

bool ADataManager::HasKey(std::string_view key) const { return Store().HasKey(key); }

bool ADataManager::HasKey(const engine::StoreKey& key) const { return Store().HasKey(key); }

void ADataManager::RemoveKey(std::string_view key) { Store().DeleteKey(key); }

// Does nothing unless the caller passes true, so a plain call cannot empty the store.
void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) {
        Store().DeleteAll();
    }
}

void ADataManager::ForceSave() { Store().Flush(); }

}  // namespace Brisqwell
