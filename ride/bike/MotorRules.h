// The bike's riding rules as plain functions of their inputs: stats from upgrades, the throttle
// share left while leaning, the lean target, the automatic gear choice, the lane lookup and the
// outcome of touching a traffic vehicle. MotorMover applies them frame by frame.
#pragma once
#include <vector>

#include "ride/traffic/TrafficSegment.h"

namespace motor_rules {

// Internal speed (units/s) to km/h and back.
inline constexpr float kMsToKmh = 2.5f;
inline constexpr float kKmhToMs = 0.4f;

inline constexpr float kEngineTorqueConstant = 30;
inline constexpr float kEngineFriction = 0.2f;
inline constexpr float kSpeedTorqueCoeff = 0.00017f;
inline constexpr float kMotorRotationDamping = 10;
inline constexpr float kBaseSpeedKmh = 20;
inline constexpr float kRpmToRadPerSec = 0.1047197f;

struct DerivedStats {
    float maxSpeed = 0;         // units/s
    float maxAcceleration = 0;  // acceleration scale
    float handling = 0;
    float braking = 0;  // units/s per second
};

// power, handling and braking are the bike's base values plus five per bought step.
DerivedStats ComputeDerivedStats(float power, float handling, float braking, float finalGearRatio);

// Share of the throttle left while leaning: none at full tilt from 200 km/h on.
float TiltEffectOnSpeed(float speedKmh, float tilt);

// Lean the bike eases towards; a wheelie leans 1.8 times as far.
float LeanTarget(float handling, float curSpeed, float tilt, bool wheeling);

// Gear index the automatic box wants at this speed, or -1 when the bike is too slow to measure.
int AutomaticGearTarget(const std::vector<float>& gearRatio, float curSpeed, float finalGearRatio,
                        float gearRpmRatio, float maxEngineRpm);

// Engine speed of the gear at this road speed (units/s).
float GearedRpm(float curSpeed, float gearRatio, float finalGearRatio);

struct LanePlace {
    int laneId = 0;
    bool isOnOppositeLane = false;
};
// The lane at x. With left-hand traffic the layout's oncoming lanes are the bike's own.
LanePlace LaneAt(const TrafficSegment& segment, float x, bool driveOnLeft);

enum class ContactOutcome { Crash, ParkVehicle, BumpSlow, BumpHard };
// What touching a vehicle does: an oncoming one or a much slower one crashes the bike, one whose
// front is already behind the bike is parked, anything else is a bump (4 km/h below the vehicle
// when its front is behind the bike's front, else 13 km/h).
ContactOutcome ClassifyContact(bool vehicleOncoming, float bikeZ, float bikeFrontLength, float bikeSpeed,
                               float vehicleZ, float vehicleFrontLength, float vehicleSpeed);

}  // namespace motor_rules
