#include "engine/platform/Clock.h"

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
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

namespace {
const WallClock* g_clock = nullptr;
}

const WallClock& CurrentWallClock() {
    static const SystemWallClock system;
    return g_clock ? *g_clock : system;
}

void SetWallClock(const WallClock* clock) { g_clock = clock; }

}  // namespace engine
