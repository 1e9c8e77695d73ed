#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BigInteger.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace Brisqwell {

// Typed access to the game's key-value store. Booleans are 1 or 0; big integers are decimal text and
// flush the store when written; nothing is cached here. A big-integer text is read past surrounding white
// space; one that still does not read is moved to "<KEY>_UNREADABLE" with a warning, never silently replaced.
class ADataManager : public BrisqBehaviour {
public:
    // Far past any amount the game reaches; a text this long is junk, and parsing it at every crossing would cost.
    static constexpr size_t MAX_BIG_INTEGER_CHARACTERS = 256;
    static constexpr std::string_view UNREADABLE_SUFFIX = "_UNREADABLE";  // the backup key of an unreadable value

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    int32_t GetInt(const engine::StoreKey& key, int32_t defaultValue = 0) const;  // for keys read every crossing
    void SetInt(std::string_view key, int32_t value);
    int32_t AddInt(std::string_view key, int32_t value, int32_t defaultValue = 0);
    int32_t SubInt(std::string_view key, int32_t value, int32_t defaultValue = 0);
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool GetBool(const engine::StoreKey& key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view value = "") const;
    bool HoldsString(std::string_view key, std::string_view text) const;
    bool HoldsString(const engine::StoreKey& key, std::string_view text) const;
    void SetString(std::string_view key, std::string_view value);
    BigInteger GetBigInteger(std::string_view key, const BigInteger& defaultValue) const;
    void SetBigInteger(std::string_view key, const BigInteger& value);
    // A stored big-integer text as the game reads it: past surrounding white space, within the length limit.
    [[nodiscard]] static std::optional<BigInteger> ReadBigIntegerText(std::string_view text);
    bool HasKey(std::string_view key) const;
    bool HasKey(const engine::StoreKey& key) const;
    void RemoveKey(std::string_view key);
    void DeleteAll(bool forceDeletion);
    void ForceSave();
};

}  // namespace Brisqwell
