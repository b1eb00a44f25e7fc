// From the rider's eye: the stand-in bike leaning between the two lanes of a one-way road at
// speed, with cars in both lanes ahead, drawn offscreen into
// build/test-screenshots/ride-rider-eye-lane-split.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "scenes/RideSceneBike.h"
#include "scenes/SceneKit.h"
#include "support/SceneShapes.h"

using namespace engine;

namespace {
using testing_support::AddBox;
using testing_support::Lit;
// Half a lane's width: the lane centres lie at kLane and 3 * kLane, the line between them at 2 *
// kLane, and the road's right edge at 4 * kLane.
constexpr float kLane = 1.48092f;

// Set by BuildShotScene, which receives nothing but the scene and returns nothing, so the test
// gets at the bike through this pointer. It is valid only while that scene lives.
MotorMover* gBike = nullptr;

void BuildShotScene(Scene& scene) {
    scenekit::AddCamera(scene, {0.55f, 0.7f, 0.9f, 1});
    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform().SetLocalEulerAngles({45, -30, 0});
    auto sky = std::make_shared<Material>("sky", ShaderKind::SkyGradient);
    sky->SetColor("_TopColor", {0.25f, 0.45f, 0.85f, 1});
    sky->SetColor("_HorizonColor", {0.8f, 0.85f, 0.9f, 1});
    sky->SetColor("_BottomColor", {0.4f, 0.4f, 0.4f, 1});
    RenderSettings::skybox = sky;
    RenderSettings::fog = {true, FogMode::Linear, {0.8f, 0.85f, 0.9f, 1}, 40, 200, 0.01f};
    RenderSettings::ambientLight = {0.4f, 0.4f, 0.45f, 1};

    auto* ground = scene.CreateObject("Verge")->AddComponent<MeshRenderer>();
    ground->mesh = MakePlane(400, 600, 1);
    ground->SetSharedMaterial(Lit({0.3f, 0.45f, 0.22f, 1}));
    // The road box is centred at y -0.01 and 0.02 thick, so its top is at y 0. The verge lies 0.02
    // below that, which keeps the two surfaces from fighting for the same depth.
    ground->transform().localPosition = {0, -0.02f, 250};
    AddBox(scene, "Road", {2 * kLane, -0.01f, 250}, {4 * kLane + 0.4f, 0.02f, 600},
           Lit({0.22f, 0.22f, 0.24f, 1}));
    const auto paint = Lit({0.95f, 0.95f, 0.95f, 1});
    for (int i = 0; i < 60; ++i)  // the dashed line between the lanes
        AddBox(scene, "Dash", {2 * kLane, 0.005f, 6.0f * i}, {0.12f, 0.01f, 3}, paint);
    AddBox(scene, "EdgeLeft", {0.05f, 0.005f, 250}, {0.12f, 0.01f, 600}, paint);
    AddBox(scene, "EdgeRight", {4 * kLane - 0.05f, 0.005f, 250}, {0.12f, 0.01f, 600}, paint);
    AddBox(scene, "Barrier", {4 * kLane + 0.5f, 0.4f, 250}, {0.15f, 0.8f, 600}, Lit({0.7f, 0.7f, 0.72f, 1}));

    // Slower cars ahead in both lanes; the bike splits them.
    struct Car {
        float x, z;
        Color color;
    };
    // Neighbouring lane centres are 2.96 apart and a car is 1.8 wide, which leaves a gap of about
    // 1.16 between the two rows for the bike.
    const Car cars[] = {{kLane, 9, {0.15f, 0.3f, 0.75f, 1}},
                        {3 * kLane, 12, {0.85f, 0.85f, 0.8f, 1}},
                        {kLane, 30, {0.8f, 0.65f, 0.1f, 1}},
                        {3 * kLane, 42, {0.2f, 0.2f, 0.2f, 1}},
                        {kLane, 60, {0.6f, 0.1f, 0.1f, 1}}};
    for (const Car& c : cars) {
        AddBox(scene, "Car", {c.x, 0.75f, c.z}, {1.8f, 1.1f, 4.4f}, Lit(c.color));
        // The cabin's underside is at 1.25 and the body's top at 1.3, so the boxes overlap and no
        // slit shows between them.
        AddBox(scene, "CarCabin", {c.x, 1.55f, c.z - 0.3f}, {1.6f, 0.6f, 2.2f}, Lit({0.1f, 0.12f, 0.15f, 1}));
    }
    gBike = AddRideBike(scene);
}
}  // namespace

TEST(RiderEyeShot, LeaningBetweenTwoLanesOfTrafficAtSpeed) {
    ResetProcessState();
    Input::Reset();
    OffscreenDrawer offscreen(1152, 648);
    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("gameHighwayDay", BuildShotScene);
    // The hook holds a reference to the drawer, which is declared before the fixture and therefore
    // outlives the engine that calls it.
    fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
    fx.engine().LoadScene("gameHighwayDay");
    fx.Step();
    ASSERT_NE(gBike, nullptr);
    GameManager::Instance()->isOnFirstCountdown = false;
    // Right on the line between the lanes, 150 km/h, steering a little right (tilt stand-in).
    gBike->transform().localPosition = gBike->lastLocalPos = {2 * kLane - 0.3f, 0, -20};
    // The factor 0.4 turns km/h into the bike's own speed unit: 150 km/h is 60.
    gBike->curSpeed = 150 * 0.4f;
    Input::FeedAcceleration({0.08f, 0, -1});
    for (int i = 0; i < 20; ++i) {
        Input::BeginFrame();
        fx.Step();
    }
    EXPECT_GT(gBike->curMotorRotation, 3);
    // No throttle is applied during the 20 frames, so the bound sits below the starting 150.
    EXPECT_GT(gBike->GetSpeedKmh(), 140);
    const Image img = offscreen.renderer().ReadPixels();
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/ride-rider-eye-lane-split.png");
    // Row 5 is near the top edge. The sky's lower colour is a grey with equal red and blue, so it
    // could not pass this check.
    const Color top = img.Pixel(img.width / 2, 5);
    EXPECT_GT(top.b, top.r);  // sky above the horizon
    // The builder wrote the sky, fog and ambient light into shared settings, which would otherwise
    // carry over into the next test.
    RenderSettings::Reset();
    ResetProcessState();
    Input::Reset();
    gBike = nullptr;
}
