#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/JsonUtility.hpp"
#include "engine/Result.hpp"

namespace Orvexa {

// The kit's typed view of the preference store. Every key is decorated (prefix + key + version), so the
// kit's names never meet the game's. No write flushes by itself.
class ADataManager {
public:
    static constexpr std::string_view _prefix = "";
    static constexpr int _version = 1;

    static std::string GetKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll(bool force);  // wipes the whole store, the game's keys too, only when forced
    static void ForceSave();

    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static bool GetBool(std::string_view key, bool defaultValue);  // true only for a stored 1
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    // The stored JSON text (or defaultText when the key is absent) read into a T; unreadable text is an error.
    template <class T>
    [[nodiscard]] static engine::Result<T> GetObject(std::string_view key, std::string_view defaultText) {
        const std::string text = HasKey(key) ? GetString(key, "") : std::string(defaultText);
        return engine::JsonUtility::FromJson<T>(text);
    }
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        SetString(key, engine::JsonUtility::ToJson(value));
    }
};

}  // namespace Orvexa
