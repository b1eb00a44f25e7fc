/*
 * Turns a written local time into a UTC instant: the text is checked for shape, digits and ranges,
 * then the calendar fields are shifted by the zone's offset. The parser knows no zone, so an hour
 * the zone skips still passes it.
 */
#include "app/StartTime.h"

#include <charconv>

namespace {
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
    const char* begin = text.data() + at;
    const auto [end, ec] = std::from_chars(begin, begin + digits, out);
    // The end test refuses a field that stops being a number early, such as "1x".
    return ec == std::errc() && end == begin + digits;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<engine::CalendarTime> ParseStartTime(std::string_view text, std::string& error) {
    engine::CalendarTime t;
    const bool shaped =
        text.size() == 16 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':';
    // Digits only: from_chars would take a sign.
    bool digits = shaped;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15})
        digits = digits && text[i] >= '0' && text[i] <= '9';
    if (!digits || !ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) ||
        !ReadNumber(text, 8, 2, t.day) || !ReadNumber(text, 11, 2, t.hour) ||
        !ReadNumber(text, 14, 2, t.minute)) {
        error = "--start-time: expected YYYY-MM-DDTHH:MM, got " + std::string(text);
        return std::nullopt;
    }
    // Month is tested before day, since DaysInMonth indexes its table with month - 1.
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59) {
        error = "--start-time: no such date and time: " + std::string(text);
        return std::nullopt;
    }
    return t;
}

int64_t LocalTimeToUtcMicros(const engine::CalendarTime& local, const engine::WallClock& zone) {
    const engine::DateTime wall = engine::ToDateTime(local, engine::DateTimeKind::Local);
    const int64_t wallMicros = (wall.Ticks() - engine::DateTime::kUnixEpochTicks) / 10;
    // The offset at a first guess of the instant, then at the instant that guess gives.
    const int64_t guess = wallMicros - zone.LocalOffsetSeconds(wallMicros) * 1000000;
    // If clocks go from +1 h to +2 h at 01:00 UTC, local 01:30 first gets +2 h, a guess of 23:30
    // UTC; the offset there is +1 h, giving 00:30 UTC.
    return wallMicros - zone.LocalOffsetSeconds(guess) * 1000000;
}
