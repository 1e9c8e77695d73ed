#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;  // what one key of the store holds

// A key read again and again (every crossing reads a few): it finds its entry once and reads it from then on
// without hashing its name, as long as the store it was read from keeps the same set of keys. Writing any value
// keeps it; a key added, a delete or a delete-all makes its next read look the name up again.
class StoreKey {
public:
    explicit StoreKey(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    friend class PreferenceStore;
    std::string _name;
    mutable uint64_t _layout = 0;                // the store and set of keys it was found in; 0: not yet looked up
    mutable const StoreValue* _value = nullptr;  // its entry there; null while the key is absent
};

}  // namespace engine
