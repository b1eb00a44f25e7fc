/*
 * Supplies wall time in microseconds and holds the process-wide pointer to the installed clock,
 * falling back to the system clock when that is null. ResistantWallClock samples its source once
 * and afterwards adds only monotonic progress to that start.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemWallClock::UtcNowMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::LocalOffsetSeconds(int64_t utcMicros) const {
    std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
    std::tm local{};
    // An instant that cannot be converted is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

int64_t ResistantWallClock::SteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Members initialise in declaration order, so monotonic_ must stay declared before
// monotonicStart_, which calls it. The source is held by reference and must outlive this clock.
ResistantWallClock::ResistantWallClock(const WallClock& source, int64_t floorMicros,
                                       MonotonicMicros monotonic)
    : source_(source),
      monotonic_(std::move(monotonic)),
      startMicros_(std::max(source.UtcNowMicros(), floorMicros)),
      monotonicStart_(monotonic_()) {}

// Started at 1000 with the monotonic source at 50, a reading of 80 gives 1030 and one of 40 gives
// 1000.
int64_t ResistantWallClock::UtcNowMicros() const {
    // A monotonic source never goes back; the guard keeps a faulty one from doing so either.
    return startMicros_ + std::max<int64_t>(0, monotonic_() - monotonicStart_);
}

namespace {
const WallClock* g_clock = nullptr;
}

const WallClock& SystemClock() {
    static const SystemWallClock system;
    return system;
}

const WallClock& CurrentWallClock() { return g_clock ? *g_clock : SystemClock(); }

void SetWallClock(const WallClock* clock) { g_clock = clock; }

}  // namespace engine
