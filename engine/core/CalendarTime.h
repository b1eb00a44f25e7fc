// A DateTime's calendar date and wall-clock time (proleptic Gregorian), for showing and naming.
#pragma once
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

struct CalendarTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

// The date's own fields, whatever its kind (a local date gives local wall-clock time).
CalendarTime ToCalendarTime(const DateTime& date);
// The inverse: the instant of those fields, of the given kind. Fields are taken as they are
// (no range check); callers check them first.
DateTime ToDateTime(const CalendarTime& time, DateTimeKind kind);
// A field of a date or time with at least two digits: 7 gives "07".
std::string TwoDigits(int value);

}  // namespace engine
