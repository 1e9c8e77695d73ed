#include "engine/text/CaseMap.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/stringpiece.h>

namespace engine::text {
namespace {

// The game's language codes as ICU locales; ICU only differs by locale for a few of them (tr, el, lt, ...),
// but naming each keeps the choice in one place.
constexpr std::array<std::pair<std::string_view, const char*>, 18> LOCALES{{
    {"en", "en"},
    {"fr", "fr"},
    {"de", "de"},
    {"es", "es"},
    {"it", "it"},
    {"pt", "pt"},
    {"br", "pt_BR"},
    {"ru", "ru"},
    {"ja", "ja"},
    {"ko", "ko"},
    {"zh-Hans", "zh_Hans"},
    {"zh-Hant", "zh_Hant"},
    {"ar", "ar"},
    {"hi", "hi"},
    {"id", "id"},
    {"tr", "tr"},
    {"th", "th"},
    {"vi", "vi"},
}};

// Another code goes to ICU as it is: "el" still gets Greek rules, and one ICU does not know gets the root's.
std::string LocaleFor(std::string_view languageCode) {
    for (const auto& [code, locale] : LOCALES) {
        if (code == languageCode) {
            return locale;
        }
    }
    return std::string(languageCode.substr(0, languageCode.find('\0')));
}

enum class Direction { Lower, Upper };

std::string Map(std::string_view utf8, std::string_view languageCode, Direction direction) {
    if (utf8.empty() || utf8.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return std::string(utf8);
    }
    std::string mapped;
    mapped.reserve(utf8.size());
    icu::StringByteSink<std::string> sink(&mapped);
    const icu::StringPiece source(utf8.data(), static_cast<int32_t>(utf8.size()));
    const std::string locale = LocaleFor(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    // ICU copies ill-formed sequences through as they are, so broken text still maps where it can
    if (direction == Direction::Lower) {
        icu::CaseMap::utf8ToLower(locale.c_str(), 0, source, sink, nullptr, status);
    } else {
        icu::CaseMap::utf8ToUpper(locale.c_str(), 0, source, sink, nullptr, status);
    }
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    return mapped;
}

}  // namespace

std::string ToLower(std::string_view utf8, std::string_view languageCode) {
    return Map(utf8, languageCode, Direction::Lower);
}

std::string ToUpper(std::string_view utf8, std::string_view languageCode) {
    return Map(utf8, languageCode, Direction::Upper);
}

}  // namespace engine::text
