/*
 * Builds a whole small ride in one constructor, so a test can ride as soon as the rig exists.
 * Global state is cleared first; then come the roster, the traffic layout with its road borders,
 * the managers and the camera, and the bike last, when the rest is already in the scene. One
 * engine step at the end completes the setup.
 */
#include "BikeRig.h"

#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"

namespace bike_rig {

BikeRig::BikeRig(const RigOptions& o) {
    ResetProcessState();
    engine::Input::Reset();
    Calls().clear();
    ControllerStates.gearType = o.gears;

    auto* rosterObject = engine::CreateObject("MotorManager");
    roster = rosterObject->AddComponent<MotorManager>();
    auto* props = rosterObject->AddChild("bike")->AddComponent<MotorProperties>();
    props->powerBase = o.power;
    props->handlingBase = o.handling;
    props->brakingBase = o.braking;
    props->powerUpgradeCur = o.powerSteps;
    props->handlingUpgradeCur = o.handlingSteps;
    props->brakingUpgradeCur = o.brakingSteps;
    roster->motorProperties.emplace_back(props);

    traffic = engine::CreateObject("TrafficManager")->AddComponent<TrafficManager>();
    auto& s = traffic->activeTrafficSegment;
    s.laneWidth = kLaneWidth;
    s.lanes = {kLane, 3 * kLane};
    s.hasOppositeLanes = o.twoWay;
    if (o.twoWay) s.oppositeLanes = {-kLane, -3 * kLane};
    // The outer edge of the rightmost lane plus 0.2 m: 4.44 + 1.48 + 0.2 = 6.12. The left border
    // mirrors it on a two-way road; on a one-way road it comes to -0.2, just left of the first
    // lane.
    GameStateManager.terrainRightBorder = s.lanes.back() + kLaneWidth * 0.5f + 0.2f;
    GameStateManager.terrainLeftBorder =
        (o.twoWay ? s.oppositeLanes.back() : s.lanes.front()) - kLaneWidth * 0.5f - 0.2f;

    engine::CreateObject("RideAmbient")->AddComponent<RideAmbient>();  // the scene's ambient owner
    game = engine::CreateObject("GameManager")->AddComponent<GameManager>();
    game->isOnFirstCountdown = false;
    hud = engine::CreateObject("HUD")->AddComponent<ride_test::RecordingHudComponent>();
    // A rider who has seen the high-speed tutorial: its bubble would stop the ride at 100 km/h.
    PlayerStats.everShownTutorialHighSpeed = true;
    PlayerStats.everShownTutorialOvertake = true;
    input = engine::CreateObject("InputController")->AddComponent<InputController>();
    input->SetEnabled(false);

    auto* cam = engine::CreateObject("Main Camera");
    camera = cam->AddComponent<engine::Camera>();
    if (o.realCameras)
        cameraShaker = cam->AddComponent<CameraShaker>();
    else
        cameraShaker = shaker = cam->AddComponent<RecordingShaker>();

    auto* object = engine::CreateObject("Motor");
    object->tag = "Motor";
    // Kept inactive while it is put together, so the options and configure are applied before the
    // components wake.
    object->SetActive(false);
    object->transform().localPosition = {kLane, 0, 0};
    auto* body = object->AddChild("Body")->AddComponent<engine::MeshRenderer>();
    body->mesh = engine::MakeCube({0.3f, 0.5f, 1.4f});
    rear = object->AddChild("WheeliePos");
    rear->transform().localPosition = {0, 0, -0.7f};
    auto* eye = object->AddChild("CameraRig");
    eye->transform().localPosition = {0, 1.4f, -0.25f};
    if (o.realCameras) {
        rig = object->AddComponent<CameraMover>();
        rig->parentTrans = eye;
    } else {
        rig = cameraMover = eye->AddComponent<RecordingCameraMover>();
    }
    bike = object->AddComponent<MotorMover>();
    bike->GearRatio = o.gearRatio.empty() ? StandInGearRatios(o.power * 0.9f + 84) : o.gearRatio;
    bike->halfWidth = 0.45f;
    bike->frontLength = 1.1f;
    bike->wheeliePos = rear;
    if (o.configure) o.configure(*object, *bike);
    object->SetActive(true);
    fx.Step();  // Start: the derived stats
}

// Looks at the first renderer alone; the rig itself makes just one, the Body cube.
bool BikeRig::BodyVisible() const { return bike->allRenderers.at(0)->visible; }

}  // namespace bike_rig
