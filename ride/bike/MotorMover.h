// The player's bike in a ride: speed under throttle, brake and drag, the gearbox and engine model
// with its rev limiter, steering as lean and sideways movement, the road barriers and the lane;
// the wheelie, contact with traffic, the crash, the stall and the respawn blink. One class whose
// concerns live in their own files: MotorMoverMotion (the frame, barriers, speed, steering,
// lane), MotorMoverEngine (stats, gearbox, engine), MotorMoverWheelie, MotorMoverContact
// (traffic, crash, reset, blink) and MotorMoverPresentation (pose, handlebar, renderers, shake).
//
// Reads InputController (steering and pedals), TrafficManager (lane layout), the ride state in
// GameStateManager and the selected bike's upgrades; calls the HUD for the end of a ride and the
// crash effect, the camera rig and shaker, and the sound manager.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/StateProbeFields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"
#include "ride/bike/BikeLooks.h"

namespace engine {
class Animator;
class EngineSound;
class Light;
class Material;
class MeshRenderer;
class GameObject;
class TextMesh;
}  // namespace engine
class CameraMover;
class CameraShaker;
class TrafficMover;

GAME_ENUM(HitLocation, Left = 0, Right = 1, Back = 2);

class MotorMover : public engine::Component, public ProbedComponent {
  public:
    // Runs after the ride manager and before the traffic manager at scene start.
    static constexpr int kExecutionOrder = -50;
    MotorMover();

    // --- per-bike values from the bike's template
    std::vector<float> GearRatio;  // index 2 is first gear, the last index the top gear
    float MaxEngineRPM = 12000;
    float MinEngineRPM = 1000;
    float MaxEngineTorque = 120;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;  // only the automatic shift search uses it
    bool hasRevLimiter = true;
    float revLimiterPitchCoeff = 0.95f;
    float halfWidth = 2;
    float frontLength = 17;
    engine::Handle<engine::GameObject> handleWheelTrans;
    bool rotateHandleAroundZ = false;
    engine::Handle<engine::GameObject> wheeliePos;      // rear contact point
    engine::Handle<engine::Animator> leftHandAnimator;  // the clutch hand

    // --- derived stats
    float maxSpeed = 0;
    float maxAcceleration = 0;
    float handling = 0;
    float braking = 0;
    float baseSpeed = 0;
    float quarterWidth = 0;  // barrier margin

    // --- motion and engine state
    float curSpeed = 0;
    int curGear = 2;
    bool changingGear = false;
    bool handlingChangingGear = false;
    float curRpm = 0;
    float prevRpm = 0;
    float mRpmForInternalUsage = 0;
    bool mClutchEffect = false;
    bool mClutchRpmSmooth = false;
    float mEngineEngineRadDiff = 0;
    float mEngineDampingTorque = 0;
    float mEngineInertialTorque = 0;
    float mEngineProducedTorque = 0;
    bool isRevLimiterActive = false;
    float rpmForRevLimiter = 0;
    float curTiltEffectOnSpeed = 1;
    float curMotorRotation = 0;  // lean
    float curStrafe = 0;         // sideways move of this frame
    float handleRotateAmount = 0;
    bool canPlayHit = true;  // a barrier bounce may happen
    bool isScrapingLeft = false;
    bool isScrapingRight = false;
    engine::Vec3 lastLocalPos{0, 0, 0};
    int laneId = 0;
    bool isOnOppositeLane = false;
    float brakeShake = 0;

    // --- engine sound values the sound layer plays
    float engineSoundPitch = 1;
    float curEngineSoundPitch = 1;
    float MinSoundRPM = 1000;
    float minLoad = 0.44f;
    float curLoad = 0.44f;

    // --- wheelie
    WheelieState wheelieState = WheelieState::Charging;
    float curWheelieCharge = 0;
    float curWheelieValue = 0;  // nose-up angle, degrees
    float maxWheelieValue = 0;
    float elapsedWheelieFallTime = 0;
    bool isWheelingRight = false;
    float targetRpmSoundForWheelie = 0;
    float curRpmSoundForWheelie = 0;

    // --- traffic contact, crash and respawn
    bool hasHitVehicle = false;
    HitLocation vehicleHitLocation = HitLocation::Back;
    float vehicleHitTimer = 0;
    bool isCrashed = false;
    std::vector<engine::Handle<engine::MeshRenderer>> allRenderers;

    // --- sound, lights, mirror and gauges (MotorMoverSound, MotorMoverLights, MotorMoverGauges)
    // per-bike values from the bike's template
    float wheelieCamHeightCoeff = 0.01f;                          // camera lift per degree of wheelie
    float wheelieCamStrafeCoeff = 0.005f;                         // camera shift per degree of wheelie
    std::vector<MaterialChange> materialsToBeChanged;             // evening, night and the noon tunnel
    std::vector<MaterialChange> materialsToBeChangedOnlyAtNight;  // evening and night; holds the mirror
    bool hasSpotlight = true;
    engine::Handle<engine::GameObject> spotLight;  // the headlight, with a spot Light
    engine::Handle<engine::Animator> rightHandAnimator;
    engine::Handle<engine::GameObject> leftHandMesh, rightHandMesh;  // the gloves
    float maxEngineVolume = 1;
    float revLimiterVolumeCoeff = 0.7f;
    bool hasAnalogSpeedIndicator = false;
    engine::Handle<engine::GameObject> analogSpeedIndicator;  // the speed needle
    float maxAnalogSpeedIndicatorValue = 0, analogSpeedIndicatorAngleAtZero = 0,
          analogSpeedIndicatorAngleAtMax = 0;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    engine::Handle<engine::GameObject> analogRpmIndicator;
    float maxAnalogRpmIndicatorValue = 0, analogRpmIndicatorAngleAtZero = 0, analogRpmIndicatorAngleAtMax = 0;
    bool hasDigitalSpeedIndicator = false, hasDigitalRpmIndicator = false, hasDigitalGearIndicator = false;
    engine::Handle<engine::TextMesh> digitalSpeedIndicatorText, digitalRpmIndicatorText,
        digitalGearIndicatorText;
    engine::Color digitalIndicatorColorDay = engine::Color::Black(),
                  digitalIndicatorColorNight = engine::Color::Black();
    // state
    float maxLoad = 0.56f;
    float minEngineVolume = 0;
    float engineVolumeSmooth = 2.5f;  // volume follow rate (per second)
    float curMaxEngineVolume = 1, targetEngineVolume = 1, curEngineVolume = 0;
    bool isRpmLimiterSoundLow = true;
    float revLimiterTimer = 0;
    std::string eventName;  // the bike's engine-sound event
    bool isHorning = false;
    float longInLightIntensity = 0.8f, shortInDarkIntensity = 4.2f, longInDarkIntensity = 4.5f;
    float shortInTunnelIntensity = 1.5f, longInTunnelIntensity = 1.7f;
    SpotLightState spotLightState = SpotLightState::Closed, oldSpotLightState = SpotLightState::Closed;
    engine::Handle<engine::Light> directionalLight;
    engine::Color orjDirectionalColor = engine::Color::White(), orjAmbientColor = engine::Color::White();
    bool oldIsInTunnel = false, oldIsInTunnelShadow = false;
    bool hasMirror = false;
    std::shared_ptr<engine::Material> mirrorMat;
    float orjMirrorFresnelPower = 0, orjMirrorEmissionFactor = 0;
    float nightMirrorFresnelPower = 5, nightMirrorEmissionFactor = 0;
    float orjCameraFarDistance = 200, nightCameraFarDistance = 500;
    engine::Handle<engine::GameObject> lensFlareTrans;
    int clutchAnimationId = 0, throttleAnimationId = 0, brakeAnimationId = 0;
    engine::Color curDigitalIndicatorColor = engine::Color::Black();
    // Where the tunnel-shadow ramp has got to: 1 outside, 0 fully shaded.
    float tunnelShadeValue = 1;

    void HornPressed();
    void HornReleased();
    // The engine sound of this ride (nullptr before the scene started it).
    engine::EngineSound* GetEngineSound() const;
    // The glove material path for a saved glove index (clamped to the ten gloves).
    static std::string GloveMaterialPath(int selectedGloveIndex);
    // A needle's angle for a value on a scale from 0 (angle at zero) to scaleEnd (angle at max).
    static float NeedleAngle(float value, float scaleEnd, float angleAtZero, float angleAtMax);

    // The bike's state as a script or a probe sees it (speeds in the ride's own units: km/h / 2.5).
    // The bike's sideways place on the road (world x) is probed beside its own fields.
    void ProbeFields(ProbeFieldSink& sink) const override;

    // --- read by the rest of the ride
    float GetMaxSpeed() const { return maxSpeed; }
    float GetSpeedKmh() const { return curSpeed * 2.5f; }
    float GetPosX() const;
    float GetPosZ() const;
    float GetHalfWidth() const { return halfWidth; }
    float GetHorizontal() const;
    int GetGear() const { return curGear - 1; }
    float GetRpm() const { return curRpm; }

    // --- commands
    void GearUp() { ShiftGear(curGear + 1); }
    void GearDown() { ShiftGear(curGear - 1); }
    void ShiftGear(int gear);
    void StartWheelie();
    void EndWheelie();
    void Crash();
    void ResetMotor(bool isResuming);
    // The world moved back along the road by `metres` (a long ride): the bike goes with it.
    void ShiftBack(float metres);
    void BlinkMotor();
    // A bump into a vehicle that is not a crash: d is how far below its speed the bike ends (km/h).
    void HitTrafficSlowly(TrafficMover& vehicle, float dKmh);
    // Touching a vehicle (the bike's trigger entered a vehicle's collider).
    void HitVehicle(TrafficMover& vehicle);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Stats from the selected bike's upgrades (scene start).
    void DeriveStats();

  private:
    // The frame's steps, in order (MotorMoverMotion.cpp).
    bool ApplyBarriers();  // false when the bike crashed and the frame ends
    void UpdateScrapeSound();
    void UpdateSpeed(float dt);
    void UpdateGearbox();
    void UpdateEngine(float dt);
    void UpdateContactTimer(float dt);
    void UpdateSteering(float dt);
    void PollKeyboard();
    void UpdateWheelie(float dt);
    void UpdatePose(float dt);
    void UpdateEngineSound(float dt);
    void WindDownEngine(float dt);
    void UpdateCameraShake(float dt);
    void CheckStall();
    void UpdateLane();

    // The presentation's share of creation, scene start and the physics step.
    void AwakePresentation();
    void StartPresentation();
    void FixedUpdatePresentation();
    void StartEngineSound();
    void ApplyDirectionalLight();
    void FindMirror();
    void UpdateHands();
    void UpdateHeadlight();
    void ApplySpotLightState(SpotLightState state);
    void UpdateTunnel();
    void UpdateGauges();
    void SetDigitalColor(engine::Color c);
    void ApplyTunnelShade(float value);
    engine::Sequence TunnelShadeRamp(float end, int generation);

    void SetRenderersVisible(bool visible);
    void SetEnginePitch(float pitch);

    engine::Sequence GearChangeWait();
    engine::Sequence RevUp(int generation);
    engine::Sequence Blink(int generation);

    CameraMover* cameraMover() const;
    CameraShaker* cameraShaker() const;

    engine::Handle<CameraMover> cameraMover_;
    engine::Handle<CameraShaker> cameraShaker_;
    // Each run of a sequence that may be restarted keeps the generation it began with and ends
    // when a newer one started.
    engine::Handle<engine::GameObject> engineSoundObject_;
    bool lastGasPressed_ = false, lastBrakePressed_ = false;
    int shadeGeneration_ = 0;
    int revUpGeneration_ = 0;
    int blinkGeneration_ = 0;
};
