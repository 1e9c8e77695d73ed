#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t LOG_EXCERPT_CHARACTERS = 64;  // a bad stored value shows this much of itself in a log line

// A value from outside as a log line shows it: quoted, and past the cap cut short with its full length, so a
// megabyte of junk in the store gives one short line rather than a megabyte of log at every start.
std::string LogExcerpt(std::string_view value);

}  // namespace engine
