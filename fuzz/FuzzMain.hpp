#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Every fuzz target reads its input as text and keeps the game's log quiet, so a run prints only findings.
namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

void Quiet();

}  // namespace fuzz
