// The wall clock of a headless session: a fixed start date that moves with the session's stepped
// frame clock, so two runs of one script see the same dates.
#pragma once
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

class SessionWallClock : public engine::WallClock {
public:
    // 2027-01-01 00:00 UTC.
    static constexpr int64_t kDefaultStartMicros = 1798761600LL * 1000000;

    SessionWallClock(engine::FrameClock& frames, int64_t startMicros = kDefaultStartMicros)
        : frames_(frames), start_(startMicros), frameStart_(frames.Seconds()) {}
    int64_t UtcNowMicros() const override {
        return start_ + static_cast<int64_t>((frames_.Seconds() - frameStart_) * 1e6);
    }
    int64_t LocalOffsetSeconds(int64_t) const override { return 0; }

private:
    engine::FrameClock& frames_;
    int64_t start_;
    double frameStart_;
};
