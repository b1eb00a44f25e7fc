// Pictures of the ride's traffic from the rider's eye, drawn offscreen into
// build/test-screenshots/: a two-way road at night with the traffic's lamps lit, and a city
// crossroad at noon as the bike rides up to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/models/WorldModels.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/PlayerStats.h"
#include "core/ProcessState.h"
#include "core/TestRoster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/traffic/TrafficMover.h"
#include "scenes/RideSceneBike.h"
#include "scenes/RideSceneRules.h"
#include "scenes/SceneKit.h"
#include "support/SceneShapes.h"

using namespace engine;

namespace {
using testing_support::Lit;
// Half a lane's width. Lane lines lie at even multiples of it and lane middles at odd ones, so x =
// 1.48 is the middle of the first lane right of the centre line.
constexpr float kLane = 1.48092f;
constexpr float kCrossroadZ = 230;

GameObject* AddBox(Scene& scene, const char* name, Vec3 at, Vec3 size, const std::shared_ptr<Material>& m) {
    auto* object = scene.CreateObject(name);
    object->transform().localPosition = at;
    auto* r = object->AddComponent<MeshRenderer>();
    r->mesh = MakeCube(size);
    r->SetSharedMaterial(m);
    return object;
}

struct Look {
    Color skyTop, horizon, ambient, fog;
    float sun;
    float fogEnd;
};

// Sky, fog and ambient light go into the global RenderSettings, not into the scene, so they stay
// in force until TearDown resets them. left and right are the road's edges in x.
void AddWorld(Scene& scene, const Look& look, float left, float right) {
    scenekit::AddCamera(scene, look.horizon);
    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>()->intensity = look.sun;
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    auto sky = std::make_shared<Material>("sky", ShaderKind::SkyGradient);
    sky->SetColor("_TopColor", look.skyTop);
    sky->SetColor("_HorizonColor", look.horizon);
    sky->SetColor("_BottomColor", look.horizon);
    RenderSettings::skybox = sky;
    RenderSettings::fog = {true, FogMode::Linear, look.fog, 30, look.fogEnd, 0.01f};
    RenderSettings::ambientLight = look.ambient;

    const float width = right - left;
    // Centred at z = 700 and 1600 long, the road runs from -100 to 1500. Its top face is at y = 0,
    // the height the paint is stacked on.
    AddBox(scene, "Road", {(left + right) / 2, -0.01f, 700}, {width, 0.02f, 1600},
           Lit({0.2f, 0.2f, 0.22f, 1}));
    const auto paint = Lit({0.9f, 0.9f, 0.88f, 1});
    const auto yellow = Lit({0.9f, 0.75f, 0.1f, 1});
    // Lines go between lanes, not on the edges. With edges at -6 and 6 * kLane they fall at -4,
    // -2, 0, 2 and 4 * kLane; the 0.5 m margin keeps rounding in the running sum from adding one
    // on the right edge.
    for (float x = left + 2 * kLane; x < right - 0.5f; x += 2 * kLane) {
        // The running sum may miss zero by a rounding error, so the centre is found with a
        // tolerance.
        const bool centre = std::abs(x) < 0.01f;
        // Pieces are spaced 8 m apart. The centre ones are 8 m long and join into an unbroken
        // line; the others are 3 m long and leave 5 m gaps.
        for (int i = 0; i < 200; ++i)
            AddBox(scene, "Dash", {x, 0.005f, 8.0f * i}, {centre ? 0.2f : 0.12f, 0.01f, centre ? 8 : 3},
                   centre ? yellow : paint);
    }
    AddBox(scene, "BarrierLeft", {left - 0.3f, 0.45f, 700}, {0.15f, 0.9f, 1600}, Lit({0.6f, 0.6f, 0.62f, 1}));
    AddBox(scene, "BarrierRight", {right + 0.3f, 0.45f, 700}, {0.15f, 0.9f, 1600},
           Lit({0.6f, 0.6f, 0.62f, 1}));
}

// Set by the scene builders when they run and read by the helpers below, so it is null until a
// scene has been built.
MotorMover* gBike = nullptr;

void BuildNightRoad(Scene& scene) {
    AddWorld(scene,
             {{0.02f, 0.03f, 0.08f, 1},
              {0.06f, 0.07f, 0.12f, 1},
              {0.12f, 0.12f, 0.16f, 1},
              {0.04f, 0.05f, 0.09f, 1},
              0.15f,
              180},
             -6 * kLane, 6 * kLane);
    AddRideRules(scene);
    gBike = AddRideBike(scene);
}

void BuildCityCrossroad(Scene& scene) {
    AddWorld(scene,
             {{0.3f, 0.5f, 0.9f, 1},
              {0.75f, 0.82f, 0.9f, 1},
              {0.45f, 0.45f, 0.5f, 1},
              {0.75f, 0.82f, 0.9f, 1},
              1.1f,
              260},
             -4 * kLane, 4 * kLane);
    // The cross street with its crossroad volume, zebra crossings before and after it, and blocks
    // of buildings on both sides.
    AddBox(scene, "CrossStreet", {0, 0.004f, kCrossroadZ}, {300, 0.02f, 16}, Lit({0.3f, 0.3f, 0.32f, 1}));
    const auto white = Lit({0.92f, 0.92f, 0.9f, 1});
    // Stripes 0.75 m wide every 1.5 m from x = -7.5 to 7.5, at z = 219 and 241. Their tops, at
    // 0.017, clear the lane dashes' 0.010, so the faces do not flicker against each other.
    for (float z : {kCrossroadZ - 11, kCrossroadZ + 11})
        for (int i = 0; i < 11; ++i)
            AddBox(scene, "Zebra", {-7.5f + 1.5f * i, 0.012f, z}, {0.75f, 0.01f, 4}, white);
    AddBox(scene, "StopLine", {3 * kLane, 0.012f, kCrossroadZ - 14}, {2 * kLane * 2, 0.01f, 0.4f}, white);
    for (float side : {-1.0f, 1.0f})  // traffic lights on the corners
        for (float z : {kCrossroadZ - 10, kCrossroadZ + 10}) {
            AddBox(scene, "SignalPole", {side * 7, 2.5f, z}, {0.15f, 5, 0.15f}, Lit({0.2f, 0.2f, 0.2f, 1}));
            AddBox(scene, "SignalHead", {side * 7, 5.2f, z}, {0.4f, 1.1f, 0.4f}, Lit({0.1f, 0.1f, 0.1f, 1}));
        }
    const Color facades[] = {{0.7f, 0.62f, 0.5f, 1},
                             {0.5f, 0.52f, 0.58f, 1},
                             {0.62f, 0.4f, 0.32f, 1},
                             {0.8f, 0.78f, 0.72f, 1},
                             {0.4f, 0.45f, 0.42f, 1}};
    // Counts placed buildings, not loop steps, so the gap at the cross street leaves the pattern
    // of heights and colours unbroken.
    int n = 0;
    for (float z = -20; z < 900; z += 26) {
        // Leaves out centres between 198 and 262. The row steps 188, 214, 240, 266, so two pairs
        // are dropped, and the 22 m deep blocks that stay end at 199 and start again at 255.
        if (z > kCrossroadZ - 32 && z < kCrossroadZ + 32) continue;  // the cross street
        for (float side : {-1.0f, 1.0f}) {
            // n * 7 % 5 runs 0, 2, 4, 1, 3, which gives heights of 12, 24, 36, 18 and 30 m. Half
            // the height as y stands the block on the ground.
            const float height = 12 + static_cast<float>((n * 7) % 5) * 6;
            AddBox(scene, "Building", {side * 16, height / 2, z}, {14, height, 22}, Lit(facades[n++ % 5]));
        }
    }
    AddRideRules(scene);
    gBike = AddRideBike(scene);
}

struct TrafficShot : ::testing::Test {
    // Declared before fx, so it is destroyed after it: the engine's render hook reaches this
    // drawer through the captured fixture.
    OffscreenDrawer offscreen{1152, 648};
    bool drawing = false;  // only the frames of a picture are drawn
    testing_support::EngineFixture fx;

    void SetUp() override {
        ResetProcessState();
        Input::Reset();
        Random::Seed(11);
        engine::DontDestroyOnLoad(
            &testing_support::MakeRoster({{.id = 1, .owned = true, .power = 70}})->gameObject());
        ControllerStates.throttleType = ThrottleType::Auto;
        GameStateManager.gameMode = GameMode::Endless;
        // Long rides pass through here undrawn; Save alone turns drawing on.
        fx.engine().renderHook = [&] {
            if (drawing) offscreen.Draw(fx.engine());
        };
    }
    void TearDown() override {
        RenderSettings::Reset();
        ResetProcessState();
        Input::Reset();
        // A pointer left over would let the next Ride pass its null check without a new bike.
        gBike = nullptr;
    }
    // Rides for the seconds given with the bike passing through the traffic untouched.
    void Ride(const std::string& scene, double seconds) {
        world::RegisterWorldModels(fx.engine().resources());
        // A rider who has seen the ride tutorials: their bubbles would stop the ride.
        PlayerStats.everShownTutorialThrottle = PlayerStats.everShownTutorialBrake = true;
        PlayerStats.everShownTutorialTimeLeft = PlayerStats.everShownTutorialHighSpeed = true;
        PlayerStats.everShownTutorialWheelie = PlayerStats.everShownTutorialOvertake = true;
        fx.engine().RegisterScene(scene, scene == "gameCityDay" ? BuildCityCrossroad : BuildNightRoad);
        fx.engine().LoadScene(scene);
        fx.Step();
        ASSERT_NE(gBike, nullptr);
        // (By type name: the physics and render headers cannot meet in one file.)
        for (auto& c : gBike->gameObject().components())
            if (c->TypeName() == "BoxCollider") c->SetEnabled(false);
        GameManager::Instance()->isOnFirstCountdown = false;
        fx.RunSeconds(seconds);
    }
    // Rides on until pick holds (at most the seconds given).
    template <class Pick>
    bool RideUntil(double seconds, Pick pick) {
        // Counts 60 frames to the second, so 30 s is at most 1800 steps. pick is asked before each
        // step, so a moment that fits already is kept as it is.
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            if (pick()) return true;
            fx.Step();
        }
        return false;
    }
    // Signed distance along the road: positive in front of the bike, negative behind it.
    static float Ahead(const TrafficMover& m) { return m.GetPosZ() - gBike->GetPosZ(); }
    void Save(const char* file) {
        // Only these two steps reach the drawer; ReadPixels then takes what they left.
        drawing = true;
        fx.Step(2);
        drawing = false;
        const Image img = offscreen.renderer().ReadPixels();
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
        SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/" + file);
    }
};

TEST_F(TrafficShot, TwoWayRoadAtNightWithTheLampsLit) {
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    GameStateManager.timeOfDay = TimeOfDay::Night;
    Ride("gameHighwayNight", 20);
    // A moment with a car close ahead in the bike's direction and an oncoming one coming.
    const bool framed = RideUntil(30, [] {
        // Both start afresh in each frame, so the two cars must be in place at once: say one 20 m
        // ahead in the bike's direction and an oncoming one at 30 m.
        bool closeAhead = false, coming = false;
        for (auto& v : TrafficManager::Instance()->trafficVehicles) {
            const TrafficMover& m = *v.trafficMover;
            if (!m.isActive) continue;
            closeAhead |= !m.isOnOppositeLane && Ahead(m) > 14 && Ahead(m) < 35;
            coming |= m.isOnOppositeLane && Ahead(m) > 22 && Ahead(m) < 45;
        }
        return closeAhead && coming;
    });
    // Not fatal, so the picture is still saved when the 30 s run out without such a moment.
    EXPECT_TRUE(framed);
    int lit = 0, oncoming = 0;
    for (auto& v : TrafficManager::Instance()->trafficVehicles) {
        TrafficMover& m = *v.trafficMover;
        if (!m.isActive) continue;
        // The lamp looked up depends on the direction of travel, as an oncoming vehicle and one
        // driving ahead show the rider different ends.
        GameObject* lamp = v.obj->FindInChildren(m.isOnOppositeLane ? "shortlight_left" : "backlight_left");
        lit += lamp && lamp->activeSelf() ? 1 : 0;
        oncoming += m.isOnOppositeLane ? 1 : 0;
        EXPECT_TRUE(m.isLightGroundActive);
    }
    EXPECT_GT(lit, 3);
    EXPECT_GT(oncoming, 0);
    Save("ride-traffic-two-way-night.png");
}

TEST_F(TrafficShot, CityCrossroadAtNoon) {
    GameStateManager.location = Location::City;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    GameStateManager.timeOfDay = TimeOfDay::Noon;
    Ride("gameCityDay", 2);
    // On to the crossroad, with the traffic that gathered on the way.
    ASSERT_TRUE(RideUntil(120, [] { return gBike->GetPosZ() > kCrossroadZ - 45; }));
    for (auto& v : TrafficManager::Instance()->trafficVehicles) {
        TrafficMover& m = *v.trafficMover;
        if (!m.isActive) continue;
        GameObject* lamp = v.obj->FindInChildren(m.isOnOppositeLane ? "shortlight_left" : "backlight_left");
        EXPECT_FALSE(lamp->activeSelf());  // no lamps at noon
    }
    Save("ride-traffic-city-crossroad-noon.png");
}
}  // namespace
