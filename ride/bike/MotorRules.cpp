/*
 * Turns upgrades, speed, lean and positions into the numbers and choices the ride acts on. The
 * functions keep no state and depend on nothing but their arguments, so they can be called in any
 * order. Speeds are in units/s unless a parameter name ends in Kmh, and the constants in the
 * header convert between the two.
 */
#include "ride/bike/MotorRules.h"

#include <algorithm>
#include <cmath>

namespace motor_rules {

// A power of 100 gives 0.4 * (90 + 84) = 69.6 units/s, which is 174 km/h. The acceleration is
// scaled from that top speed, so it must be computed after it.
DerivedStats ComputeDerivedStats(float power, float handling, float braking, float finalGearRatio) {
    DerivedStats s;
    s.maxSpeed = kKmhToMs * (power * 0.9f + 84);
    s.maxAcceleration = s.maxSpeed * finalGearRatio * kEngineTorqueConstant * kSpeedTorqueCoeff / 140;
    s.handling = handling * 5 + 300;
    s.braking = kKmhToMs * (braking * 0.55f + 12);
    return s;
}

// At 100 km/h and a tilt of 0.5 the result is 1 - 0.5 * 0.5 = 0.75. The sign of the tilt does not
// matter.
float TiltEffectOnSpeed(float speedKmh, float tilt) {
    return 1 - std::min(1.0f, speedKmh * 0.005f) * std::fabs(tilt);
}

// Handling 400, speed 40 and tilt 0.5 give (0.8 + 2.5 + 10) * 0.5 = 6.65, or 11.97 on one wheel.
// The result has the sign of the tilt while the bracket is positive.
float LeanTarget(float handling, float curSpeed, float tilt, bool wheeling) {
    return (handling * 0.002f + (curSpeed - 15) * 0.1f + 10) * tilt * (wheeling ? 1.8f : 1.0f);
}

// A speed of 40 gives 600, and with a gear ratio of 2 and a final ratio of 4 the result is 2400.
float GearedRpm(float curSpeed, float gearRatio, float finalGearRatio) {
    const float wheelRpm = curSpeed * 6 * kMsToKmh;
    return wheelRpm * gearRatio * finalGearRatio * 0.5f;
}

int AutomaticGearTarget(const std::vector<float>& gearRatio, float curSpeed, float finalGearRatio,
                        float gearRpmRatio, float maxEngineRpm) {
    const float w = curSpeed * 6 * kMsToKmh * finalGearRatio * gearRpmRatio;
    // Written as a negation so that a NaN also returns -1; it also keeps the division below away
    // from zero.
    if (!(w > 10)) return -1;
    const int top = static_cast<int>(gearRatio.size()) - 1;
    // Picks the highest gear whose lower neighbour would rev past the maximum less 100. With w =
    // 4000 and a maximum of 10000 the limit is 2.475, so if gear 3 has ratio 2 and gear 2 has
    // ratio 3, the answer is 3.
    for (int g = top; g >= 3; --g)
        if (gearRatio[g - 1] > (maxEngineRpm - 100) / w) return g;
    return 2;
}

// The scans take the first lane that fits, so lanes must run left to right and oppositeLanes right
// to left, outwards from the middle. An x beyond the outer edge counts as the outermost lane.
LanePlace LaneAt(const TrafficSegment& s, float x, bool driveOnLeft) {
    LanePlace place;
    const float half = s.laneWidth / 2;
    const bool onOpposite =
        s.hasOppositeLanes && !s.lanes.empty() && !s.oppositeLanes.empty() && x < s.lanes[0] - half;
    if (onOpposite) {
        place.isOnOppositeLane = true;
        place.laneId = static_cast<int>(s.oppositeLanes.size()) - 1;
        for (size_t i = 0; i < s.oppositeLanes.size(); ++i)
            if (x > s.oppositeLanes[i] - half) {
                place.laneId = static_cast<int>(i);
                break;
            }
    } else {
        place.laneId = std::max(0, static_cast<int>(s.lanes.size()) - 1);
        for (size_t i = 0; i < s.lanes.size(); ++i)
            if (x < s.lanes[i] + half) {
                place.laneId = static_cast<int>(i);
                break;
            }
    }
    // Only the flag flips; laneId remains an index into the list in which it was found.
    if (s.hasOppositeLanes && driveOnLeft) place.isOnOppositeLane = !place.isOnOppositeLane;
    return place;
}

// The order of the tests matters: a vehicle already behind is parked however fast the bike is. The
// speed margin is 50 km/h, or 20 units/s, so a bike at 50 crashes into a vehicle doing 28 but
// bumps one doing 35.
ContactOutcome ClassifyContact(bool vehicleOncoming, float bikeZ, float bikeFrontLength, float bikeSpeed,
                               float vehicleZ, float vehicleFrontLength, float vehicleSpeed) {
    if (vehicleOncoming) return ContactOutcome::Crash;
    if (vehicleZ + vehicleFrontLength < bikeZ) return ContactOutcome::ParkVehicle;
    if (bikeSpeed > vehicleSpeed + 50 * kKmhToMs) return ContactOutcome::Crash;
    return vehicleZ + vehicleFrontLength < bikeZ + bikeFrontLength ? ContactOutcome::BumpSlow
                                                                   : ContactOutcome::BumpHard;
}

}  // namespace motor_rules
