// A calendar instant in the form saved profiles use: ticks of 100 ns since 0001-01-01 00:00 and a
// kind (unspecified, UTC or local). Local dates hold local wall-clock ticks.
#pragma once
#include <cstdint>

namespace engine {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    static DateTime Now();     // local time from the current wall clock
    static DateTime UtcNow();  // UTC from the current wall clock

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Seconds from other to this (this - other), comparing instants on one time base.
    double SecondsSince(const DateTime& other) const;

    // The 64-bit form: ticks in the low 62 bits, kind in the top 2; a local date is written as its
    // UTC ticks with kind 2, which makes the value negative.
    int64_t ToBinary() const;
    // Inverse of ToBinary; a local date comes back in the current time zone. Ticks outside the
    // calendar give false.
    static bool FromBinary(int64_t data, DateTime& out);

    friend bool operator==(const DateTime&, const DateTime&) = default;

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
