// The wall clock of a headless session: a fixed start date that moves with the session's stepped
// frame clock, so two runs of one script see the same dates. By default it starts on 2027-01-01
// 00:00 UTC and reads local time as UTC; a session given its start time (--start-time) keeps the
// machine's zone (TZ), summer time included.
#pragma once
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

class SessionWallClock : public engine::WallClock {
  public:
    // 2027-01-01 00:00 UTC.
    static constexpr int64_t kDefaultStartMicros = 1798761600LL * 1000000;

    // zone: the offsets of local time; nullptr reads local time as UTC. Not owned.
    SessionWallClock(engine::FrameClock& frames, int64_t startMicros = kDefaultStartMicros,
                     const engine::WallClock* zone = nullptr)
        : frames_(frames), start_(startMicros), frameStart_(frames.Seconds()), zone_(zone) {}
    int64_t UtcNowMicros() const override {
        return start_ + static_cast<int64_t>((frames_.Seconds() - frameStart_) * 1e6);
    }
    int64_t LocalOffsetSeconds(int64_t utcMicros) const override {
        return zone_ ? zone_->LocalOffsetSeconds(utcMicros) : 0;
    }

  private:
    engine::FrameClock& frames_;
    int64_t start_;
    double frameStart_;
    const engine::WallClock* zone_;
};
