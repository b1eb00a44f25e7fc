// The ride scene as the game builds it: start order, the scene's lane layout and borders, and a
// seeded two-way Endless ride of two minutes with the traffic's counts checked every frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "RideSceneFixture.h"
#include "assets/models/WorldModels.h"
#include "assets/models/WorldScale.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/ProcessState.h"
#include "core/TestRoster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/traffic/TrafficMover.h"
#include "ride/weather/EffectManager.h"
#include "ride/weather/WeatherManager.h"
#include "scenes/SceneBuilders.h"

namespace {
constexpr float kLane = 1.48092f;
// Equal in value to kLane but used for another purpose: lane centres lie at odd multiples of
// kLane, while this reaches from an outermost centre to the edge of its lane.
constexpr float kHalfLane = 2.96184f * 0.5f;

struct RideSceneTest : RideSceneFixture {
    // PrepareRide resets the process-wide state, so it runs before a test writes its own mode,
    // road or drive side; those values then survive until Load. The fixed seed makes the random
    // draws repeat from run to run.
    void SetUp() override {
        PrepareRide(17);
        fx.engine().RegisterScene("gameHighwayNight", BuildRideScene);
    }
    // Call this after the ride's settings are written, since the scene takes them up as it starts.
    // The two steps count as ride time, which the warm-up test allows for.
    void Load() {
        fx.engine().LoadScene("gameHighwayNight");
        fx.Step(2);
    }
};

// The order matters because later objects read what earlier ones worked out: the traffic takes its
// size from the bike's top speed and hands the bike's half-width on to its vehicles. The constants
// are compared first, then a loaded scene shows that the values really arrived.
TEST_F(RideSceneTest, StartOrderRulesWeatherBikeTrafficEffects) {
    EXPECT_LT(GameManager::kExecutionOrder, WeatherManager::kExecutionOrder);
    EXPECT_LT(WeatherManager::kExecutionOrder, MotorMover::kExecutionOrder);
    EXPECT_LT(MotorMover::kExecutionOrder, TrafficManager::kExecutionOrder);
    EXPECT_LT(TrafficManager::kExecutionOrder, TrafficMover::kExecutionOrder);

    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    Load();
    auto* traffic = TrafficManager::Instance();
    auto* bike = engine::FindObjectOfType<MotorMover>();
    ASSERT_NE(bike, nullptr);
    // The traffic sized itself from the top speed the bike derived when it started before it.
    ASSERT_GT(bike->GetMaxSpeed(), 0);
    const float topKmh = bike->GetMaxSpeed() * 2.5f;
    // Slower bikes meet more traffic. A top speed of 180 km/h adds 2, so the range checked below
    // becomes 6 to 14; 250 up to and including 299 adds nothing, and above 299 one is taken off.
    const int bySpeed = topKmh < 150 ? 3 : topKmh < 200 ? 2 : topKmh < 250 ? 1 : topKmh > 299 ? -1 : 0;
    EXPECT_EQ(traffic->minNumberOfTrafficVehicles, 4 + bySpeed);
    EXPECT_EQ(traffic->maxNumberOfTrafficVehicles, 12 + bySpeed);
    EXPECT_EQ(traffic->motorMover.Get(), bike);
    EXPECT_FLOAT_EQ(traffic->trafficVehicles.at(0).trafficMover->motorHalfWidth, bike->GetHalfWidth());
    EXPECT_EQ(GameManager::Instance()->motorMover.Get(), bike);
    EXPECT_EQ(Globals.gamesPlayed, 1);
    // The effects start after all of them, having read the rain the weather drew.
    auto* effects = engine::FindObjectOfType<EffectManager>();
    ASSERT_NE(effects, nullptr);
    EXPECT_LT(TrafficMover::kExecutionOrder, effects->executionOrder());
}

// On the first ride the director shows the pooled vehicles one at a time before any of them counts
// as traffic. The flag that ends this outlives a scene load, so a second ride skips it.
TEST_F(RideSceneTest, TheFirstRideShowsEachVehicleOnceBeforeAnySpawn) {
    Load();
    auto* traffic = TrafficManager::Instance();
    const int pool = static_cast<int>(traffic->trafficVehicles.size());
    ASSERT_GT(pool, 10);
    int framesToWarm = 0;
    // The cap of 1000 frames ends the loop if the flag never comes up; the spawn check after the
    // loop would then fail.
    while (!GameStateManager.trafficWarmedUp && framesToWarm < 1000) {
        EXPECT_EQ(traffic->activeTrafficVehicleCount, 0);
        int shown = 0;
        // Counts objects that are switched on, which is not the same as being active traffic: a
        // vehicle on show here leaves activeTrafficVehicleCount at 0.
        for (auto& v : traffic->trafficVehicles) shown += v.obj->activeSelf() ? 1 : 0;
        EXPECT_LE(shown, 1);
        fx.Step();
        ++framesToWarm;
    }
    // Load has already run two frames of the warm-up, so the loop sees up to two fewer than the
    // pool holds.
    EXPECT_GE(framesToWarm, pool - 2);
    fx.Step(2);
    EXPECT_EQ(traffic->activeTrafficVehicleCount, 1);

    // The next ride of the process spawns from its first step.
    Load();
    EXPECT_EQ(TrafficManager::Instance()->activeTrafficVehicleCount, 1);
}

// One test reloads the scene for each case, so it also shows that nothing from the previous road
// lingers in the borders or the layout.
TEST_F(RideSceneTest, LayoutBordersAndStartLaneForEachRoadAndDriveSide) {
    struct Case {
        Location location;
        DifficultyMode road;
        bool driveOnLeft;
        const char* layout;
        float left, right;
    };
    // The borders are the outermost lane centre plus half a lane plus 0.2. Three kLane out, that
    // is 4.44276 + 1.48092 + 0.2 = 6.12368. The one-way city road is lopsided: its left edge is
    // only 3.16184 from the middle.
    const Case cases[] = {
        {Location::Highway, DifficultyMode::OneWay, false, "Generic_OneWay", -3 * kLane - kHalfLane - 0.2f,
         3 * kLane + kHalfLane + 0.2f},
        {Location::Highway, DifficultyMode::TwoWay, false, "Generic_TwoWay", -3 * kLane - kHalfLane - 0.2f,
         3 * kLane + kHalfLane + 0.2f},
        {Location::Desert, DifficultyMode::TwoWay, true, "Generic_TwoWay", -3 * kLane - kHalfLane - 0.2f,
         3 * kLane + kHalfLane + 0.2f},
        {Location::City, DifficultyMode::OneWay, true, "City_OneWay", -kLane - kHalfLane - 0.2f,
         3 * kLane + kHalfLane + 0.2f},
        {Location::City, DifficultyMode::TwoWay, false, "City_TwoWay", -3 * kLane - kHalfLane - 0.2f,
         3 * kLane + kHalfLane + 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout + std::string(c.driveOnLeft ? ", drive on left" : ""));
        GameStateManager.location = c.location;
        GameStateManager.difficultyMode = c.road;
        Globals.driveOnLeft = c.driveOnLeft;
        Load();
        EXPECT_EQ(TrafficManager::Instance()->GetTrafficSegment().segmentName, c.layout);
        EXPECT_NEAR(GameStateManager.terrainLeftBorder, c.left, 1e-5f);
        EXPECT_NEAR(GameStateManager.terrainRightBorder, c.right, 1e-5f);
        auto* bike = engine::FindObjectOfType<MotorMover>();
        ASSERT_NE(bike, nullptr);
        // The starting lane depends on the drive side alone, on one-way roads as well: the first
        // lane centre left of the middle when driving on the left, otherwise the first to the
        // right.
        EXPECT_NEAR(bike->GetPosX(), c.driveOnLeft ? -kLane : kLane, 1e-3f);
    }
}

// Automatic throttle keeps the bike going without input. The counter kept by spawning and parking
// is compared with a fresh count each frame, so a drift of one stops the test on the frame where
// it starts.
TEST_F(RideSceneTest, TwoMinutesOfTwoWayEndlessTrafficKeepCount) {
    GameStateManager.gameMode = GameMode::Endless;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    ControllerStates.throttleType = ThrottleType::Auto;
    Load();
    auto* bike = engine::FindObjectOfType<MotorMover>();
    ASSERT_NE(bike, nullptr);
    // The bike rides through the traffic untouched, so the ride runs the whole two minutes.
    for (auto* collider : engine::FindObjectsOfType<engine::BoxCollider>())
        if (&collider->gameObject() == &bike->gameObject()) collider->SetEnabled(false);
    auto* traffic = TrafficManager::Instance();
    auto* rules = GameManager::Instance();
    int mostOnRoad = 0;
    int frames = 0;
    // 7200 steps of 1/60 s make the two minutes.
    while (frames < 120 * 60) {
        fx.Step();
        ++frames;
        const int onRoad = traffic->CountActiveVehicles();
        ASSERT_EQ(traffic->activeTrafficVehicleCount, onRoad) << "frame " << frames;
        ASSERT_LE(onRoad, traffic->targetTrafficVehicleCount) << "frame " << frames;
        mostOnRoad = std::max(mostOnRoad, onRoad);
    }
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    EXPECT_TRUE(GameStateManager.trafficWarmedUp);
    EXPECT_FALSE(rules->isOnFirstCountdown);
    EXPECT_GT(rules->distanceInMeters, 1000);
    EXPECT_GE(mostOnRoad, traffic->minNumberOfTrafficVehicles);
    // The target starts at the minimum and goes up by one about every 20 seconds. The maximum is 8
    // higher on this road, so two minutes are too short for it to fall back to the minimum.
    EXPECT_GT(traffic->targetTrafficVehicleCount, traffic->minNumberOfTrafficVehicles);  // it climbed
    // Looks at the last frame only, so it relies on an oncoming vehicle being on the road at that
    // moment; the fixed seed keeps the answer the same.
    bool anyOncoming = false;
    for (auto& v : traffic->trafficVehicles)
        anyOncoming |= v.trafficMover->isActive && v.trafficMover->isOnOppositeLane;
    EXPECT_TRUE(anyOncoming);
}
// The road is laid under the bike (a thrown rider's head lands on it) and ahead to the fog, all
// ride long: the parts are laid with their middles where the road keeps them.
TEST_F(RideSceneTest, TheGroundLiesUnderAndAheadOfTheBikeAllRide) {
    GameStateManager.gameMode = GameMode::Endless;
    ControllerStates.throttleType = ThrottleType::Auto;
    Load();
    auto* bike = engine::FindObjectOfType<MotorMover>();
    ASSERT_NE(bike, nullptr);
    bike->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // Checks every tenth frame, six times a second, for one minute.
    for (int frame = 0; frame < 60 * 60; frame += 10) {
        fx.Step(10);
        // Starts as an inverted range, so if no ground is found the first assertion fails instead
        // of passing by accident.
        float from = 1e9f, to = -1e9f;
        for (auto* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
            if (box->gameObject().name != "Ground") continue;
            const float z = box->transform().position().z + box->center.z;
            // Parts touch end to end, so the union of the active grounds is one stretch.
            from = std::min(from, z - box->size.z / 2);
            to = std::max(to, z + box->size.z / 2);
        }
        const float z = bike->GetPosZ();
        ASSERT_LE(from, z) << "at z " << z;
        ASSERT_GE(to, z + world::kFarClip) << "at z " << z;
    }
    // A bike that stood still would stay on its first stretch of road and pass the loop, so the
    // distance is checked too.
    EXPECT_GT(bike->GetPosZ(), 1000);
}
}  // namespace
