// Wall clocks. The current clock answers "now" for dates (daily bonus, first launch, free
// rewards); the game installs a ResistantWallClock, tests a ManualWallClock. Frame time does not
// come from here (see engine/core/Time.h).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Microseconds since 1970-01-01 00:00 UTC.
    virtual int64_t UtcNowMicros() const = 0;
    // Offset of local time from UTC at the given UTC instant, in seconds.
    virtual int64_t LocalOffsetSeconds(int64_t utcMicros) const = 0;
};

// The machine's clock and time zone.
class SystemWallClock : public WallClock {
  public:
    int64_t UtcNowMicros() const override;
    int64_t LocalOffsetSeconds(int64_t utcMicros) const override;
};

// A clock that says what it is told; the zone offset is fixed.
class ManualWallClock : public WallClock {
  public:
    explicit ManualWallClock(int64_t utcMicros = 0, int64_t offsetSeconds = 0)
        : now_(utcMicros), offset_(offsetSeconds) {}
    int64_t UtcNowMicros() const override { return now_; }
    int64_t LocalOffsetSeconds(int64_t) const override { return offset_; }
    void Set(int64_t utcMicros) { now_ = utcMicros; }
    void Advance(int64_t micros) { now_ += micros; }
    void SetOffset(int64_t seconds) { offset_ = seconds; }

  private:
    int64_t now_;
    int64_t offset_;
};

// A clock that setting the machine's clock back cannot move back, so a player cannot turn back
// time to collect a daily reward twice. It reads the wall time once, at start, and then advances
// with the monotonic clock, which no clock setting changes. Across runs it starts no earlier than
// floorMicros, the latest time the profile has recorded (the game passes it in and records it).
//
// What it cannot do on a machine without trusted network time: a clock set forward between runs
// is believed (and the recorded time then moves forward with it), and within a run it does not
// follow a correction of the machine's clock either way.
class ResistantWallClock : public WallClock {
  public:
    // Microseconds of a clock that only ever moves forward; any start point.
    using MonotonicMicros = std::function<int64_t()>;
    static int64_t SteadyMicros();

    ResistantWallClock(const WallClock& source, int64_t floorMicros,
                       MonotonicMicros monotonic = SteadyMicros);
    int64_t UtcNowMicros() const override;
    // The zone comes from the machine: a change of time zone is not a change of time.
    int64_t LocalOffsetSeconds(int64_t utcMicros) const override {
        return source_.LocalOffsetSeconds(utcMicros);
    }

  private:
    const WallClock& source_;
    MonotonicMicros monotonic_;
    int64_t startMicros_;
    int64_t monotonicStart_;
};

// The machine's clock, one for the process.
const WallClock& SystemClock();

// The clock DateTime::Now reads. Defaults to the system clock.
const WallClock& CurrentWallClock();
// Installs a clock (nullptr restores the system clock); the caller keeps it alive.
void SetWallClock(const WallClock* clock);

}  // namespace engine
