// A traffic vehicle's creation, spawn and parking, its lamps and its shadow.
#include "ride/traffic/TrafficMover.h"

#include <cmath>

#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "ride/weather/WeatherManager.h"

namespace {
// Prepares a pooled vehicle once, then dresses it for each trip on the road. Awake looks up the
// lamps, shadow and ground light by child name and keeps handles to them. Activate resets the
// state left by the last trip before it shows the object, and Deactivate hides it again; in both,
// isActive guards the shared activeTrafficVehicleCount against double counting. Direction, time of
// day, rain and graphics quality decide which lamps burn.
constexpr float kOncomingSpeed = 20;  // 50 km/h
const engine::Vec3 kParkedPosition{0, 0, -5000};

engine::Handle<engine::GameObject> Child(engine::GameObject& root, const char* name) {
    return engine::Handle<engine::GameObject>(root.FindInChildren(name));
}

bool IsNoon() { return GameStateManager.timeOfDay == TimeOfDay::Noon; }
bool IsHighQuality() { return Globals.graphicsQuality == GraphicsQuality::High; }
}  // namespace

void TrafficMover::Lamp::Show(bool on) const {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void TrafficMover::Awake() {
    brakePower = GameStateManager.oneOverMsToKmhFactor * 150;
    targetSpeed = curSpeed = GameStateManager.oneOverMsToKmhFactor * 50;
    laneId = 0;
    occupyingLaneId = -1;
    isActive = isOnOppositeLane = canChangeLane = false;
    hasBeenHit = hasGivenOvertakeScore = hasDoneSelector = false;
    isSignalingLeft = isSignalingRight = signalBlink = oldIsInTunnel = false;
    signalBlinkTime = 0.3f;
    // Must come before the Set calls below, which would otherwise meet empty lamp handles and
    // change nothing.
    FindChildren();
    SetHeadLights(false);
    SetBackLights(false);
    SetStopLights(false);
    signalLeft_.Show(false);
    signalRight_.Show(false);
}

void TrafficMover::FindChildren() {
    engine::GameObject& root = gameObject();
    auto low = Child(root, "shadow");
    auto high = Child(root, "shadowHigh");
    shadow_ = IsHighQuality() ? high : low;
    // The choice between the two shadows is made here only, so a later quality change does not
    // swap them.
    if (engine::GameObject* other = (IsHighQuality() ? low : high).Get()) other->SetActive(false);
    if (engine::GameObject* s = shadow_.Get()) {
        const auto& t = s->transform();
        // Offsets are kept without sign because PlaceShadow picks the sign anew at every spawn.
        shadowAx_ = std::fabs(t.localPosition.x);
        shadowY_ = t.localPosition.y;
        shadowAz_ = std::fabs(t.localPosition.z);
        shadowScaleX_ = t.localScale.x;
    }
    stopLeft_.object = Child(root, "stop_left");
    stopRight_.object = Child(root, "stop_right");
    stopMiddle_.object = Child(root, "stop_middle");  // optional
    headLeft_.object = Child(root, "shortlight_left");
    headRight_.object = Child(root, "shortlight_right");
    backLeft_.object = Child(root, "backlight_left");
    backRight_.object = Child(root, "backlight_right");
    signalLeft_.object = Child(root, "signal_left");
    signalRight_.object = Child(root, "signal_right");

    lightGround_ = Child(root, "tr_light_ground");
    engine::GameObject* ground = lightGround_.Get();
    // False for a missing object, Low quality or noon; a missing renderer or material clears it
    // further down. UpdateGroundLight then does nothing.
    isLightGroundActive = ground && Globals.graphicsQuality != GraphicsQuality::Low && !IsNoon();
    if (!ground) return;
    auto* renderer = ground->GetComponent<engine::MeshRenderer>();
    // Each vehicle fades its own copy of the pool of light.
    if (isLightGroundActive && renderer && renderer->material()) {
        lightMat = renderer->sharedMaterial();
        lightColor = lightMat->MainColor();
    } else {
        isLightGroundActive = false;
        ground->SetActive(false);
    }
}

void TrafficMover::Start() {
    if (IsHighQuality()) SetHighGfxLights(GameStateManager.isRaining);
}

void TrafficMover::SetHeadLights(bool on) {
    headLeft_.Show(on);
    headRight_.Show(on);
}

void TrafficMover::SetBackLights(bool on) {
    backLeft_.Show(on);
    backRight_.Show(on);
}

void TrafficMover::SetStopLights(bool on) {
    stopLeft_.Show(on);
    stopRight_.Show(on);
    stopMiddle_.Show(on);
}

void TrafficMover::SetHighGfxLights(bool on) {
    for (const auto& light : lightsForHighGfx)
        if (engine::GameObject* o = light.Get()) o->SetActive(on);
}

void TrafficMover::Activate(int idLane, bool isOppositeLane, const engine::Vec3& pos, bool _canChangeLane) {
    selectorPattern_ = -1;  // a flash of the last spawn ends here
    laneId = idLane;
    occupyingLaneId = -1;
    occupyingLaneX = 0;
    isOnOppositeLane = isOppositeLane;
    canChangeLane = _canChangeLane;
    signalBlinkTime = engine::Random::Range(0.25f, 0.45f);
    if (canChangeLane) {
        laneChangeMinDistance = 20;
        laneChangeMaxDistance = engine::Random::Range(60.0f, 150.0f);
    }

    trafficState = TrafficState::GoingForward;
    brakeVal = throttleVal = 0;
    hasGivenOvertakeScore = hasDoneSelector = hasBeenHit = oldIsInTunnel = false;
    isSignalingLeft = isSignalingRight = signalBlink = false;
    signalBlinkTimer = 0;

    transform().localPosition = pos;
    transform().SetLocalEulerAngles({0, isOppositeLane ? 180.0f : 0.0f, 0});

    if (isOppositeLane) {
        curSpeed = kOncomingSpeed;
    } else {
        const auto& manager = *TrafficManager::Instance();
        const float top = manager.bike.maxSpeed;
        curSpeed = static_cast<float>(
            engine::Random::Range(static_cast<int>(0.2f * top), static_cast<int>(0.5f * top)));
    }
    targetSpeed = curSpeed;

    const bool lit = !IsNoon();
    SetHeadLights(isOppositeLane && lit);
    SetBackLights(!isOppositeLane && lit);
    SetStopLights(false);
    signalLeft_.Show(false);
    signalRight_.Show(false);
    PlaceShadow();
    if (IsHighQuality() && GameStateManager.isRaining) SetHighGfxLights(true);

    gameObject().SetActive(true);
    if (auto* traffic = TrafficManager::Find(); traffic && !isActive) traffic->activeTrafficVehicleCount += 1;
    isActive = true;
}

void TrafficMover::PlaceShadow() {
    engine::GameObject* shadow = shadow_.Get();
    if (!shadow) return;
    const WeatherManager* weather = WeatherManager::Find();
    const bool sunRight = weather && weather->GetActiveWeather().sunOrientation == SunOrientation::Right;
    // Same direction with the sun on the left (or overhead): shadow on the right; mirrored for the
    // sun on the right, and again for an oncoming vehicle, which is turned round.
    const bool positiveX = isOnOppositeLane == sunRight;
    auto& t = shadow->transform();
    t.localPosition = {positiveX ? shadowAx_ : -shadowAx_, shadowY_,
                       isOnOppositeLane ? shadowAz_ : -shadowAz_};
    t.localScale.x = positiveX ? -shadowScaleX_ : shadowScaleX_;
    t.localScale.z = 1;
}

void TrafficMover::Deactivate(bool decreaseVehicleCount) {
    transform().localPosition = kParkedPosition;
    gameObject().SetActive(false);
    selectorPattern_ = -1;
    // Parking a parked vehicle again leaves the count alone.
    if (auto* traffic = TrafficManager::Find(); traffic && decreaseVehicleCount && isActive)
        traffic->activeTrafficVehicleCount -= 1;
    isActive = false;
}

void TrafficMover::StartChangingLane(int targetLaneId, float targetX) {
    trafficState = TrafficState::ChangingLane;
    occupyingLaneId = targetLaneId;
    occupyingLaneX = targetX;
    // One permission buys one change; CheckHorn grants no new one until the state is GoingForward
    // again.
    canChangeLane = false;
    // Sideways speed grows slightly with forward speed: 0 gives 0.53, 20 gives 0.59, and the cap
    // of 1.2 is reached at about 223.
    laneChangeSpeed = std::clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
}

const std::vector<float>& TrafficMover::LaneList(bool& isOppositeSideList) const {
    const TrafficManager& manager = *TrafficManager::Instance();
    const std::vector<float>& list = manager.LanesFor(isOnOppositeLane);
    // Told by address, not content, so LanesFor must hand out a reference to the segment's own
    // vector, not a copy.
    isOppositeSideList = &list == &manager.activeTrafficSegment.oppositeLanes;
    return list;
}
