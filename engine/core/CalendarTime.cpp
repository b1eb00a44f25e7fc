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
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace engine
