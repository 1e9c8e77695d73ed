/*
 * Ties a uniquely named directory's lifetime to an object.
 */
#include "tests/support/TempFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "heartlaps-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // mkdtemp replaced the X's in place, so this is the real path.
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}
