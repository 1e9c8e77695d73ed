#include "engine/Resources.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/Log.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& ContentRoot() {
    static std::string root = HEARTLAPS_CONTENT_DIR;
    return root;
}

// Content paths are plain relative names; anything that could reach outside the root is refused outright,
// even "a/../b", which would stay inside: no resource needs it.
bool IsSafe(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) {
        return false;
    }
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
        return false;
    }
    if (path.size() >= 2 && path[1] == ':') {  // a drive letter
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The resource file of a checked path: the path itself, then with each known extension.
std::optional<fs::path> FindFile(std::string_view path) {
    if (!IsSafe(path)) {
        Log::Error("Resources: refused '{}': content paths are relative and stay inside the content root", path);
        return std::nullopt;
    }
    if (path.empty() || path.back() == '/' || path.back() == '\\') {
        return std::nullopt;  // a folder, and "Maps/" must not find a file named ".json"
    }
    const fs::path base = fs::path(ContentRoot()) / fs::path(path);
    for (const char* extension : {"", ".json", ".txt"}) {
        fs::path candidate = base;
        candidate += extension;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

void Resources::SetContentRoot(std::string root) {
    ContentRoot() = std::move(root);
}

const std::string& Resources::GetContentRoot() {
    return ContentRoot();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = FindFile(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    std::string text;
    if (stream.is_open()) {
        // whole blocks at a time: a character at a time was most of what reading the start's files cost
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        text = std::move(bytes).str();
    }
    if (!stream.is_open() || stream.bad()) {
        Log::Error("Resources: could not read '{}'", file->string());
        return std::nullopt;
    }
    return text;
}

bool Resources::Exists(std::string_view path) {
    return FindFile(path).has_value();
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path, int width, int height) {
    const std::optional<fs::path> file = FindFile(path);
    if (!file) {
        Log::Error("Resources: no picture '{}'", path);
        return nullptr;
    }
    if (width > 0 && height > 0 && path.ends_with(".svg")) {
        return Texture::LoadSvgWhenRead(file->string(), width, height);
    }
    Result<std::shared_ptr<Texture>> loaded = Texture::LoadFile(file->string(), width, height);
    if (!loaded) {
        Log::Error("Resources: {}", loaded.Error());
        return nullptr;
    }
    return std::move(loaded).Value();
}

std::vector<std::string> Resources::ListFolder(std::string_view path) {
    std::vector<std::string> names;
    if (!IsSafe(path)) {
        Log::Error("Resources: refused folder '{}': content paths are relative and stay inside the content root", path);
        return names;
    }
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(ContentRoot()) / fs::path(path), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
