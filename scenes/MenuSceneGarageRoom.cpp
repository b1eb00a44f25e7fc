#include "scenes/MenuSceneGarageRoom.h"

#include <algorithm>
#include <memory>

#include "assets/models/BikeModels.h"
#include "assets/models/BikePaint.h"
#include "assets/models/GarageRoomModels.h"
#include "core/GameStateManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "garage/MenuMotorPainter.h"
#include "menu/CameraTweener.h"
#include "menu/MenuManager.h"
#include "menu/RTSCam.h"
#include "scenes/GarageStandModel.h"

namespace {
using engine::Vec3;

// The model row of a roster bike, by its template name.
const BikeModel* ModelOf(const MotorProperties& bike) {
    for (const BikeModel& m : BikeModels())
        if (bike.prefabName == m.prefab) return &m;
    return nullptr;
}

void AddLights(engine::Scene& scene) {
    engine::RenderSettings::fog = {};
    engine::RenderSettings::skybox.reset();
    engine::RenderSettings::ambientLight = {0.46f, 0.47f, 0.52f, 1};
    auto* sun = scene.CreateObject("Directional light");
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.95f;
    light->color = {1, 0.97f, 0.92f, 1};
    sun->transform().SetLocalEulerAngles({52, 150, 0});
    // The showroom spot straight down on the stand.
    auto* spotObject = scene.CreateObject("StandSpot");
    spotObject->transform().localPosition = {0.6f, 4.0f, 0.8f};
    spotObject->transform().SetLocalEulerAngles({80, 200, 0});
    auto* spot = spotObject->AddComponent<engine::Light>();
    spot->type = engine::LightType::Spot;
    spot->intensity = 1.3f;
    spot->spotAngle = 70;
    spot->range = 9;
}

// A stand with its painter and shadow; its bike model is built when the stand is shown.
engine::GameObject* AddStand(engine::Scene& scene, const MotorProperties& bike, const BikeModel& model,
                             const std::shared_ptr<GarageStandModel::Group>& group) {
    engine::GameObject* stand = scene.CreateObject("MotorStand_" + bike.prefabName);
    auto* painter = stand->AddComponent<MenuMotorPainter>();
    painter->materialsToBeColored = {BikePaintMaterial(model)};
    auto* lazy = stand->AddComponent<GarageStandModel>();
    lazy->model = &model;
    lazy->group = group;
    lazy->standParts.emplace_back(AddStandShadow(*stand, model.family == BikeFamily::Cruiser ? 2.35f : 2.0f));
    painter->toBeDeactivatedOnLowGfx = lazy->standParts;
    group->emplace_back(lazy);
    return stand;
}

void AddCameraRig(engine::Scene& scene, GarageRoomParts& parts) {
    engine::GameObject* pivot = scene.CreateObject("CameraPivot");
    pivot->transform().localPosition = {0, 0.62f, 0};
    // A three-quarter view of the bike's right front, a little from above.
    pivot->transform().SetLocalEulerAngles({12, 225, 0});
    engine::GameObject* cameraObject = pivot->AddChild("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.1f, 0.11f, 0.13f, 1};
    camera->fieldOfView = 38;
    camera->nearClip = 0.1f;
    camera->farClip = 40;
    auto* dolly = cameraObject->AddComponent<CameraTweener>();
    // The garage's panels sit on both sides and the strip below: the bike stands a little left
    // of the middle and higher up.
    dolly->closePosition = {0.35f, -0.25f, -5.0f};
    dolly->normalPosition = {0, 0.06f, -4.5f};
    // Far stays inside the room's walls (7.5 m from the stand) at every turn of the pivot.
    dolly->farPosition = {0, 0.25f, -6.3f};
    cameraObject->transform().localPosition = dolly->farPosition;
    // Back from a ride there is no start screen to touch: the home view comes in from far to
    // normal on the first frame, as it does after the touch, instead of staying far off.
    if (MenuGlobals.hasShownStartScreen) dolly->MoveToNormal(0, false);
    parts.cameraPivot = pivot;
    parts.dolly = dolly;
    auto* orbit = cameraObject->AddComponent<RTSCam>();
    // Pitch limits of this room: looking up from below the pivot's height would put the camera
    // under the floor, and more than 32 degrees from above would put the far view through the
    // ceiling.
    orbit->minRotX = 2;
    orbit->maxRotX = 32;
    parts.orbit = orbit;
}

void FillCameraHooks(MenuManager& hub, const GarageRoomParts& parts) {
    const engine::Handle<CameraTweener> dolly(parts.dolly);
    const engine::Handle<RTSCam> orbit(parts.orbit);
    auto move = [dolly](void (CameraTweener::*to)(float, bool)) {
        return [dolly, to](float delay, bool block) {
            if (CameraTweener* d = dolly.Get())
                (d->*to)(delay, block);
            else
                MenuHooks::BlockIf(block);
        };
    };
    hub.hooks.moveCameraToClose = move(&CameraTweener::MoveToClose);
    hub.hooks.moveCameraToNormal = move(&CameraTweener::MoveToNormal);
    hub.hooks.moveCameraToFar = move(&CameraTweener::MoveToFar);
    hub.hooks.setOrbitCameraEnabled = [orbit](bool on) {
        if (RTSCam* o = orbit.Get()) o->SetEnabled(on);
    };
}
}  // namespace

GarageRoomParts BuildMenuGarageRoom(engine::Scene& scene, MenuManager& hub) {
    GarageRoomParts parts;
    AddLights(scene);
    engine::GameObject* room = scene.CreateObject("Garage");
    const GarageClockHands hands = BuildGarageRoomModels(*room);
    parts.clockAkrep = hands.hour;
    parts.clockYelkovan = hands.minute;
    parts.clockSaniye = hands.second;
    const int count = MotorManager::GetMotorCount();
    const auto group = std::make_shared<GarageStandModel::Group>();
    for (int i = 0; i < count; ++i) {
        const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(i);
        const BikeModel* model = bike ? ModelOf(*bike) : nullptr;
        if (!model) {
            parts.motorStands.emplace_back();  // keeps roster order: an empty place
            continue;
        }
        parts.motorStands.emplace_back(AddStand(scene, *bike, *model, group));
    }
    motor_stands::HideAll(parts.motorStands);
    const int selected = std::clamp(GameStateManager.selectedMotorIndex, 0, std::max(0, count - 1));
    if (MenuMotorPainter* painter = motor_stands::Show(parts.motorStands, selected))
        painter->AdjustGraphics();
    AddCameraRig(scene, parts);
    FillCameraHooks(hub, parts);
    return parts;
}
