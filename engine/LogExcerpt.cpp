/*
 * Quotes a value for a log line; 64 characters still fit whole, 65 are cut to 64.
 */
#include "engine/LogExcerpt.hpp"

#include <fmt/format.h>

namespace engine {

std::string LogExcerpt(std::string_view value) {
    if (value.size() <= LOG_EXCERPT_CHARACTERS) {
        return fmt::format("'{}'", value);
    }
    return fmt::format("'{}...' ({} characters)", value.substr(0, LOG_EXCERPT_CHARACTERS), value.size());
}

}  // namespace engine
