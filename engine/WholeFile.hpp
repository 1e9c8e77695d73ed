#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Files the game writes whole are written beside their place under a temporary name, then renamed over it, so
// a process killed at any moment leaves either the old file or the new one, never an empty or half-written one.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
bool ReplaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path);  // logs why not
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);                          // logs why not

}  // namespace engine
