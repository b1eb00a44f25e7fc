// A developer scene built only here: lit, fogged meshes under a gradient sky, particles, a lens
// flare, 3D text and widgets, drawn through the same path the game uses (scene components ->
// frame -> renderer), offscreen, into build/test-screenshots/dev-scene.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "scenes/SceneKit.h"
#include "support/SceneShapes.h"

using namespace engine;

namespace {
using testing_support::Lit;
// Runs when the test loads "dev". Besides filling the scene it writes the static RenderSettings,
// which outlive the scene, so the test has to reset them. The test reads fixed pixels, so moving
// the camera, box or panel here means rechecking those coordinates.
void BuildDevScene(Scene& scene) {
    auto* cam = scenekit::AddCamera(scene, Color::Black());
    cam->transform().localPosition = {0, 2, -6};
    cam->transform().SetLocalEulerAngles({10, 0, 0});

    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform().SetLocalEulerAngles({50, -30, 0});

    auto sky = std::make_shared<Material>("sky", ShaderKind::SkyGradient);
    sky->SetColor("_TopColor", {0.2f, 0.4f, 0.85f, 1});
    sky->SetColor("_HorizonColor", {0.75f, 0.82f, 0.9f, 1});
    sky->SetColor("_BottomColor", {0.3f, 0.3f, 0.3f, 1});
    RenderSettings::skybox = sky;
    // The fog has the horizon's colour, so the far ground fades into the sky without an edge. It
    // runs from 10 to 80: the box, about 8 from the camera, stays unfogged, while the ground's far
    // edge, over 100 away, is fully fogged.
    RenderSettings::fog = {true, FogMode::Linear, {0.75f, 0.82f, 0.9f, 1}, 10, 80, 0.01f};
    RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};

    auto* ground = scene.CreateObject("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = MakePlane(200, 200, 1);
    ground->SetSharedMaterial(Lit({0.25f, 0.45f, 0.2f, 1}));
    auto* box = scene.CreateObject("Box");
    // The camera's centre ray falls from y 2 by tan 10° per unit, so 8 units on, at the box, it is
    // near y 0.6. The box spans 0.2 to 1.8 there, which puts it on the image's middle pixel.
    box->transform().localPosition = {0, 1, 2};
    box->transform().SetLocalEulerAngles({0, 35, 0});
    auto* boxRenderer = box->AddComponent<MeshRenderer>();
    boxRenderer->mesh = MakeCube({1.6f, 1.6f, 1.6f});
    boxRenderer->SetSharedMaterial(Lit({0.85f, 0.15f, 0.1f, 1}));

    auto* sparks = scene.CreateObject("Sparks");
    sparks->transform().localPosition = {-2.5f, 1.5f, 2};
    sparks->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>(400);
    ps->emissionRate = 200;
    ps->startSpeed = 2;
    ps->startLifetime = 1;
    ps->coneAngle = 30;
    ps->startColor = {1, 0.7f, 0.2f, 1};
    ps->startSize = 0.12f;
    ps->additive = true;

    auto* sunSpot = scene.CreateObject("Sun flare");
    sunSpot->transform().localPosition = {30, 25, 60};
    sunSpot->AddComponent<LensFlare>();

    auto* sign = scene.CreateObject("Sign");
    sign->transform().localPosition = {2.5f, 2.5f, 3};
    auto* text = sign->AddComponent<TextMesh>();
    text->text = "出口 EXIT";
    text->characterSize = 0.02f;

    auto* ui = scenekit::AddUiRoot(scene);
    auto* panel = scenekit::AddSprite(*ui, "Panel", "panel_dark", {420, 90}, {-330, -250}, {1, 1, 1, 0.85f});
    panel->type = SpriteType::Sliced;
    scenekit::AddLabel(panel->gameObject(), "Caption", "设置 Settings", 36, {0, 0});
}
}  // namespace

TEST(DevSceneRender, MeshesSkyParticlesAndWidgetsAllShow) {
    // Declared before the engine fixture and so destroyed after it: the render hook below holds a
    // reference to this drawer. Its size equals the UI screen size, so canvas units and image
    // pixels match.
    OffscreenDrawer offscreen(1152, 648);
    FontTextMeasurer font;
    SetTextMeasurer(&font);
    UiRoot::SetScreenSize({1152, 648});
    UiSkin::Install();

    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("dev", BuildDevScene);
    fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
    fx.engine().LoadScene("dev");
    fx.Step(30);  // half a second: the sparks are flying
    const Image img = offscreen.renderer().ReadPixels();
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/dev-scene.png");

    // A frame left at the camera's black would fail, as the comparison is strict.
    const Color top = img.Pixel(img.width / 2, 5);
    EXPECT_GT(top.b, top.r);  // sky blue above
    const Color box = img.Pixel(img.width / 2, img.height / 2);
    EXPECT_GT(box.r, 0.3f);  // the lit red box in the middle
    EXPECT_LT(box.g, 0.3f);
    int bright = 0;  // glyph pixels inside the panel
    // The panel's centre is 330 left of and 250 below the middle of 1152x648, at pixel (246, 574).
    // At 420x90 it covers x 36 to 456 and y 529 to 619, so this scan stays inside its edges.
    for (int y = 540; y < 610; ++y)
        for (int x = 60; x < 420; ++x) bright += img.Pixel(x, y).r > 0.8f;
    EXPECT_GT(bright, 50);
    // Both settings are global: later tests must not inherit this sky and fog, nor a pointer to
    // the local font.
    RenderSettings::Reset();
    SetTextMeasurer(nullptr);
}
