// The time label's pulse and the clock tick over the last ten seconds.
#include <gtest/gtest.h>

#include "hud/CriticalTimeLook.h"

TEST(CriticalTimeLook, PulsesRedAtOddSecondsAndTheTickGrowsLouder) {
    struct Case {
        float t, blend, volume;
    };
    const Case cases[] = {
        // clang-format off
        {9.9f, 0.1f, 0.02f},  // just critical: nearly orange, nearly silent
        {9.5f, 0.5f, 0.1f},   // halfway between orange and red
        {9.0f, 1.0f, 0.2f},   // full red at an odd second
        {8.0f, 0.0f, 0.4f},   // orange again at an even second
        {7.5f, 0.5f, 0.5f},
        {5.0f, 1.0f, 1.0f},   // full volume from 5 s down
        {0.4f, 0.4f, 1.0f},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const CriticalTimeLook look = CriticalTimeLookAt(c.t);
        EXPECT_NEAR(look.blend, c.blend, 1e-5f);
        EXPECT_NEAR(look.tickVolume, c.volume, 1e-5f);
    }
}
