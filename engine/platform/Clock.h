// Wall clocks. The system clock answers "now" for dates (daily bonus, first launch); tests and
// the resistant-clock use set it through the interface. Frame time does not come from here (see
// engine/core/Time.h).
#pragma once
#include <cstdint>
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

// The clock DateTime::Now reads. Defaults to the system clock.
const WallClock& CurrentWallClock();
// Installs a clock (nullptr restores the system clock); the caller keeps it alive.
void SetWallClock(const WallClock* clock);

}  // namespace engine
