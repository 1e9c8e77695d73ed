#pragma once

#include <array>

// The game's languages; a code's position is its language index, stored under "LANGUAGE_INDEX" and the
// position of its text in every translation entry.
inline constexpr std::array<const char*, 18> LANGUAGE_CODES = {
    "en", "fr", "de", "es", "it", "pt", "br", "ru", "ja", "ko", "zh-Hans", "zh-Hant", "ar", "hi", "id", "tr", "th", "vi"};
