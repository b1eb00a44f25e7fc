// One traffic vehicle of the pool. While active it drives along its lane at its own speed, follows
// and brakes for the vehicle ahead, may change lanes with its indicators blinking (with permission
// from its spawn or the bike's horn), shows its stop, head, back and ground lights by time of day,
// tunnel and rain, flashes its head lights at a bike riding at it at noon, reports one close
// overtake to the ride rules and parks itself once it is too far behind or ahead of the bike.
//
// TrafficManager builds, activates and parks the vehicles and answers their lane questions; the
// bike reads a vehicle's size, speed and direction when it touches one, marks it as hit and may
// park it. Motion runs every frame (TrafficMoverMotion.cpp), behaviour every physics step
// (TrafficMoverBehaviour.cpp), lamps and shadow in TrafficMoverLamps.cpp.
#pragma once
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "ride/traffic/TrafficManager.h"

class MotorMover;

GAME_ENUM(TrafficState, GoingForward = 0, ChangingLane = 1);

class TrafficMover : public engine::Component {
  public:
    // After the traffic director has read the bike in each step.
    static constexpr int kExecutionOrder = -30;
    TrafficMover() { SetExecutionOrder(kExecutionOrder); }

    // --- per template
    HornType hornType = HornType::Car;  // trucks never yield to the horn
    float halfWidth = 1.5f;             // half the vehicle's width
    float frontLength = 5;              // half its length: front = z + frontLength
    std::vector<engine::Handle<engine::GameObject>> lightsForHighGfx;  // shown while it rains, High only
    std::vector<engine::Handle<engine::GameObject>> wheelsForHighGfx;  // turned at High only
    float wheelRadiusForHighGfx = 1;

    // --- run-time
    int trafficIndex = 0;           // pool index
    bool isActive = false;          // on the road, not parked
    bool isOnOppositeLane = false;  // oncoming
    int laneId = 0;                 // index in the lane list of its direction
    int occupyingLaneId = -1;       // target lane of a lane change
    float occupyingLaneX = 0;
    TrafficState trafficState = TrafficState::GoingForward;
    bool canChangeLane = false;        // may start one lane change
    float laneChangeMinDistance = 20;  // ahead of the bike, a lane change may start between these
    float laneChangeMaxDistance = 120;
    float laneChangeSpeed = 0.8f;  // sideways, units/s
    float curSpeed = 0;            // units/s
    float targetSpeed = 0;
    float brakeVal = 0;     // this step's brake 0..1
    float throttleVal = 0;  // this step's throttle 0..1
    float brakePower = 60;  // deceleration at full brake, units/s²
    float throttlePower = 16;
    float throttleDamping = 10;
    bool hasBeenHit = false;             // the bike bumped into it (set by the bike)
    bool hasGivenOvertakeScore = false;  // its close overtake was reported
    bool hasDoneSelector = false;        // its head light flash was started
    bool isSignalingLeft = false;
    bool isSignalingRight = false;
    bool signalBlink = false;  // blink phase
    float signalBlinkTimer = 0;
    float signalBlinkTime = 0.3f;  // half period
    bool oldIsInTunnel = false;
    bool isLightGroundActive = false;
    std::shared_ptr<engine::Material> lightMat;  // this vehicle's own copy of the ground light's
    engine::Color lightColor = engine::Color::White();
    float deactivationBackDistance = 50;
    float deactivationForwardDistance = 450;
    engine::Handle<MotorMover> motorMover;
    float motorHalfWidth = 0;

    float GetPosX() const { return transform().localPosition.x; }
    float GetPosZ() const { return transform().localPosition.z; }

    // Puts the parked vehicle on the road in lane idLane of its direction's list at pos.
    void Activate(int idLane, bool isOppositeLane, const engine::Vec3& pos, bool _canChangeLane);
    // Parks the vehicle far behind the road, hidden; when asked, and only if it was on the road,
    // lowers the active count.
    virtual void Deactivate(bool decreaseVehicleCount);
    void StartChangingLane(int targetLaneId, float targetX);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // One frame's motion and one physics step's behaviour, dt seconds, against the bike as the
    // traffic director read it.
    void Move(float dt);
    void Behave(float dt);

  private:
    void FindChildren();
    void SetHeadLights(bool on);
    void SetBackLights(bool on);
    void SetStopLights(bool on);
    void SetHighGfxLights(bool on);
    void PlaceShadow();
    void UpdateTunnelLights();
    void UpdateIndicators(float dt);
    void CheckCloseCall(const BikeReading& bike, float d);
    void FollowTraffic(float dt);
    void CheckHorn(const BikeReading& bike, float d);
    void TryChangingLane(const BikeReading& bike);
    void UpdateGroundLight(float d);
    // The lane list this vehicle uses, and whether it is the oncoming-side list (higher ids left).
    const std::vector<float>& LaneList(bool& isOppositeSideList) const;
    // The head light flash: a drawn pattern of on and off times, run by the frame clock (no
    // sequence, so a flash allocates nothing while riding).
    void StartSelector();
    void UpdateSelector(float dt);

    struct Lamp {
        engine::Handle<engine::GameObject> object;
        void Show(bool on) const;
    };
    Lamp stopLeft_, stopRight_, stopMiddle_, headLeft_, headRight_, backLeft_, backRight_, signalLeft_,
        signalRight_;
    engine::Handle<engine::GameObject> shadow_;
    engine::Handle<engine::GameObject> lightGround_;
    float shadowAx_ = 0, shadowY_ = 0, shadowAz_ = 0, shadowScaleX_ = 1;
    int selectorPattern_ = -1;  // the running flash pattern, -1 for none
    int selectorStep_ = 0;
    float selectorTimer_ = 0;
};
