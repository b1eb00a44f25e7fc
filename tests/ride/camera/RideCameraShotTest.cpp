// The ride from the rider's eye, drawn offscreen into build/test-screenshots/ride-camera-*.png:
// straight at 200 km/h, looking left, mid-wheelie, a second after a crash and after the reset,
// the night's short and long beam, inside the noon tunnel, the dashboard and two gloves. The
// bike is the ride's stand-in with a small cockpit of test data: a headlight, a speed needle, a
// read-out and gloved hands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"
#include "ride/road/TerrainManager.h"
#include "scenes/RideSceneBike.h"
#include "scenes/SceneKit.h"
#include "support/SceneShapes.h"

using namespace engine;

namespace {
using testing_support::Lit;
// Half a lane's width. The bike is placed at kLane, the middle of the left lane, and the parked
// cars stand at 3 * kLane, the middle of the right one.
constexpr float kLane = 1.48092f;

// With a parent the box becomes its child and the position is local to it; with null it is created
// at the scene's root. The object is returned so that callers can tilt it or hand it to the bike.
GameObject* AddBox(GameObject* parent, Scene& scene, const char* name, Vec3 at, Vec3 size,
                   const std::shared_ptr<Material>& m) {
    auto* object = parent ? parent->AddChild(name) : scene.CreateObject(name);
    object->transform().localPosition = at;
    auto* r = object->AddComponent<MeshRenderer>();
    r->mesh = MakeCube(size);
    r->SetSharedMaterial(m);
    return object;
}

// Choices for the next scene. A test must set them before Shoot, because BuildShotScene reads them
// while the scene loads; TearDown puts them back to a plain day. They change only what is built
// and coloured, not the ride's own time of day.
struct ShotScene {
    bool night = false;
    bool tunnel = false;
};
ShotScene gShot;
// Replaced each time a scene is built, so after a second Shoot in the same test it refers to the
// new scene's bike.
MotorMover* gBike = nullptr;
GameObject* gNeedle = nullptr;

// The cockpit the bike models carry: what the rider sees of it.
void AddCockpit(Scene& scene, MotorMover& m) {
    GameObject& bike = m.gameObject();
    auto* light = bike.AddChild("Headlight");
    light->transform().localPosition = {0, 0.9f, 0.9f};
    // A positive turn about x points downwards, as with the sun, so the beam meets the road ahead
    // instead of running level.
    light->transform().SetLocalEulerAngles({6, 0, 0});
    auto* spot = light->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->color = {1, 0.95f, 0.8f, 1};
    // The bike is given the light's object, not the Light component.
    m.spotLight = light;

    auto* dial = AddBox(&bike, scene, "SpeedDial", {-0.08f, 1.09f, 0.6f}, {0.16f, 0.16f, 0.02f},
                        Lit({0.95f, 0.95f, 0.9f, 1}));
    dial->transform().SetLocalEulerAngles({-50, 0, 0});
    auto* pivot = dial->AddChild("SpeedNeedle");
    // The dial is 0.02 thick, so its face is 0.01 from its centre; at -0.012 the needle turns just
    // in front of the face, on the rider's side.
    pivot->transform().localPosition = {0, 0, -0.012f};
    // Raised by half its length of 0.07, so the lower end sits on the pivot and the bar swings
    // about that end, not about its middle.
    AddBox(pivot, scene, "NeedleBar", {0, 0.035f, 0}, {0.008f, 0.07f, 0.004f}, Lit({0.9f, 0.1f, 0.05f, 1}));
    gNeedle = pivot;
    m.hasAnalogSpeedIndicator = true;
    m.analogSpeedIndicator = pivot;
    m.maxAnalogSpeedIndicatorValue = 300;
    // Zero and 300 lie 135 degrees to either side of upright, a sweep of 270 degrees in all.
    m.analogSpeedIndicatorAngleAtZero = 135;
    m.analogSpeedIndicatorAngleAtMax = -135;

    auto* readout = bike.AddChild("SpeedReadout");
    readout->transform().localPosition = {0.08f, 1.09f, 0.6f};
    readout->transform().SetLocalEulerAngles({-50, 0, 0});
    auto* text = readout->AddComponent<TextMesh>();
    text->characterSize = 0.0022f;
    m.hasDigitalSpeedIndicator = true;
    m.digitalSpeedIndicatorText = text;
    m.digitalIndicatorColorDay = {0.1f, 0.1f, 0.1f, 1};
    m.digitalIndicatorColorNight = {0.3f, 1, 0.4f, 1};
    AddBox(&bike, scene, "ReadoutBack", {0.08f, 1.08f, 0.62f}, {0.12f, 0.07f, 0.01f},
           Lit({0.55f, 0.6f, 0.5f, 1}))
        ->transform()
        .SetLocalEulerAngles({-50, 0, 0});

    // Gloved hands on the grips.
    auto* bar = bike.FindInChildren("Handlebar");
    // Both hands hang on the handlebar and so turn with it. White is only the starting material:
    // the glove test expects the left hand to carry the selected glove's material instead.
    m.leftHandMesh =
        AddBox(bar, scene, "LeftHand", {-0.33f, 0.04f, 0}, {0.11f, 0.08f, 0.12f}, Lit(Color::White()));
    m.rightHandMesh =
        AddBox(bar, scene, "RightHand", {0.33f, 0.04f, 0}, {0.11f, 0.08f, 0.12f}, Lit(Color::White()));
}

// Runs when Shoot loads the scene, so every picture gets a freshly built road and bike.
void BuildShotScene(Scene& scene) {
    const bool night = gShot.night;
    scenekit::AddCamera(scene, night ? Color{0.02f, 0.03f, 0.08f, 1} : Color{0.55f, 0.7f, 0.9f, 1});
    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>();
    sun->transform().SetLocalEulerAngles({45, -30, 0});
    auto sky = std::make_shared<Material>("sky", ShaderKind::SkyGradient);
    sky->SetColor("_TopColor", night ? Color{0.01f, 0.02f, 0.06f, 1} : Color{0.25f, 0.45f, 0.85f, 1});
    sky->SetColor("_HorizonColor", night ? Color{0.05f, 0.06f, 0.12f, 1} : Color{0.8f, 0.85f, 0.9f, 1});
    sky->SetColor("_BottomColor", {0.3f, 0.3f, 0.3f, 1});
    RenderSettings::skybox = sky;
    const Color fog = night ? Color{0.03f, 0.04f, 0.08f, 1} : Color{0.8f, 0.85f, 0.9f, 1};
    RenderSettings::fog = {true, FogMode::Linear, fog, 40, 200, 0.01f};
    RenderSettings::ambientLight = night ? Color{0.12f, 0.12f, 0.16f, 1} : Color{0.45f, 0.45f, 0.5f, 1};

    auto* ground = scene.CreateObject("Verge")->AddComponent<MeshRenderer>();
    ground->mesh = MakePlane(400, 600, 1);
    ground->SetSharedMaterial(Lit({0.3f, 0.45f, 0.22f, 1}));
    ground->transform().localPosition = {0, -0.02f, 250};
    AddBox(nullptr, scene, "Road", {2 * kLane, -0.01f, 250}, {4 * kLane + 0.4f, 0.02f, 600},
           Lit({0.22f, 0.22f, 0.24f, 1}));
    const auto paint = Lit({0.95f, 0.95f, 0.95f, 1});
    // The dashes begin at z -30, behind the bike's starting place at -20, so the line is already
    // there under the rider.
    for (int i = 0; i < 80; ++i)
        AddBox(nullptr, scene, "Dash", {2 * kLane, 0.005f, 6.0f * i - 30}, {0.12f, 0.01f, 3}, paint);
    AddBox(nullptr, scene, "Barrier", {4 * kLane + 0.5f, 0.4f, 250}, {0.15f, 0.8f, 600},
           Lit({0.7f, 0.7f, 0.72f, 1}));
    // Eight cars from z 14 to 126, all in the right lane, which leaves the left lane free for the
    // bike. Their colour shifts from blue to red with distance, so they can be told apart in the
    // picture.
    for (int i = 0; i < 8; ++i)
        AddBox(nullptr, scene, "Car", {3 * kLane, 0.75f, 14.0f + 16 * i}, {1.8f, 1.1f, 4.4f},
               Lit({0.2f + 0.1f * i, 0.3f, 0.75f - 0.08f * i, 1}));
    // Scenery only. The ride does not learn from these boxes that it is in a tunnel; the tunnel
    // test sets the terrain's flags itself.
    if (gShot.tunnel) {
        const auto wall = Lit({0.55f, 0.52f, 0.48f, 1});
        AddBox(nullptr, scene, "TunnelLeft", {-0.6f, 3, 200}, {0.6f, 6, 420}, wall);
        AddBox(nullptr, scene, "TunnelRight", {4 * kLane + 0.9f, 3, 200}, {0.6f, 6, 420}, wall);
        // The roof's underside is at 6, level with the top of the walls, and it reaches past both
        // of them, so no daylight shows at the corners. The lamps hang just below it.
        AddBox(nullptr, scene, "TunnelRoof", {2 * kLane, 6.2f, 200}, {4 * kLane + 3, 0.4f, 420}, wall);
        for (int i = 0; i < 40; ++i)
            AddBox(nullptr, scene, "TunnelLamp", {2 * kLane, 5.95f, 10.0f * i}, {0.8f, 0.08f, 0.3f},
                   Lit({1, 0.9f, 0.6f, 1}));
    }
    auto& res = CurrentResources();
    for (int i = 1; i <= 10; ++i) {
        // Runs from 0 to 1 over the ten gloves, so GloveMat1 is the bluest and GloveMat10 the
        // reddest. Each material also carries its name, which the glove test compares.
        const float t = static_cast<float>(i - 1) / 9;
        res.Register(
            "_GloveMats/GloveMat" + std::to_string(i),
            Lit({0.1f + 0.8f * t, 0.15f, 0.9f - 0.8f * t, 1}, ("GloveMat" + std::to_string(i)).c_str()));
    }
    gBike = AddRideBike(scene);
    // The bike is switched off while the cockpit is attached, so that what runs when it is
    // switched on again finds the light, needle, read-out and hands in place.
    gBike->gameObject().SetActive(false);
    AddCockpit(scene, *gBike);
    gBike->gameObject().SetActive(true);
}

class RideCameraShot : public testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        Input::Reset();
    }
    // Runs even when a test stops at a failed ASSERT, so a night or tunnel setting cannot leak
    // into the next test.
    void TearDown() override {
        RenderSettings::Reset();
        ResetProcessState();
        Input::Reset();
        gBike = nullptr;
        gShot = {};
    }
    // Loads the scene, rides the bike at kmh, runs ride() and saves the frame.
    Image Shoot(const std::string& name, float kmh,
                const std::function<void(testing_support::EngineFixture&)>& ride) {
        // Declared before the fixture because the render hook refers to it; locals are destroyed
        // in reverse, so the drawer outlasts the engine.
        OffscreenDrawer offscreen(1152, 648);
        testing_support::EngineFixture fx;
        PhysicsWorld world(fx.engine());
        fx.engine().RegisterScene("gameHighwayDay", BuildShotScene);
        fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
        fx.engine().LoadScene("gameHighwayDay");
        fx.Step();
        EXPECT_TRUE(gBike);
        // An ASSERT cannot be used in a function that returns a value, so the missing bike is
        // reported above and an empty image is returned here.
        if (!gBike) return {};
        GameManager::Instance()->isOnFirstCountdown = false;
        // The last position is moved along with the current one, so the placing leaves no
        // difference between them that could pass for distance ridden.
        gBike->transform().localPosition = gBike->lastLocalPos = {kLane, 0, -20};
        // Converts km/h to the bike's own speed unit: 200 becomes 80.
        gBike->curSpeed = kmh / 2.5f;
        fx.Step(3);
        ride(fx);
        // Reads the frame drawn last, so the picture shows the state after the final step taken
        // inside ride().
        const Image img = offscreen.renderer().ReadPixels();
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
        SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/ride-camera-" + name + ".png");
        return img;
    }
    static CameraMover* Rig() { return gBike->gameObject().GetComponent<CameraMover>(); }
    // Writes the speed again before every step, so that neither drag nor the lack of throttle can
    // build up over the run.
    static void Hold(testing_support::EngineFixture& fx, float kmh, int frames) {
        for (int i = 0; i < frames; ++i) {
            gBike->curSpeed = kmh / 2.5f;
            fx.Step();
        }
    }
};
}  // namespace

TEST_F(RideCameraShot, StraightAtTwoHundredAndLookingLeft) {
    Shoot("straight-200", 200, [](auto& fx) {
        Hold(fx, 200, 60);
        EXPECT_NEAR(Camera::main()->fieldOfView, 62.664f, 0.05f);
    });
    Shoot("look-left", 120, [](auto& fx) {
        // The look angle eases towards -45, so the test gives it 120 frames and still allows half
        // a degree.
        Rig()->LookLeft();
        Hold(fx, 120, 120);
        EXPECT_NEAR(Rig()->currentLookAngle, -45, 0.5f);
    });
}

TEST_F(RideCameraShot, MidWheelie) {
    Shoot("wheelie", 90, [](auto& fx) {
        // Switched off so that the wheelie values written below stay as they are. The bike then no
        // longer tilts itself, and the matching pitch has to be set by hand: minus 28 about x
        // lifts the front wheel.
        gBike->SetEnabled(false);  // held in the wheelie
        gBike->wheelieState = WheelieState::Wheeling;
        gBike->curWheelieValue = 28;
        gBike->isWheelingRight = true;
        gBike->transform().SetLocalEulerAngles({-28, 0, 0});
        fx.Step(60);
    });
}

TEST_F(RideCameraShot, OneSecondAfterACrashAndAfterTheReset) {
    GameObject* head = nullptr;
    Shoot("crash-1s", 110, [&](auto& fx) {
        gBike->Crash();
        fx.RunSeconds(1);
        head = GameObject::FindWithTag("Head");
        // Inside the lambda a failed ASSERT leaves only the lambda, so Shoot still saves the
        // picture.
        ASSERT_NE(head, nullptr);
        EXPECT_LT(head->transform().position().y, 1.0f);
        EXPECT_GE(head->transform().position().y, 0.1f);
    });
    Shoot("after-reset", 110, [&](auto& fx) {
        gBike->Crash();
        fx.RunSeconds(1);
        GameStateManager.gameState = GameState::Running;
        gBike->ResetMotor(false);
        fx.RunSeconds(2);  // past the respawn blink
        EXPECT_FALSE(Rig()->IsThrown());
    });
}

TEST_F(RideCameraShot, NightShortAndLongBeam) {
    gShot.night = true;
    // The ride goes by this value, while gShot.night supplies the dark sky, fog and ambient light;
    // a night picture needs both.
    GameStateManager.timeOfDay = TimeOfDay::Night;
    Shoot("night-short-beam", 80, [](auto& fx) { Hold(fx, 80, 30); });
    // Set again so that the second shot does not depend on what the first one left behind.
    GameStateManager.timeOfDay = TimeOfDay::Night;
    Shoot("night-long-beam", 80, [](auto& fx) {
        // One press of the horn in the dark is what switches the headlight to the long beam; the
        // state is checked after 30 more frames.
        gBike->HornPressed();
        Hold(fx, 80, 30);
        EXPECT_EQ(gBike->spotLightState, SpotLightState::LongInDark);
    });
}

TEST_F(RideCameraShot, InsideTheNoonTunnel) {
    gShot.tunnel = true;
    Shoot("noon-tunnel", 120, [](auto& fx) {
        // Both flags are set by hand, since the walls are plain boxes. With them on, the headlight
        // is expected to show its short beam although it is day.
        TerrainManager::Instance()->isMotorInTunnelShadow = true;
        TerrainManager::Instance()->isMotorInTunnel = true;
        Hold(fx, 120, 300);
        EXPECT_EQ(gBike->spotLightState, SpotLightState::ShortInTunnel);
        EXPECT_FLOAT_EQ(Camera::main()->farClip, 500);
    });
}

TEST_F(RideCameraShot, DashboardAtAKnownSpeedAndTwoGloves) {
    Shoot("dashboard-150", 150, [](auto& fx) {
        Hold(fx, 150, 20);
        // Compared as text, so the format is checked too: a whole number without a unit.
        EXPECT_EQ(gBike->digitalSpeedIndicatorText->text, "150");
    });
    // The first and the last glove. The index counts from zero and the material names from one, so
    // index 9 must give GloveMat10.
    for (int glove : {0, 9}) {
        Globals.selectedGloveIndex = glove;
        Shoot("glove-" + std::to_string(glove + 1), 100, [glove](auto& fx) {
            Hold(fx, 100, 10);
            auto* hand = gBike->leftHandMesh->GetComponent<MeshRenderer>();
            EXPECT_EQ(hand->sharedMaterial()->name, "GloveMat" + std::to_string(glove + 1));
        });
    }
}
