#include "tests/support/SeedKeys.hpp"

#include <charconv>
#include <cstdint>

#include "engine/store/PreferenceStore.hpp"

std::function<void(engine::PreferenceStore&)> SeedKeys(std::map<std::string, std::string> keys,
                                                       std::set<std::string> textKeys) {
    return [keys = std::move(keys), textKeys = std::move(textKeys)](engine::PreferenceStore& store) {
        for (const auto& [key, value] : keys) {
            int32_t number = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The whole text must parse and fit 32 bits: "42" becomes an int, while "12abc" stops
            // early, "3000000000" overflows and an empty value has no digits, so these stay text.
            // A key in `textKeys` stays text even when its value is "42".
            if (error == std::errc{} && end == value.data() + value.size() && !textKeys.contains(key)) {
                store.SetInt(key, number);
            } else {
                store.SetString(key, value);
            }
        }
    };
}
