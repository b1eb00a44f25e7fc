// One bike of each family seen from its rider's eye on a sunny two-lane road with cars ahead,
// the gauges at 120 km/h, 6000 rpm and third gear, each in another glove, drawn offscreen at 1280 x 720 into
// build/test-screenshots/bike-cockpit-FAMILY.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/GloveMaterials.h"
#include "assets/models/BikeModels.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"
#include "support/SceneShapes.h"

using namespace engine;

namespace {
using testing_support::AddBox;
using testing_support::Lit;
// Half a lane's width as the road is laid out: the lanes are centred at 1 and 3 times this, the
// dashed line runs at 2, and the edges lie just outside 0 and 4.
constexpr float kLane = 1.48092f;

// The scene builder receives nothing but the scene, so the bike and the glove of the current shot
// reach it through these two. They must be set before the scene is loaded.
std::string gPrefab;
int gGlove = 1;

void BuildRoad(Scene& scene) {
    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform().SetLocalEulerAngles({45, -30, 0});
    auto sky = std::make_shared<Material>("sky", ShaderKind::SkyGradient);
    sky->SetColor("_TopColor", {0.25f, 0.45f, 0.85f, 1});
    sky->SetColor("_HorizonColor", {0.8f, 0.85f, 0.9f, 1});
    sky->SetColor("_BottomColor", {0.4f, 0.4f, 0.4f, 1});
    // These settings are static and belong to no scene, so they outlast this one until the test
    // resets them.
    RenderSettings::skybox = sky;
    RenderSettings::fog = {true, FogMode::Linear, {0.8f, 0.85f, 0.9f, 1}, 40, 200, 0.01f};
    RenderSettings::ambientLight = {0.42f, 0.42f, 0.47f, 1};
    auto* ground = scene.CreateObject("Verge")->AddComponent<MeshRenderer>();
    ground->mesh = MakePlane(400, 600, 1);
    ground->SetSharedMaterial(Lit({0.3f, 0.45f, 0.22f, 1}));
    // The layers are stacked so that no two visible surfaces share a height: the verge at -0.02,
    // the top of the road at 0 and the top of the dashes at 0.01.
    ground->transform().localPosition = {0, -0.02f, 250};
    AddBox(scene, "Road", {2 * kLane, -0.01f, 250}, {4 * kLane + 0.4f, 0.02f, 600},
           Lit({0.22f, 0.22f, 0.24f, 1}));
    const auto paint = Lit({0.95f, 0.95f, 0.95f, 1});
    // Dashes 3 long, one every 6, reach 354, well past the point where the fog is full at 200.
    for (int i = 0; i < 60; ++i)
        AddBox(scene, "Dash", {2 * kLane, 0.005f, 6.0f * i}, {0.12f, 0.01f, 3}, paint);
    AddBox(scene, "Barrier", {4 * kLane + 0.5f, 0.4f, 250}, {0.15f, 0.8f, 600}, Lit({0.7f, 0.7f, 0.72f, 1}));
    // Cars stand at 14 and 34 in one lane and at 23 and 43 in the other, so they are staggered and
    // both lanes show traffic.
    for (float z : {14.0f, 34.0f}) {
        AddBox(scene, "Car", {3 * kLane, 0.75f, z}, {1.8f, 1.1f, 4.4f}, Lit({0.15f, 0.3f, 0.75f, 1}));
        AddBox(scene, "Car", {kLane, 0.75f, z + 9}, {1.8f, 1.1f, 4.4f}, Lit({0.85f, 0.85f, 0.8f, 1}));
    }

    auto* bike = scene.CreateObject("Motor");
    // The bike stays inactive until its movers are disabled and its gauges and gloves are set; it
    // is switched on as the last step.
    bike->SetActive(false);
    LoadTemplate(kBikeTemplatePath + gPrefab)->Build(*bike);
    // Half a metre to the side of the dashed line, at about x = 2.46, which is still inside the
    // first lane.
    bike->transform().localPosition = {2 * kLane - 0.5f, 0, 0};
    // Only the look is wanted here: the bike stands still.
    auto* cockpit = bike->GetComponent<MotorMover>();
    cockpit->SetEnabled(false);
    auto* rig = bike->GetComponent<CameraMover>();
    rig->SetEnabled(false);
    // The camera hangs from the template's own camera parent, so each picture is taken from the
    // eye point that bike defines.
    auto* camObject = rig->parentTrans->AddChild("Main Camera");
    auto* cam = camObject->AddComponent<Camera>();
    // The gauges and hands are very close to the eye, and a larger near distance could cut into
    // them. The far distance equals the end of the fog, so nothing is seen to be cut off there.
    cam->nearClip = 0.05f;
    cam->farClip = 200;
    // The gauges at a known reading: 120 km/h, 6000 rpm, third gear.
    auto needle = [](GameObject* n, float value, float scale, float zero, float max) {
        if (n) n->transform().SetLocalEulerAngles({0, 0, zero + value * (max - zero) / scale});
    };
    if (cockpit->hasAnalogSpeedIndicator)
        needle(cockpit->analogSpeedIndicator.Get(), 120, cockpit->maxAnalogSpeedIndicatorValue,
               cockpit->analogSpeedIndicatorAngleAtZero, cockpit->analogSpeedIndicatorAngleAtMax);
    if (cockpit->hasAnalogRpmIndicator)
        needle(cockpit->analogRpmIndicator.Get(), 6000, cockpit->maxAnalogRpmIndicatorValue,
               cockpit->analogRpmIndicatorAngleAtZero, cockpit->analogRpmIndicatorAngleAtMax);
    // A bike may have needles, digits or a mix, so each text is filled in only where it exists.
    if (auto* t = cockpit->digitalSpeedIndicatorText.Get()) t->text = "120";
    if (auto* t = cockpit->digitalRpmIndicatorText.Get()) t->text = "6000";
    if (auto* t = cockpit->digitalGearIndicatorText.Get()) t->text = "3";
    // Each shot wears another glove.
    for (GameObject* hand : {cockpit->leftHandMesh.Get(), cockpit->rightHandMesh.Get()})
        hand->GetComponent<MeshRenderer>()->SetSharedMaterial(MakeGloveMaterial(gGlove));
    bike->SetActive(true);
}
}  // namespace

TEST(BikeCockpitShot, OneBikeOfEachFamilyFromTheRidersEye) {
    const struct {
        BikeFamily family;
        const char* prefab;
        int glove;
    } shots[] = {{BikeFamily::Scooter, "Quillback150", 3},
                 {BikeFamily::Naked, "Cobbleback450", 5},
                 {BikeFamily::Cruiser, "Brackenridge650", 2},
                 {BikeFamily::Sport, "Halcyra750", 4},
                 {BikeFamily::Superbike, "Aurelion1300", 10}};
    // One drawer serves all five shots, while the engine is made anew for each of them.
    OffscreenDrawer offscreen(1280, 720);
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.prefab);
        // Comes before the fixture, so that each bike starts from the same process-wide state
        // whatever the shot before it left.
        ResetProcessState();
        testing_support::EngineFixture fx;
        RegisterBikeTemplates(fx.engine().resources());
        gPrefab = shot.prefab;
        gGlove = shot.glove;
        fx.engine().RegisterScene("cockpit", BuildRoad);
        // The hook refers to the drawer and the fixture, which both outlive the frames stepped
        // below. It has to be in place before those frames, or there would be no picture to read.
        fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
        fx.engine().LoadScene("cockpit");
        fx.Step(2);
        const Image img = offscreen.renderer().ReadPixels();
        SavePng(img,
                std::string(LANESPLIT_SHOT_DIR) + "/bike-cockpit-" + BikeFamilyName(shot.family) + ".png");
        // Sky above, the cockpit filling the bottom middle (darker than the road's grey).
        const Color top = img.Pixel(img.width / 2, 5);
        // The top of the sky gradient has 0.85 blue against 0.25 red, so a blank or grey picture
        // fails here.
        EXPECT_GT(top.b, top.r);
        // Drops the static sky, fog and ambient light before the next shot builds its own.
        RenderSettings::Reset();
    }
    ResetProcessState();
}
