// The bike's rules as tables: stats from upgrades, throttle while leaning, the lean target, the
// automatic gear choice, lanes in every layout and the outcome of touching a vehicle.
#include <gtest/gtest.h>

#include "ride/bike/MotorRules.h"

using namespace motor_rules;

namespace {
constexpr float kLaneWidth = 2.96184f;
constexpr float kLane = 1.48092f;
}  // namespace

TEST(MotorRules, DerivedStatsFromBaseValuesAndSteps) {
    struct Case {
        float power, handling, braking;
        float topKmh, brakeKmhPerS, handlingOut;
    };
    const Case cases[] = {
        // clang-format off
        {50, 50, 50, 129, 39.5f, 550},
        {55, 50, 50, 133.5f, 39.5f, 550},  // one power step: +4.5 km/h
        {50, 55, 50, 129, 39.5f, 575},     // one handling step: +25
        {50, 50, 55, 129, 42.25f, 550},    // one braking step: +2.75 km/h per second
        {340, 265, 275, 390, 163.25f, 1625},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << "/" << c.handling << "/" << c.braking);
        const DerivedStats s = ComputeDerivedStats(c.power, c.handling, c.braking, 5.5f);
        EXPECT_NEAR(s.maxSpeed * kMsToKmh, c.topKmh, 1e-3);
        EXPECT_NEAR(s.braking * kMsToKmh, c.brakeKmhPerS, 1e-3);
        EXPECT_FLOAT_EQ(s.handling, c.handlingOut);
        EXPECT_NEAR(s.maxAcceleration, s.maxSpeed * 5.5f * 30 * 0.00017f / 140, 1e-7);
    }
}

TEST(MotorRules, LeaningTakesThrottleAway) {
    struct Case {
        float kmh, tilt, effect;
    };
    const Case cases[] = {{100, 0, 1}, {100, 1, 0.5f}, {100, -1, 0.5f},   {100, 0.5f, 0.75f},
                          {200, 1, 0}, {250, 1, 0},    {200, 0.5f, 0.5f}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h, tilt " << c.tilt);
        EXPECT_NEAR(TiltEffectOnSpeed(c.kmh, c.tilt), c.effect, 1e-6);
    }
}

TEST(MotorRules, LeanTargetGrowsWithHandlingSpeedAndWheelie) {
    struct Case {
        float handling, speed, tilt;
        bool wheeling;
        float lean;
    };
    const Case cases[] = {
        // clang-format off
        {550, 15, 1, false, 11.1f},          // 550 x 0.002 + 0 + 10
        {550, 40, 1, false, 13.6f},          // + (40 - 15) x 0.1
        {550, 40, -0.5f, false, -6.8f},
        {550, 40, 1, true, 13.6f * 1.8f},
        {300, 8, 1, false, 9.9f},            // slower than 15 units/s leans less
        {550, 40, 0, true, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.handling << " " << c.speed << " " << c.tilt << " " << c.wheeling);
        EXPECT_NEAR(LeanTarget(c.handling, c.speed, c.tilt, c.wheeling), c.lean, 1e-4);
    }
}

TEST(MotorRules, AutomaticGearIsTheLowestThatDoesNotOverRev) {
    // Index 2 first gear .. 5 top gear.
    const std::vector<float> ratios{0, 0, 3.0f, 2.0f, 1.5f, 1.0f};
    // Geared rpm = speed x 6 x 2.5 x ratio x 5.5 x 0.5 = 41.25 x speed x ratio.
    auto rpm = [](float speed, float ratio) { return 41.25f * speed * ratio; };
    struct Case {
        float speed;
        int gear;
    };
    const Case cases[] = {
        {0, -1},   // too slow to measure
        {8, 2},    // first gear at the base speed
        {90, 2},   // 11137 rpm in first: still first
        {97, 3},   // first would turn 12003: second
        {150, 4},  // second would turn 12375: third
        {200, 5},  // third would turn 12375: top
        {400, 5},  // even past what the top gear can turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        const int g = AutomaticGearTarget(ratios, c.speed, 5.5f, 0.5f, 12000);
        EXPECT_EQ(g, c.gear);
        if (g > 2) {
            EXPECT_GT(rpm(c.speed, ratios[g - 1]), 11900);
        }
        if (g >= 2 && g < 5) {
            EXPECT_LE(rpm(c.speed, ratios[g]), 11900);
        }
    }
    // Fewer than four entries: always first gear.
    EXPECT_EQ(AutomaticGearTarget({0, 0, 3.0f}, 200, 5.5f, 0.5f, 12000), 2);
}

TEST(MotorRules, LanesInEveryLayout) {
    TrafficSegment oneWay{"Generic_OneWay", {kLane, 3 * kLane}, kLaneWidth, false, {}};
    TrafficSegment twoWay{"Generic_TwoWay", {kLane, 3 * kLane}, kLaneWidth, true, {-kLane, -3 * kLane}};
    struct Case {
        const char* what;
        const TrafficSegment* s;
        bool driveOnLeft;
        float x;
        int lane;
        bool opposite;
    };
    const Case cases[] = {
        {"one-way inner lane", &oneWay, false, 1.0f, 0, false},
        {"one-way outer lane", &oneWay, false, 4.0f, 1, false},
        {"one-way past the edge", &oneWay, false, 7.0f, 1, false},
        {"one-way left of the road", &oneWay, false, -1.0f, 0, false},
        {"one-way, left-hand traffic: no oncoming lanes", &oneWay, true, 4.0f, 1, false},
        {"two-way own inner lane", &twoWay, false, 2.0f, 0, false},
        {"two-way own outer lane", &twoWay, false, 3.5f, 1, false},
        {"two-way oncoming inner lane", &twoWay, false, -1.0f, 0, true},
        {"two-way oncoming outer lane", &twoWay, false, -4.0f, 1, true},
        {"two-way beyond the oncoming edge", &twoWay, false, -8.0f, 1, true},
        {"left-hand traffic: the layout's lanes are oncoming", &twoWay, true, 2.0f, 0, true},
        {"left-hand traffic: the layout's oncoming lanes are the bike's", &twoWay, true, -4.0f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LanePlace p = LaneAt(*c.s, c.x, c.driveOnLeft);
        EXPECT_EQ(p.laneId, c.lane);
        EXPECT_EQ(p.isOnOppositeLane, c.opposite);
    }
}

TEST(MotorRules, ContactWithAVehicle) {
    const float kmh = kKmhToMs;
    struct Case {
        const char* what;
        bool oncoming;
        float bikeZ, bikeKmh, vehicleZ, vehicleKmh;
        ContactOutcome outcome;
    };
    // Bike front length 1, vehicle front length 2.
    const Case cases[] = {
        {"oncoming, slow", true, 0, 20, 3, 10, ContactOutcome::Crash},
        {"parked vehicle ahead", false, 0, 80, 2.5f, 0, ContactOutcome::Crash},
        {"closing at 51 km/h", false, 0, 131, 2.5f, 80, ContactOutcome::Crash},
        {"closing at 49 km/h", false, 0, 129, 2.5f, 80, ContactOutcome::BumpHard},
        {"closing at exactly 50 km/h", false, 0, 130, 2.5f, 80, ContactOutcome::BumpHard},
        {"vehicle front behind the bike's front", false, 0, 100, -1.5f, 90, ContactOutcome::BumpSlow},
        {"vehicle already behind the bike", false, 0, 100, -2.5f, 120, ContactOutcome::ParkVehicle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClassifyContact(c.oncoming, c.bikeZ, 1, c.bikeKmh * kmh, c.vehicleZ, 2, c.vehicleKmh * kmh),
                  c.outcome);
    }
}
