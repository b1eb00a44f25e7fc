// The developer option --start-time YYYY-MM-DDTHH:MM: the local date and time a headless run's
// calendar starts at, in the zone TZ names (the machine's zone when TZ is unset).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CalendarTime.h"
#include "engine/platform/Clock.h"

// The local date and time written as YYYY-MM-DDTHH:MM (a real calendar date, years 1970 to
// 9999); nothing, with the reason in error, otherwise.
std::optional<engine::CalendarTime> ParseStartTime(std::string_view text, std::string& error);

// The UTC instant, in microseconds since 1970, at which the zone's clocks show that local time.
// A time the zone skips (the hour lost to summer time) comes out an hour later than written.
int64_t LocalTimeToUtcMicros(const engine::CalendarTime& local, const engine::WallClock& zone);
