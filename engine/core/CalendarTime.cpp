/*
 * Converts between tick counts and calendar fields in integer arithmetic. Both directions start
 * the year on 1 March, which puts the leap day last, and split days into 400-year eras of 146097
 * days. Fractions of a second are dropped, so a round trip keeps whole seconds only.
 */
#include "engine/core/CalendarTime.h"

namespace engine {

CalendarTime ToCalendarTime(const DateTime& date) {
    const int64_t ticks = date.Ticks();
    const int64_t days = ticks / DateTime::kTicksPerDay;
    const int64_t secondsOfDay = (ticks % DateTime::kTicksPerDay) / DateTime::kTicksPerSecond;
    CalendarTime t;
    t.hour = static_cast<int>(secondsOfDay / 3600);
    t.minute = static_cast<int>(secondsOfDay / 60 % 60);
    t.second = static_cast<int>(secondsOfDay % 60);
    // Days since 0001-01-01 to a civil date, by 400-year eras counted from 0000-03-01.
    const int64_t z = days + 306;  // 0000-03-01 is 306 days before 0001-01-01
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing. For 2000-02-29 doe is 146096, giving
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last 1 it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

DateTime ToDateTime(const CalendarTime& time, DateTimeKind kind) {
    // Civil date to days since 0001-01-01, by the same eras as above.
    const int64_t y = time.year - (time.month <= 2 ? 1 : 0);
    // Rounds down for negative y: -1 gives era -1 and yoe 399, so yoe stays in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = time.month > 2 ? time.month - 3 : time.month + 9;
    // The fraction counts the days before the month: mp 0, 1, 2, 3 give 0, 31, 61, 92.
    const int64_t doy = (153 * mp + 2) / 5 + time.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = era * 146097 + doe - 306;
    const int64_t seconds =
        days * 86400 + int64_t{time.hour} * 3600 + int64_t{time.minute} * 60 + time.second;
    return DateTime(seconds * DateTime::kTicksPerSecond, kind);
}
// 7 becomes 07, while 123 and -5 are left unpadded.
std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace engine
