/*
 * Checks the traffic director's decisions one by one on small hand-made roads: how many vehicles
 * it aims for, when it tries to spawn, which direction and lane it picks, and what it reports
 * about the road ahead. Build sizes the traffic and so overwrites the target and the lane-change
 * count, which is why tests that force those values write them after it. Vehicles get onto the
 * road through Activate, when a test places them, or through the director: CheckForRespawn makes
 * one attempt at once, while Step goes through the timer and the ride's state first. Both routes
 * feed the shared activeTrafficVehicleCount.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

namespace {
using ride_test::kLane;
using ride_test::Layout;

struct TrafficManagerTest : ride_test::TrafficFixture {};

// The layout is written straight into the director, so no pool is needed. The cases sit on the
// edges of the speed bands: 149 and 180 differ by one vehicle, and so do 299 and 300 once the
// road's own base is taken off.
TEST_F(TrafficManagerTest, SizingByLanesAndTopSpeed) {
    struct Case {
        TrafficSegment layout;
        float topKmh;
        int min, max;
    };
    // Three one-way lanes start from 6 to 9 and six lanes in two directions from 6 to 18; the
    // speed then shifts both ends. At 180 km/h the shift is +2, giving 8 to 11, and at 300 it is
    // -1, giving 5 to 17.
    const Case cases[] = {
        // clang-format off
        {Layout("one", {1, 2, 3}), 180, 8, 11},
        {Layout("one", {1, 2, 3}), 149, 9, 12},
        {Layout("one", {1, 2, 3}), 200, 7, 10},
        {Layout("one", {1, 2, 3}), 250, 6, 9},
        {Layout("one", {1, 2, 3}), 299, 6, 9},
        {Layout("two", {1, 2, 3}, {-1, -2, -3}), 300, 5, 17},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.segmentName + " " + std::to_string(c.topKmh));
        traffic->activeTrafficSegment = c.layout;
        traffic->bike.maxSpeed = c.topKmh / 2.5f;
        traffic->SizeTraffic();
        EXPECT_EQ(traffic->minNumberOfTrafficVehicles, c.min);
        EXPECT_EQ(traffic->maxNumberOfTrafficVehicles, c.max);
        // A ride begins at the low end of its range.
        EXPECT_EQ(traffic->targetTrafficVehicleCount, c.min);
        EXPECT_GE(traffic->randChangeLaneCount, 8);
        EXPECT_LE(traffic->randChangeLaneCount, 14);
    }
}

TEST_F(TrafficManagerTest, RelaxDensityIsTheTargetForTheWholeRide) {
    GameStateManager.gameMode = GameMode::Relax;
    // The target is a whole number rounded down, so on six lanes a density of 5 gives 0, an empty
    // road, rather than one lone vehicle.
    for (auto [density, target] : {std::pair{30, 5}, {10, 1}, {5, 0}}) {
        SCOPED_TRACE(density);
        GameStateManager.trafficDensityForRelaxMode = density;
        traffic->activeTrafficSegment = Layout("two", {1, 2, 3}, {-1, -2, -3});
        traffic->SizeTraffic();
        EXPECT_EQ(traffic->targetTrafficVehicleCount, target);
        for (int i = 0; i < 5000; ++i) traffic->Step(0.02f);  // 100 s: the target never moves
        EXPECT_EQ(traffic->targetTrafficVehicleCount, target);
    }
}

// With a range of 8 to 11 there are four levels, so the fifth sample is the first that can show
// the fall back to the minimum.
TEST_F(TrafficManagerTest, TargetClimbsEveryTwentySecondsAndFallsBackToMin) {
    traffic->activeTrafficSegment = Layout("one", {1, 2, 3});
    traffic->bike.maxSpeed = 180 / 2.5f;
    traffic->SizeTraffic();  // 8..11
    std::vector<int> targets;
    for (int second = 0; second < 100; ++second) {
        traffic->Step(1);
        // Samples after 20, 40, 60, 80 and 100 one-second steps. The first still reads 8, so a
        // climb only shows after the twentieth step has been sampled.
        if (second % 20 == 20 - 1) targets.push_back(traffic->targetTrafficVehicleCount);
    }
    EXPECT_EQ(targets, (std::vector<int>{8, 9, 10, 11, 8}));
}

// The gaps between attempts shrink until the interval reaches zero, and from then on forceRespawn
// takes the place of the timer.
TEST_F(TrafficManagerTest, SpawnAttemptTimes) {
    Build("Generic_TwoWay", 0);  // no vehicles: attempts change nothing, but their timing shows
    std::vector<int> attemptSteps;
    float lastInterval = traffic->trafficRespawnTime;
    // Stops at forceRespawn; the limit of 1500 steps, 30 s of ride, only guards against the flag
    // never being set.
    for (int step = 1; step <= 1500 && !traffic->forceRespawn; ++step) {
        const float elapsed = traffic->elapsedRespawnTime;
        traffic->Step(0.02f);
        // The timer normally grows with each step, so a smaller value afterwards means an attempt
        // restarted it. For step 1 to be caught this way, the timer must begin the ride above
        // zero.
        if (traffic->elapsedRespawnTime < elapsed) attemptSteps.push_back(step);  // the timer restarted
        lastInterval = traffic->trafficRespawnTime;
    }
    ASSERT_EQ(attemptSteps.size(), 15u);
    EXPECT_EQ(attemptSteps[0], 1);                                            // at once
    EXPECT_NEAR((attemptSteps[1] - attemptSteps[0]) * 0.02f, 2.82f, 0.021f);  // just past 2.8 s
    // Fourteen gaps falling evenly from 2.8 to 0.2 s would add up to 21.0 s. Each one ends on a
    // whole step just past its interval, which adds the small rest and explains the wide
    // tolerance.
    EXPECT_NEAR((attemptSteps[14] - attemptSteps[0]) * 0.02f, 21.2f, 0.3f);
    EXPECT_TRUE(traffic->forceRespawn);
    EXPECT_LE(lastInterval, 0);
}

// Each condition is tried alone, with the other one satisfied. The first attempt of a ride comes
// at once, so if either failed to hold the traffic back the count would already be 1 at the first
// check.
TEST_F(TrafficManagerTest, NothingMovesWhileFinishedOrBeforeTheWarmUp) {
    Build("Generic_TwoWay", 4);
    GameStateManager.gameState = GameState::Finished;
    traffic->Step(0.02f);
    GameStateManager.gameState = GameState::Running;
    GameStateManager.trafficWarmedUp = false;
    traffic->Step(0.02f);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 0);
    GameStateManager.trafficWarmedUp = true;
    traffic->Step(0.02f);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 1);
}

// The director evens out the two directions: with nobody oncoming, or with 9 against 2, the next
// vehicle must be oncoming, while at 3 against 1 chance decides.
TEST_F(TrafficManagerTest, DirectionBalanceOnATwoWayRoad) {
    struct Case {
        int same, oncoming;
        bool alwaysOncoming;
    };
    for (const Case c : {Case{1, 0, true}, Case{3, 1, false}, Case{9, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.same) + " same, " + std::to_string(c.oncoming) + " oncoming");
        int oncomingSpawns = 0;
        constexpr int kTries = 200;
        for (int t = 0; t < kTries; ++t) {
            // Each try needs a new pool. The engine step lets the destruction take effect, the
            // prefab list is emptied because Build appends to it, and the count is zeroed to match
            // the empty road.
            for (auto& v : traffic->trafficVehicles) engine::Destroy(v.obj.Get());
            fx.Step();
            trafficData->trafficPrefabs.clear();
            traffic->activeTrafficVehicleCount = 0;
            Build("Generic_TwoWay", c.same + c.oncoming + 1);
            // Higher than the pool will ever hold, so the target cannot be what stops the spawn.
            traffic->targetTrafficVehicleCount = 100;
            // Spread far apart so every lane is free at the spawn point.
            for (int i = 0; i < c.same + c.oncoming; ++i)
                Vehicle(i).Activate(0, i >= c.same, {0, 0, -1000.0f - 100.0f * static_cast<float>(i)}, false);
            traffic->CheckForRespawn();
            ASSERT_EQ(ActiveInPool(), c.same + c.oncoming + 1);
            // All the vehicles before this index were activated by hand, so the last one is the
            // only one left for the director to pick.
            oncomingSpawns += Vehicle(c.same + c.oncoming).isOnOppositeLane ? 1 : 0;
        }
        if (c.alwaysOncoming)
            EXPECT_EQ(oncomingSpawns, kTries);
        else
            EXPECT_TRUE(oncomingSpawns > kTries / 4 && oncomingSpawns < kTries * 3 / 4) << oncomingSpawns;
    }
}

// Spawned vehicles must stand exactly on a lane centre of the right list, 250 ahead of the bike:
// with the bike at 40 that is 290.
TEST_F(TrafficManagerTest, SpawnPointAndLaneListsForEachLayoutAndDriveSide) {
    struct Case {
        const char* layout;
        bool driveOnLeft;
    };
    for (const Case c :
         {Case{"Generic_OneWay", false}, Case{"Generic_OneWay", true}, Case{"Generic_TwoWay", false},
          Case{"Generic_TwoWay", true}, Case{"City_TwoWay", true}}) {
        SCOPED_TRACE(std::string(c.layout) + (c.driveOnLeft ? " drive on left" : ""));
        for (auto& v : traffic->trafficVehicles) engine::Destroy(v.obj.Get());
        fx.Step();
        trafficData->trafficPrefabs.clear();
        traffic->activeTrafficVehicleCount = 0;
        Globals.driveOnLeft = c.driveOnLeft;
        Build(c.layout, 12);
        traffic->targetTrafficVehicleCount = 12;
        traffic->bike.posZ = 40;
        const TrafficSegment& s = traffic->GetTrafficSegment();
        // Driving on the left swaps the two lists, but only on a road that has both; a one-way
        // road uses its lanes as they are.
        const bool swapped = c.driveOnLeft && s.hasOppositeLanes;
        for (int i = 0; i < 12; ++i) traffic->CheckForRespawn();
        for (auto& v : traffic->trafficVehicles) {
            TrafficMover& m = *v.trafficMover;
            if (!m.isActive) continue;
            // The two flags cancel out: an oncoming vehicle with the lists swapped runs on
            // s.lanes, and one going the bike's way on s.oppositeLanes.
            const auto& list = m.isOnOppositeLane != swapped ? s.oppositeLanes : s.lanes;
            ASSERT_GE(m.laneId, 0);
            ASSERT_LT(m.laneId, static_cast<int>(list.size()));
            EXPECT_FLOAT_EQ(m.GetPosX(), list[static_cast<size_t>(m.laneId)]);
            EXPECT_FLOAT_EQ(m.GetPosZ(), 290);
            EXPECT_TRUE(s.hasOppositeLanes || !m.isOnOppositeLane);
        }
        // One vehicle fits in each lane at the spawn point: the rest stay parked.
        const int lanes =
            static_cast<int>(s.lanes.size() + (s.hasOppositeLanes ? s.oppositeLanes.size() : 0));
        // An upper bound only, because an attempt may pick a lane that is already taken and spawn
        // nothing. On Generic_OneWay, at most 3 of the 12 vehicles get out.
        EXPECT_LE(ActiveInPool(), lanes);
        EXPECT_EQ(traffic->activeTrafficVehicleCount, ActiveInPool());
    }
}

// The smallest pool: the random pick must still reach index 0, and -1 means that no vehicle is
// parked.
TEST_F(TrafficManagerTest, ASinglePooledVehicleIsFoundAndSpawns) {
    Build("Generic_OneWay", 1);
    EXPECT_EQ(traffic->GetRandomInactiveCar(), 0);
    traffic->Step(0.02f);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 1);
    EXPECT_EQ(traffic->GetRandomInactiveCar(), -1);
}

// On a one-way road every spawn goes the bike's way. With the count forced to 3, the third vehicle
// gets leave to change lanes and the counter starts again from 0.
TEST_F(TrafficManagerTest, EverySameDirectionSpawnCountsTowardsALaneChange) {
    Build("Generic_OneWay", 20);
    traffic->targetTrafficVehicleCount = 20;
    traffic->randChangeLaneCount = 3;
    int allowed = 0;
    for (int i = 0; i < 3; ++i) {
        traffic->bike.posZ = 1000.0f * static_cast<float>(i);  // a free road each time
        traffic->CheckForRespawn();
    }
    for (auto& v : traffic->trafficVehicles)
        allowed += v.trafficMover->isActive && v.trafficMover->canChangeLane;
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(traffic->curChangeLaneNo, 0);
}

TEST_F(TrafficManagerTest, LaneFreeAtExactlyFrontLengthPlus30) {
    Build("Generic_TwoWay", 2);
    Vehicle(0).Activate(1, false, {3 * kLane, 0, 100}, false);
    struct Case {
        int lane;
        bool oncoming;
        float z;
        bool free;
    };
    // Vehicle 0 stands at 100 with a front length of 5, so points less than 35 away on either side
    // are blocked: 134.99 is, 135 is not. Another lane, or the same lane number in the other
    // direction, is unaffected.
    const Case cases[] = {{1, false, 134.99f, false}, {1, false, 135, true}, {1, false, 65, true},
                          {1, false, 65.01f, false},  {0, false, 100, true}, {1, true, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lane) + (c.oncoming ? " oncoming " : " ") + std::to_string(c.z));
        EXPECT_EQ(traffic->IsLaneAvailableOnPoint(c.lane, c.oncoming, c.z), c.free);
    }
    // Changing into lane 2 it blocks both lanes.
    Vehicle(0).StartChangingLane(2, 5 * kLane);
    // Until the vehicle arrives, its laneId stays 1 while occupyingLaneId is 2, and the check
    // looks at both.
    EXPECT_FALSE(traffic->IsLaneAvailableOnPoint(1, false, 100));
    EXPECT_FALSE(traffic->IsLaneAvailableOnPoint(2, false, 100));
}

// The arguments are the asker's pool index, its lane, the lane it is moving into or -1, and the
// position of its nose. Distances run to the rear of the other vehicle, so the three candidates
// have their rears at 95, 55 and 35.
TEST_F(TrafficManagerTest, NearestVehicleAhead) {
    Build("Generic_TwoWay", 5);
    Vehicle(1).Activate(0, false, {kLane, 0, 100}, false);
    Vehicle(1).curSpeed = 21;
    Vehicle(2).Activate(0, false, {kLane, 0, 60}, false);
    Vehicle(2).curSpeed = 22;
    Vehicle(3).Activate(0, true, {kLane, 0, 30}, false);  // oncoming: never considered
    Vehicle(4).Activate(1, false, {3 * kLane, 0, 40}, false);
    Vehicle(4).StartChangingLane(0, kLane);  // moving into lane 0
    Vehicle(4).curSpeed = 23;
    float dist = 0, spd = 0;
    // Starts as true so that the first call has to clear it.
    bool inside = true;

    traffic->GetFrontVehicleDistanceAndSpeed(0, 0, -1, 20, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 15);  // the one changing in: rear 35
    EXPECT_FLOAT_EQ(spd, 23);
    EXPECT_FALSE(inside);

    // Vehicle 2 covers 55 to 65, so a nose at 58 is inside it: the distance becomes 0 and its
    // speed is reported. Vehicle 4, ending at 45, is already behind.
    traffic->GetFrontVehicleDistanceAndSpeed(0, 0, -1, 58, dist, spd, inside);
    EXPECT_TRUE(inside);
    EXPECT_FLOAT_EQ(dist, 0);
    EXPECT_FLOAT_EQ(spd, 22);

    // Nothing is ahead of 200, and both results become a huge number, so callers can compare them
    // without a special case.
    traffic->GetFrontVehicleDistanceAndSpeed(0, 0, -1, 200, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 999999);
    EXPECT_FLOAT_EQ(spd, 999999);
    EXPECT_FALSE(inside);

    // The asker's own target lane counts too; the asker itself never does.
    traffic->GetFrontVehicleDistanceAndSpeed(0, 2, 1, 20, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 15);
    // Vehicle 2 asks from 64, within its own length. Leaving itself out, it finds vehicle 1, whose
    // rear is at 95, 31 away.
    traffic->GetFrontVehicleDistanceAndSpeed(2, 0, -1, 64, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 31);
}

TEST_F(TrafficManagerTest, LayoutsThatCannotBeRiddenAreRefused) {
    // Goes in front of the others so that a fallback to simply the first entry would be noticed.
    // It cannot be ridden because it has two lanes one way and one the other.
    trafficData->trafficSegmentTypes.insert(trafficData->trafficSegmentTypes.begin(),
                                            Layout("Broken_TwoWay", {kLane, 3 * kLane}, {-kLane}));
    LogCapture log;
    struct Case {
        const char* name;
        const char* riddenOn;
    };
    for (const Case c : {Case{"City_TwoWay", "City_TwoWay"}, Case{"Broken_TwoWay", "Generic_OneWay"},
                         Case{"Nowhere", "Generic_OneWay"}}) {
        SCOPED_TRACE(c.name);
        traffic->activeTrafficSegment = {};
        traffic->SetTrafficSegment(c.name);
        EXPECT_EQ(traffic->GetTrafficSegment().segmentName, c.riddenOn);
    }
    // One line for each refused name and none for the layout that was accepted.
    EXPECT_EQ(log.Lines().size(), 2u);
}
}  // namespace
