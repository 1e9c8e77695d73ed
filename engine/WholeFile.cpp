/*
 * Puts a file's new content under a temporary name, confirms the stream took all of it, then
 * renames it over the target; a failure at either step is logged, removes the temporary and
 * returns false.
 */
#include "engine/WholeFile.hpp"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/Log.hpp"

namespace engine {

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    // the process id keeps two runs on one folder apart
    std::filesystem::path temporary = path;
    // Appending to the whole name keeps the temporary in the target's own folder, so the rename
    // stays within one directory: "save.json" in process 412 becomes "save.json.tmp-412".
    temporary += ".tmp-" + std::to_string(getpid());
    return temporary;
}

bool ReplaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Warning("WholeFile: cannot put '{}' in place ({}); the old file stays", path.string(), error.message());
        // This call overwrites `error`, so the rename's message has to be logged before it.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when flushed, so the stream's state is read after this; the
        // block then closes the file before the rename.
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written) {
        Log::Warning("WholeFile: cannot write '{}'; the old file stays", temporary.string());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return ReplaceWithTemporary(temporary, path);
}

}  // namespace engine
