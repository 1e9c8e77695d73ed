/*
 * Fills one comment row and turns its date text into a short age. The text goes through ParseDate
 * to Unix seconds, then through GetTimeAgo, which measures them against the device clock. The
 * calendar arithmetic is done here on plain integers, so no local time zone enters into it. A date
 * that does not parse costs the row only its age.
 */
#include "dating/MessageBloc.hpp"

#include <charconv>

#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"

namespace {

// Checking the end pointer makes the whole field count: "1a" is refused rather than read as 1.
bool ReadNumber(std::string_view text, size_t at, size_t length, int& out) {
    if (at + length > text.size()) {
        return false;
    }
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    return error == std::errc() && end == begin + length;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months of the year before, which puts the leap day at the very
    // end of a year.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Days since 1 March: that date gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
}

}  // namespace

void MessageBloc::Init(const std::string& name, const std::string& date, const std::string& message,
                       int32_t spriteIndex) {
    if (tName) {
        tName->text = name;
    }
    if (tDate) {
        tDate->text = date;
    }
    if (tMessage) {
        tMessage->text = message;
    }
    if (tTime) {
        const std::optional<int64_t> written = date.empty() ? engine::Device::UnixSeconds() : ParseDate(date);
        if (!written) {
            engine::Log::Warning("MessageBloc: the date '{}' does not read, the row shows no age",
                                 engine::LogExcerpt(date));
        }
        tTime->text = written ? GetTimeAgo(*written) : std::string{};
    }
    if (icon && assetsManager() != nullptr) {
        icon->sprite = assetsManager()->GetSprite("USER_ICON_" + std::to_string(spriteIndex));
    }
}

std::string MessageBloc::GetTimeAgo(int64_t dateTime) {
    const int64_t span = engine::Device::UnixSeconds() - dateTime;
    const int64_t minutes = span / 60;
    if (span < 5 * 60) {
        return "now";
    }
    if (minutes < 60) {
        // Integer division rounds down to a multiple of five: 59 minutes give "55min".
        return std::to_string(minutes / 5 * 5) + "min";
    }
    const int64_t hours = minutes / 60;
    if (hours < 24) {
        return std::to_string(hours) + "h";
    }
    const int64_t days = hours / 24;
    if (days < 7) {
        return std::to_string(days) + "d";
    }
    // The larger units round down too: 29 days are "4w", 30 are "1m" and 364 are "12m".
    if (days < 30) {
        return std::to_string(days / 7) + "w";
    }
    if (days < 365) {
        return std::to_string(days / 30) + "m";
    }
    return std::to_string(days / 365) + "y";
}

std::optional<int64_t> MessageBloc::ParseDate(std::string_view text) {
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The length is tested first, so the fixed positions after it are never read past the end of a
    // shorter text.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && (text[10] == ' ' || text[10] == 'T') &&
                        text[13] == ':' && text[16] == ':';
    if (!shaped || !ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    // Second 60 is let through for a leap second; it comes out as the first second of the next
    // minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}
