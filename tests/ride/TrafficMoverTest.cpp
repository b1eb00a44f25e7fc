/*
 * Checks how a single vehicle behaves once it is on the road: braking, throttle, parking, close
 * overtakes, head lights, giving way, lane changes and its shadow. Car puts a pooled vehicle on
 * the road at a known speed, and the test then calls Behave for one round of decisions or Move for
 * the motion alone, so each can be checked without the other. The vehicles read the bike from
 * traffic->bike and look for each other through the same director, so one left active can change
 * what the next case sees. That is why the loops park their vehicles with Deactivate before going
 * on.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "ride/weather/WeatherManager.h"

namespace {
using ride_test::kLane;

// The inverse of the 2.5 that turns units/s into km/h, so 3 km/h is 1.2 units/s.
constexpr float kKmh = 0.4f;  // km/h in units/s

struct TrafficMoverTest : ride_test::TrafficFixture {
    void SetUp() override {
        TrafficFixture::SetUp();
        Build("Generic_TwoWay", 4);
        traffic->bike.speedKmh = 120;
        traffic->bike.posX = kLane;
    }
    // A same-direction vehicle in lane 0 at z with a speed (units/s).
    TrafficMover& Car(int i, float z, float speed, bool oncoming = false) {
        TrafficMover& m = Vehicle(i);
        m.Activate(0, oncoming, {oncoming ? -kLane : kLane, 0, z}, false);
        // Written after Activate so that the test's speed is the one that counts. With both values
        // equal, the throttle has nothing to gain and only braking can change the speed.
        m.curSpeed = m.targetSpeed = speed;
        return m;
    }
};

// The brake falls in a straight line with the gap, 1.3 - 0.0325 * gap, held between 0 and 1: a gap
// of 20 gives 0.65 and 40 gives 0. Full brake takes off 60 units/s each second.
TEST_F(TrafficMoverTest, BrakingByTheGapToTheCarAhead) {
    struct Case {
        float gap;
        float brake;
        float speedAfter;  // from 30 units/s behind one at 10 units/s, one 0.02 s step
    };
    const Case cases[] = {
        {9.23f, 1.0f, 30 - 60 * 0.02f},        // full brake
        {20, 0.65f, 30 - 0.65f * 60 * 0.02f},  // 1.3 - 0.65
        {40, 0, 30},                           // none from 40: the throttle, at its target
        {45, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        TrafficMover& back = Car(0, 100, 30);
        // The gap runs from nose to rear, so the 10 covers the two front lengths of 5: the nose is
        // at 105 and the rear at 105 + gap.
        TrafficMover& front = Car(1, 100 + 10 + c.gap, 10);
        back.Behave(0.02f);
        EXPECT_NEAR(back.brakeVal, c.brake, 1e-3f);
        EXPECT_NEAR(back.curSpeed, c.speedAfter, 1e-3f);
        // Braking and throttle exclude each other here: the throttle reads 0 as long as there is
        // any brake.
        EXPECT_FLOAT_EQ(back.throttleVal, c.gap >= 40 ? 0.2f : 0);
        back.Deactivate(true);
        front.Deactivate(true);
    }
}

TEST_F(TrafficMoverTest, NeverSlowerThanTheCarAheadLessThreeKmh) {
    TrafficMover& back = Car(0, 100, 12);
    Car(1, 115, 11);  // gap 5: a full 0.1 s brake would take it to 6
    back.Behave(0.1f);
    EXPECT_FLOAT_EQ(back.curSpeed, 11 - 3 * kKmh);
    // Nose inside the one ahead: its speed less 3 km/h at once.
    TrafficMover& inside = Car(2, 108, 25);
    inside.laneId = 0;
    inside.Behave(0.02f);
    EXPECT_FLOAT_EQ(inside.curSpeed, 11 - 3 * kKmh);
}

TEST_F(TrafficMoverTest, ThrottleRestartsEachStepAndAHitVehicleSlowsWithHazards) {
    TrafficMover& car = Car(0, 100, 10);
    car.targetSpeed = 20;
    car.Behave(0.02f);
    EXPECT_FLOAT_EQ(car.throttleVal, 0.2f);
    // 0.2 of a full 16 units/s each second adds 0.064 in one step.
    EXPECT_FLOAT_EQ(car.curSpeed, 10 + 0.2f * 16 * 0.02f);
    car.Behave(0.02f);
    // If the throttle added up over the steps it would read 0.4 by now.
    EXPECT_FLOAT_EQ(car.throttleVal, 0.2f);

    car.hasBeenHit = true;
    const float before = car.curSpeed;
    car.Behave(0.02f);
    EXPECT_FLOAT_EQ(car.brakeVal, 1);
    EXPECT_TRUE(car.isSignalingLeft && car.isSignalingRight);
    // 30 km/h a second off, and the throttle branch on top with nothing ahead.
    EXPECT_NEAR(car.curSpeed, before - 30 * kKmh * 0.02f + 0.2f * 16 * 0.02f, 1e-4f);
}

// The distance is the vehicle's position less the bike's, so with the bike at 1000 a vehicle at
// 949.99 is parked and one at 950.01 stays.
TEST_F(TrafficMoverTest, ParkedOnceBeyondFiftyBehindOrFourHundredFiftyAhead) {
    struct Case {
        float d;
        bool parked;
    };
    for (const Case c :
         {Case{-50.01f, true}, Case{-49.99f, false}, Case{450.01f, true}, Case{449.9f, false}}) {
        SCOPED_TRACE(c.d);
        traffic->bike.posZ = 1000;
        TrafficMover& car = Car(0, 1000 + c.d, 0);
        // Read after Car, because activating the vehicle has already raised the count.
        const int count = traffic->activeTrafficVehicleCount;
        car.Behave(0.02f);
        EXPECT_EQ(car.isActive, !c.parked);
        EXPECT_EQ(traffic->activeTrafficVehicleCount, count - (c.parked ? 1 : 0));
        car.Deactivate(true);
    }
}

// A second Deactivate must leave the shared count alone, or it would drop below the number of
// vehicles on the road.
TEST_F(TrafficMoverTest, ParkingTwiceCountsOnceAndAParkedVehicleStaysPut) {
    TrafficMover& car = Car(0, 100, 20);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 1);
    car.Deactivate(true);
    car.Deactivate(true);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 0);

    // The warm-up shows a parked vehicle: it neither moves nor reports.
    car.gameObject().SetActive(true);
    car.transform().localPosition = {kLane, 0, 100};
    traffic->bike.posZ = 104;
    car.Move(0.5f);
    car.Behave(0.02f);
    EXPECT_FLOAT_EQ(car.GetPosZ(), 100);
    EXPECT_FALSE(car.hasGivenOvertakeScore);
}

// A report needs all of these at once: enough speed, a mode other than Relax, a bike that is not
// blinking, and at most about 1 unit between the two sides. Each later case breaks one of them.
TEST_F(TrafficMoverTest, CloseOvertakeWindow) {
    GameStateManager.gameMode = GameMode::Endless;
    GameManager& rules = LoadRules();
    struct Case {
        const char* what;
        float kmh;
        float clearance;  // beyond the two half-widths
        GameMode mode;
        MotorState motor;
        int reports;
    };
    const Case cases[] = {
        {"close at 110", 110, 0.5f, GameMode::Endless, MotorState::Going, 1},
        {"at 95", 95, 0.5f, GameMode::Endless, MotorState::Going, 0},
        {"in Relax", 110, 0.5f, GameMode::Relax, MotorState::Going, 0},
        {"blinking", 110, 0.5f, GameMode::Endless, MotorState::Blinking, 0},
        {"too wide", 110, 1.01f, GameMode::Endless, MotorState::Going, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStateManager.gameMode = c.mode;
        GameStateManager.motorState = c.motor;
        const int before = rules.overtakeCount;
        // The director and the rules each hold their own reading of the bike, so both have to be
        // set.
        traffic->bike.speedKmh = rules.bike.speedKmh = c.kmh;
        traffic->bike.posX = 0;
        TrafficMover& car = Car(0, 100, 0);
        // Puts the car to the left of a bike at 0, which is why the popup is expected on the left.
        car.transform().localPosition.x = -(car.halfWidth + traffic->bike.halfWidth + c.clearance);
        // Passed: from 1 behind the bike (no report yet) to the end of the window.
        for (float bikeZ : {101.0f, 102.5f, 104.0f, 108.0f, 108.6f}) {
            traffic->bike.posZ = bikeZ;
            car.Behave(0.02f);
        }
        // The rules live through all the cases, so the difference is compared. Several of the
        // bike's positions fall inside the window, yet a passing counts once.
        EXPECT_EQ(rules.overtakeCount - before, c.reports);
        // Vehicle 0 is used again in every case, so the flag must be cleared between rides on the
        // road; otherwise the second case would find it still set.
        EXPECT_EQ(car.hasGivenOvertakeScore, c.reports > 0);
        car.Deactivate(true);
    }
    EXPECT_EQ(hud.popups.size(), 1u);
    EXPECT_EQ(hud.popups[0].where, CloseCallLocation::Left);
}

TEST_F(TrafficMoverTest, TheWindowClosesThreeAndAHalfPastTheRear) {
    GameStateManager.gameMode = GameMode::Endless;
    GameManager& rules = LoadRules();
    TrafficMover& car = Car(0, 100, 0);
    // Level with the car sideways and at 120 km/h, so only the distance can hold the report back:
    // 100 - 108.5 + 5 = -3.5, and the limit itself is already outside.
    traffic->bike.posX = car.GetPosX();
    traffic->bike.posZ = 108.5f;  // d + frontLength = -3.5: too late
    car.Behave(0.02f);
    EXPECT_EQ(rules.overtakeCount, 0);
}

TEST_F(TrafficMoverTest, NoonHeadLightFlashAtABikeInItsLane) {
    for (TimeOfDay time : {TimeOfDay::Noon, TimeOfDay::Evening}) {
        SCOPED_TRACE(std::string(EnumName(time)));
        GameStateManager.timeOfDay = time;
        // Lane numbers are counted separately for each direction, so the bike shares the oncoming
        // car's lane only if this flag and laneId both match.
        traffic->bike.isOnOppositeLane = true;
        traffic->bike.laneId = 0;
        traffic->bike.posZ = 0;
        TrafficMover& car = Car(0, 60, 20, true);
        car.Behave(0.02f);
        EXPECT_EQ(car.hasDoneSelector, time == TimeOfDay::Noon);
        car.Deactivate(true);
        traffic->bike.laneId = 1;  // another lane: nothing
        TrafficMover& other = Car(1, 60, 20, true);
        other.Behave(0.02f);
        EXPECT_FALSE(other.hasDoneSelector);
        other.Deactivate(true);
    }
}

// The horn gives leave to change lanes, and the change itself waits for a free lane. The first
// Behave shows the leave with lane 1 taken, the second shows the move once it is clear.
TEST_F(TrafficMoverTest, TheHornMakesACarInTheBikesLaneGiveWay) {
    struct Case {
        const char* what;
        HornType horn;
        bool bikeOnOncomingLanes;
        bool givesWay;
    };
    const Case cases[] = {{"car", HornType::Car, false, true},
                          {"truck", HornType::Truck, false, false},
                          {"bike on the oncoming lanes", HornType::Car, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        traffic->bike.posZ = 70;
        traffic->bike.isHorning = true;
        traffic->bike.laneId = 0;
        traffic->bike.isOnOppositeLane = c.bikeOnOncomingLanes;
        TrafficMover& car = Car(0, 100, 0);
        car.hornType = c.horn;
        TrafficMover& blocker = Car(1, 110, 0);  // lane 1 is taken at first
        blocker.laneId = 1;
        // Car places vehicles on lane 0, so both the lane number and the position are moved over
        // to make lane 1 really occupied.
        blocker.transform().localPosition.x = 3 * kLane;
        car.Behave(0.02f);
        EXPECT_EQ(car.canChangeLane, c.givesWay);
        if (c.givesWay) {
            EXPECT_FLOAT_EQ(car.laneChangeMinDistance, 0);
            EXPECT_FLOAT_EQ(car.laneChangeMaxDistance, 150);
            EXPECT_EQ(car.trafficState, TrafficState::GoingForward);
        }
        blocker.Deactivate(true);
        // The horn is silent by the time the lane clears, so the change that follows rests on the
        // leave given in the step before.
        traffic->bike.isHorning = false;
        car.Behave(0.02f);
        EXPECT_EQ(car.trafficState, c.givesWay ? TrafficState::ChangingLane : TrafficState::GoingForward);
        if (c.givesWay) {
            EXPECT_EQ(car.occupyingLaneId, 1);
            EXPECT_TRUE(car.isSignalingRight);
            EXPECT_FALSE(car.isSignalingLeft);
        }
        car.Deactivate(true);
    }
}

TEST_F(TrafficMoverTest, LaneChangeSpeedAndArrival) {
    // The first two values fit 0.53 plus 0.003 for each unit of speed. The same line would reach
    // 1.43 at 300, so the expected 1.2 shows the sideways speed levelling off.
    for (auto [speed, sideways] : {std::pair{0.0f, 0.53f}, {100.0f, 0.83f}, {300.0f, 1.2f}}) {
        TrafficMover& car = Car(0, 100, speed);
        car.StartChangingLane(1, 3 * kLane);
        EXPECT_NEAR(car.laneChangeSpeed, sideways, 1e-5f) << speed;
        EXPECT_FALSE(car.canChangeLane);
        car.Deactivate(true);
    }
    TrafficMover& car = Car(0, 100, 20);
    // Set by hand because StartChangingLane is called directly here; arriving has to switch it
    // off.
    car.isSignalingRight = true;
    car.StartChangingLane(1, 3 * kLane);
    int frames = 0;
    while (car.trafficState == TrafficState::ChangingLane && frames < 1000) {
        car.Move(0.1f);
        ++frames;
    }
    EXPECT_EQ(car.laneId, 1);
    EXPECT_EQ(car.occupyingLaneId, -1);
    EXPECT_FLOAT_EQ(car.GetPosX(), 3 * kLane);
    EXPECT_FALSE(car.isSignalingRight);
    // The way between two lane centres, 2.96184, divided by the sideways distance of one step and
    // rounded up, since the last step ends on the centre instead of going past it.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(2 * kLane / (0.1f * car.laneChangeSpeed))));
}

// The end of a ride freezes the traffic until the results panel is up, then it drives on behind
// it: 20 units/s for 0.5 s is 10 units, forwards or, for an oncoming vehicle, backwards.
TEST_F(TrafficMoverTest, MotionStopsWhileFinishedUnlessTheResultsAreUp) {
    TrafficMover& car = Car(0, 100, 20);
    GameStateManager.gameState = GameState::Finished;
    car.Move(0.5f);
    EXPECT_FLOAT_EQ(car.GetPosZ(), 100);
    hud.panelGameOverActive = true;
    car.Move(0.5f);
    EXPECT_FLOAT_EQ(car.GetPosZ(), 110);
    TrafficMover& oncoming = Car(1, 100, 20, true);
    oncoming.Move(0.5f);
    EXPECT_FLOAT_EQ(oncoming.GetPosZ(), 90);
}

// Kept apart from the other mover tests because it builds its own pool, from a vehicle that has a
// shadow child.
struct TrafficShadowTest : ride_test::TrafficFixture {};

TEST_F(TrafficShadowTest, ShadowLiesAwayFromTheSun) {
    trafficData->trafficPrefabs.push_back(
        std::make_shared<engine::ObjectTemplate>("Car", [](engine::GameObject& root) {
            root.AddComponent<TrafficMover>();
            auto* shadow = root.AddChild("shadow");
            // Uneven numbers on each axis, so that a swapped axis or a lost sign would show up in
            // the results.
            shadow->transform().localPosition = {-0.4f, 0.02f, 0.7f};
            shadow->transform().localScale = {2, 1, 3};
        }));
    traffic->SetTrafficSegment("Generic_TwoWay");
    traffic->BuildPool();
    TrafficMover& car = *traffic->trafficVehicles.at(0).trafficMover;
    struct Case {
        bool oncoming;
        SunOrientation sun;
        float x, scaleX, z;
    };
    // A sun in the middle counts as one on the left. For an oncoming car both offsets change sign,
    // as the car faces the other way; the sideways scale turns with x, and the length scale
    // becomes 1 whatever the prefab had.
    const Case cases[] = {
        {false, SunOrientation::Left, 0.4f, -2, -0.7f},  {false, SunOrientation::Middle, 0.4f, -2, -0.7f},
        {false, SunOrientation::Right, -0.4f, 2, -0.7f}, {true, SunOrientation::Left, -0.4f, 2, 0.7f},
        {true, SunOrientation::Right, 0.4f, -2, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oncoming ? "oncoming, sun " : "same direction, sun ") +
                     std::string(EnumName(c.sun)));
        // Set before Activate, which is where the shadow is laid out. The same car serves every
        // case, so the result must not depend on how the last one left the shadow.
        WeatherManager::Instance()->activeWeather.sunOrientation = c.sun;
        car.Activate(0, c.oncoming, {0, 0, 100}, false);
        const auto& t = car.gameObject().FindInChildren("shadow")->transform();
        EXPECT_FLOAT_EQ(t.localPosition.x, c.x);
        EXPECT_FLOAT_EQ(t.localPosition.y, 0.02f);
        EXPECT_FLOAT_EQ(t.localPosition.z, c.z);
        EXPECT_FLOAT_EQ(t.localScale.x, c.scaleX);
        EXPECT_FLOAT_EQ(t.localScale.z, 1);
        car.Deactivate(true);
    }
}
}  // namespace
