#include "scenes/RideSceneBike.h"

#include <cmath>
#include <string>

#include "assets/models/BikeModels.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraClearance.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"
#include "ride/traffic/TrafficManager.h"

namespace {
// The width is exactly twice the centre offset, so lanes centred at 1.48 and 4.44 meet at 2.96 and
// the inner one starts at the road's middle line, x 0. Change the two together.
constexpr float kLaneWidth = 2.96184f;
constexpr float kLaneCentre = 1.48092f;

std::shared_ptr<engine::Material> Lit(engine::Color c) {
    auto m = std::make_shared<engine::Material>("bike", engine::ShaderKind::Lit);
    m->SetMainColor(c);
    return m;
}

engine::GameObject* AddBox(engine::GameObject& parent, const char* name, engine::Vec3 at, engine::Vec3 size,
                           const std::shared_ptr<engine::Material>& material) {
    auto* part = parent.AddChild(name);
    part->transform().localPosition = at;
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MakeCube(size);
    r->SetSharedMaterial(material);
    return part;
}

// The road of two lanes each way the ride uses until it picks its own layout.
template <class T>
T* FindInScene(engine::Scene& scene) {
    for (auto& root : scene.roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

void EnsureLaneLayout(engine::Scene& scene) {
    // Reuses the scene's manager if there is one, since a second would split the traffic state
    // between two objects.
    auto* traffic = FindInScene<TrafficManager>(scene);
    if (!traffic) traffic = scene.CreateObject("TrafficManager")->AddComponent<TrafficManager>();
    auto& s = traffic->activeTrafficSegment;
    // A segment that already has lanes is left alone, and so are the global borders, which must
    // belong to the same layout.
    if (!s.lanes.empty()) return;
    const bool twoWay = GameStateManager.difficultyMode == DifficultyMode::TwoWay;
    s.segmentName = twoWay ? "Generic_TwoWay" : "Generic_OneWay";
    s.laneWidth = kLaneWidth;
    // Lanes are listed from the middle of the road outwards, and opposite lanes likewise with
    // negative x. The border sums below rely on this when they take back() as the outermost lane.
    s.lanes = {kLaneCentre, 3 * kLaneCentre};
    s.hasOppositeLanes = twoWay;
    s.oppositeLanes = twoWay ? std::vector<float>{-kLaneCentre, -3 * kLaneCentre} : std::vector<float>{};
    // Half a lane plus a 0.2 margin beyond the outer centre: 4.443 + 1.481 + 0.2 gives 6.124 on
    // the right. The left border is -6.124 with two-way traffic, but -0.2 on a one-way road, just
    // past the inner lane's edge.
    GameStateManager.terrainRightBorder = s.lanes.back() + s.laneWidth * 0.5f + 0.2f;
    GameStateManager.terrainLeftBorder = twoWay ? s.oppositeLanes.back() - s.laneWidth * 0.5f - 0.2f
                                                : s.lanes.front() - s.laneWidth * 0.5f - 0.2f;
}
// The main camera at the bike's eye point (the bike's rig follows it from there) and the head
// a crash throws.
void AttachRiderEye(engine::Scene& scene, engine::GameObject& bike) {
    auto* rig = bike.GetComponent<CameraMover>();
    // The eye comes from the template's own camera rig. Without a rig or an eye, neither the head
    // nor the camera is touched.
    engine::GameObject* eye = rig ? rig->parentTrans.Get() : nullptr;
    if (!eye) return;
    AddRiderHead(scene);
    if (auto* cam = FindInScene<engine::Camera>(scene)) {
        auto& camObject = cam->gameObject();
        camObject.SetParent(nullptr, false);
        camObject.transform().localPosition = bike.transform().localPosition + eye->transform().localPosition;
        camObject.transform().localRotation = eye->transform().localRotation;
        cam->nearClip = 0.05f;
        cam->farClip = 200;
        // Added only when absent, so a camera that already carries these components does not get a
        // second set.
        if (!camObject.GetComponent<CameraShaker>()) camObject.AddComponent<CameraShaker>();
        if (!camObject.GetComponent<CameraClearance>()) camObject.AddComponent<CameraClearance>();
    }
}

// The selected bike's template, when the game registered one: the ride shows the real bike.
MotorMover* InstantiateSelectedBike(engine::Scene& scene) {
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    if (!selected) return nullptr;
    const std::string path = kBikeTemplatePath + selected->prefabName;
    if (!engine::CurrentResources().Contains(path)) return nullptr;
    auto bikeTemplate = engine::LoadTemplate(path);
    // Built straight into the scene being made (it is not the active one yet), asleep until the
    // scene loads, like any object of the scene.
    engine::GameObject* bike = scene.CreateObject("Motor");
    bike->SetActive(false);
    bikeTemplate->Build(*bike);
    bike->transform().localPosition = {Globals.driveOnLeft ? -kLaneCentre : kLaneCentre, 0, 0};
    AttachRiderEye(scene, *bike);
    bike->SetActive(true);
    return bike->GetComponent<MotorMover>();
}
}  // namespace

std::vector<float> StandInGearRatios(float topSpeedKmh) {
    // Engine speed = km/h x 6 x ratio x final ratio 5.5 x 0.5.
    const float top = 10000 / (topSpeedKmh * 6 * 5.5f * 0.5f);
    // Two zero entries fill indexes 0 and 1, so the loop's first gear lands on index 2 and the top
    // gear, with exponent 0, on index 7.
    std::vector<float> ratios{0, 0};
    for (int gear = 0; gear < 6; ++gear) ratios.push_back(top * std::pow(1.3f, static_cast<float>(5 - gear)));
    return ratios;
}

MotorMover* AddRideBike(engine::Scene& scene) {
    EnsureLaneLayout(scene);
    scene.CreateObject("InputController")->AddComponent<InputController>();
    if (MotorMover* bike = InstantiateSelectedBike(scene)) return bike;

    auto* bike = scene.CreateObject("Motor");
    bike->tag = "Motor";
    bike->SetActive(false);
    bike->transform().localPosition = {Globals.driveOnLeft ? -kLaneCentre : kLaneCentre, 0, 0};

    const auto paint = Lit({0.75f, 0.08f, 0.06f, 1});
    const auto black = Lit({0.08f, 0.08f, 0.09f, 1});
    const auto chrome = Lit({0.7f, 0.72f, 0.75f, 1});
    AddBox(*bike, "Body", {0, 0.55f, 0}, {0.32f, 0.45f, 1.4f}, paint);
    AddBox(*bike, "Tank", {0, 0.86f, 0.25f}, {0.36f, 0.2f, 0.5f}, paint);
    AddBox(*bike, "Dash", {0, 1.0f, 0.62f}, {0.3f, 0.12f, 0.12f}, black);
    // Wheel boxes are 0.64 high and centred at 0.32, so they just touch the road at y 0.
    AddBox(*bike, "FrontWheel", {0, 0.32f, 0.75f}, {0.12f, 0.64f, 0.64f}, black);
    AddBox(*bike, "RearWheel", {0, 0.32f, -0.7f}, {0.16f, 0.64f, 0.64f}, black);
    auto* bar = bike->AddChild("Handlebar");
    bar->transform().localPosition = {0, 1.02f, 0.5f};
    // The bar and both grips are children of the handlebar object, so turning that one transform
    // turns them all.
    AddBox(*bar, "Bar", {0, 0, 0}, {0.75f, 0.04f, 0.04f}, chrome);
    AddBox(*bar, "GripLeft", {-0.36f, 0, 0}, {0.1f, 0.06f, 0.06f}, black);
    AddBox(*bar, "GripRight", {0.36f, 0, 0}, {0.1f, 0.06f, 0.06f}, black);
    auto* rear = bike->AddChild("WheeliePos");
    rear->transform().localPosition = {0, 0, -0.7f};
    AddBikeTrigger(*bike);

    // The rider's eye; the rig puts the main camera there after every frame's updates.
    auto* eye = bike->AddChild("CameraRig");
    eye->transform().localPosition = {0, 1.42f, -0.25f};
    eye->transform().SetLocalEulerAngles({8, 0, 0});
    auto* rig = bike->AddComponent<CameraMover>();
    rig->parentTrans = eye;
    AddRiderHead(scene);
    if (auto* cam = FindInScene<engine::Camera>(scene)) {
        auto& camObject = cam->gameObject();
        camObject.SetParent(nullptr, false);
        // With the bike unrotated and the eye directly under it, adding the two local positions
        // gives the eye's world place: in the right-hand lane, (1.48, 1.42, -0.25). The camera was
        // detached first so that its local position is a world position too.
        camObject.transform().localPosition =
            bike->transform().localPosition + eye->transform().localPosition;
        camObject.transform().localRotation = eye->transform().localRotation;
        cam->nearClip = 0.1f;
        cam->farClip = 200;
        if (!camObject.GetComponent<CameraShaker>()) camObject.AddComponent<CameraShaker>();
        if (!camObject.GetComponent<CameraClearance>()) camObject.AddComponent<CameraClearance>();
    }

    auto* motor = bike->AddComponent<MotorMover>();
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    // Uses the base power plus the full upgrade allowance rather than the current upgrade level,
    // or 50 when no bike is selected. That fallback gives 50 * 0.9 + 84 = 129 km/h for the gear
    // ratios.
    const float power =
        selected ? selected->powerBase +
                       static_cast<float>(selected->powerUpgradeMax * MotorProperties::perUpgradeIncrement)
                 : 50;
    motor->GearRatio = StandInGearRatios(power * 0.9f + 84);
    motor->halfWidth = 0.45f;
    motor->frontLength = 1.1f;
    motor->handleWheelTrans = bar;
    motor->wheeliePos = rear;
    // Woken last, once the rig, the gear ratios and the transforms the motor refers to are all
    // set.
    bike->SetActive(true);
    return motor;
}
