#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Case mapping of UTF-8 text by the rules of one of the game's languages ("en", "tr", "zh-Hans", ...):
// Turkish dotted and dotless i, German sharp s to "SS", Greek final sigma. Translation keys are lower-cased,
// shown texts upper-cased. Bytes that are not UTF-8 are passed through unchanged; a code ICU does not know
// maps by the rules every language shares.
std::string ToLower(std::string_view utf8, std::string_view languageCode);
std::string ToUpper(std::string_view utf8, std::string_view languageCode);

}  // namespace engine::text
