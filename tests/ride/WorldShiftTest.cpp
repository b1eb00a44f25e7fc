// A long Relax ride moved back along the road: nothing the rider sees may jump. The ride scene as
// the game builds it, ridden on the automatic throttle through two-way traffic.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RideSceneFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/PlayerStats.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ride/GameManager.h"
#include "ride/WorldShift.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/TrafficMover.h"
#include "scenes/SceneBuilders.h"

namespace {

constexpr float kOneFrame = 4;  // metres: a frame of riding, the bike's and an oncoming car's

// Every place the rider can see, along the road relative to the bike, and the lanes.
struct View {
    float bikeZ = 0, distance = 0, bikeX = 0, cameraZ = 0, cameraX = 0, nextPartAt = 0, tunnelZ = 0;
    std::vector<float> partZ, carZ, carX;
    std::vector<int> carLane;
    int bikeLane = 0;
};

View Look() {
    View v;
    MotorMover* bike = engine::FindObjectOfType<MotorMover>();
    const TerrainManager* road = TerrainManager::Find();
    v.bikeZ = bike->GetPosZ();
    v.bikeX = bike->transform().position().x;
    v.bikeLane = bike->laneId;
    v.distance = GameManager::Find()->distanceInMeters;
    const engine::Vec3 cam = engine::Camera::main()->transform().position();
    v.cameraZ = cam.z - v.bikeZ;
    v.cameraX = cam.x;
    v.nextPartAt = road->targetZ - v.bikeZ;
    v.tunnelZ = road->isTunnelActive ? road->tunnelPosZ - v.bikeZ : 0;
    for (const auto& part : road->activeTerrains) v.partZ.push_back(part->transform().position().z - v.bikeZ);
    engine::ForEachObjectOfType<TrafficMover>([&](TrafficMover* car) {
        if (!car->isActive) return;
        v.carZ.push_back(car->GetPosZ() - v.bikeZ);
        v.carX.push_back(car->GetPosX());
        v.carLane.push_back(car->laneId);
    });
    return v;
}

void ExpectSameView(const View& a, const View& b, float tolerance) {
    EXPECT_NEAR(a.bikeX, b.bikeX, tolerance);
    EXPECT_EQ(a.bikeLane, b.bikeLane);
    EXPECT_NEAR(a.distance, b.distance, tolerance);
    EXPECT_NEAR(a.cameraZ, b.cameraZ, tolerance);
    EXPECT_NEAR(a.cameraX, b.cameraX, tolerance);
    EXPECT_NEAR(a.nextPartAt, b.nextPartAt, tolerance);
    EXPECT_NEAR(a.tunnelZ, b.tunnelZ, tolerance);
    ASSERT_EQ(a.partZ.size(), b.partZ.size());
    for (size_t i = 0; i < a.partZ.size(); ++i)
        EXPECT_NEAR(a.partZ[i], b.partZ[i], tolerance) << "part " << i;
    ASSERT_EQ(a.carZ.size(), b.carZ.size());
    for (size_t i = 0; i < a.carZ.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(a.carZ[i], b.carZ[i], tolerance);
        EXPECT_NEAR(a.carX[i], b.carX[i], tolerance);
        EXPECT_EQ(a.carLane[i], b.carLane[i]);
    }
}

struct WorldShiftTest : RideSceneFixture {
    void SetUp() override {
        PrepareRide(23);
        GameStateManager.gameMode = GameMode::Relax;
        GameStateManager.difficultyMode = DifficultyMode::TwoWay;
        ControllerStates.throttleType = ThrottleType::Auto;
        fx.engine().RegisterScene("gameHighwayDay", BuildRideScene);
        fx.engine().LoadScene("gameHighwayDay");
        fx.Step(2);
        fx.RunSeconds(20);  // past the countdown and the traffic's warm-up, well under way
    }
};

}  // namespace

// A shift between two frames (here 8.1 km forward, short of the shift point, so the ride's own
// shift stays out of it): every place relative to the bike, the lanes, the ride's distance and the
// camera are as they were a frame before, and the ride goes on laying road. A missed piece would
// be off by thousands of metres; the tolerance is one frame of riding.
TEST_F(WorldShiftTest, AShiftMovesEverythingTogetherAndTheRideGoesOn) {
    const View before = Look();
    ASSERT_GT(before.carZ.size(), 0u) << "traffic on the road";
    ASSERT_GT(before.bikeZ, 100);
    WorldShifter::ShiftWorld(-8100);
    fx.Step();
    const View after = Look();
    EXPECT_NEAR(after.bikeZ - before.bikeZ, 8100, kOneFrame);
    ExpectSameView(before, after, kOneFrame);
    const float laidBefore = TerrainManager::Find()->targetZ;
    fx.RunSeconds(10);
    EXPECT_GT(TerrainManager::Find()->targetZ, laidBefore) << "the road is still laid ahead";
    EXPECT_GT(GameManager::Find()->distanceInMeters, before.distance + 100) << "and the distance still grows";
}

// Past 10 km of a Relax ride the world moves back by whole road parts on its own, and the frame
// before and the frame after look the same.
TEST_F(WorldShiftTest, PastTenKilometresTheRideMovesBackByWholeRoadParts) {
    MotorMover* bike = engine::FindObjectOfType<MotorMover>();
    WorldShifter::ShiftWorld(-(WorldShifter::kShiftAfter - bike->GetPosZ() - 3));  // 3 m short of it
    View last = Look();
    int frames = 0;
    while (bike->GetPosZ() > 1000 && frames++ < 600) {
        last = Look();
        fx.Step();
    }
    const View now = Look();
    ASSERT_LT(now.bikeZ, 1000) << "shifted";
    const float moved = last.bikeZ - now.bikeZ;
    EXPECT_NEAR(std::fmod(moved + 45, 90.0f) - 45, 0, kOneFrame)
        << "whole parts, give or take a frame's ride";
    ExpectSameView(last, now, kOneFrame);
    // Nothing touched the bike on the way: every collider moved with it.
    const int crashes = PlayerStats.lifetimeCrashes;
    fx.RunSeconds(2);
    EXPECT_EQ(PlayerStats.lifetimeCrashes, crashes);
}
