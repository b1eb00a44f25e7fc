/*
 * Checks that a ResistantWallClock takes its start from the machine's clock or a recorded floor,
 * then advances by a monotonic source alone. The tests drive both inputs by hand: a
 * ManualWallClock stands for the machine and FakeMonotonic for elapsed time. Each clock is built
 * last, since its starting point is fixed from the values those two hold at that moment.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 86'400 * kSecond;
// 2026-12-27 13:57:13 UTC.
constexpr int64_t kNow = 1'798'379'833 * kSecond;

struct FakeMonotonic {
    int64_t micros = 5 * kSecond;  // any start point
    // The returned function captures this, so the fake must outlive the clock and stay at the same
    // address.
    engine::ResistantWallClock::MonotonicMicros Source() {
        return [this] { return micros; };
    }
};

}  // namespace

TEST(ResistantWallClock, WithinARunItMovesWithTheMonotonicClockWhateverTheMachinesClockDoes) {
    engine::ManualWallClock machine(kNow, 3600);
    FakeMonotonic monotonic;
    const engine::ResistantWallClock clock(machine, 0, monotonic.Source());
    EXPECT_EQ(clock.UtcNowMicros(), kNow);

    machine.Advance(-2 * kDay);  // the player sets the clock back two days
    monotonic.micros += 90 * kSecond;
    EXPECT_EQ(clock.UtcNowMicros(), kNow + 90 * kSecond);
    // The machine now stands 8 days past kNow, yet the reading stays at 90 seconds past it.
    machine.Advance(10 * kDay);  // or forward
    EXPECT_EQ(clock.UtcNowMicros(), kNow + 90 * kSecond);
    EXPECT_EQ(clock.LocalOffsetSeconds(kNow), 3600);  // the zone still comes from the machine
}

TEST(ResistantWallClock, ANewRunNeverStartsBeforeTheRecordedTime) {
    const struct {
        const char* what;
        int64_t machine;
        int64_t floor;
        int64_t start;
    } cases[] = {
        {"clock set back below the record", kNow - kDay, kNow, kNow},
        {"clock set back, no record yet", kNow - kDay, 0, kNow - kDay},
        {"clock ahead of the record", kNow + kDay, kNow, kNow + kDay},  // believed: nothing to check it by
        {"clock equal to the record", kNow, kNow, kNow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::ManualWallClock machine(c.machine);
        FakeMonotonic monotonic;
        // The start is the later of machine time and floor; a floor of 0 leaves the machine's time
        // as it is.
        const engine::ResistantWallClock clock(machine, c.floor, monotonic.Source());
        EXPECT_EQ(clock.UtcNowMicros(), c.start);
    }
}

TEST(ResistantWallClock, AMonotonicSourceThatStepsBackDoesNotTakeTheClockBack) {
    const engine::ManualWallClock machine(kNow);
    FakeMonotonic monotonic;
    const engine::ResistantWallClock clock(machine, 0, monotonic.Source());
    monotonic.micros -= kSecond;
    EXPECT_EQ(clock.UtcNowMicros(), kNow);
}
