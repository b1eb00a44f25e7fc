// The garage's 26 bikes as ride templates, made in code from five families (scooter, naked,
// cruiser, sport, superbike) that a rider tells apart from the saddle by their cockpit: the
// handlebar, the gloved hands, tank or fairing, mirrors, gauges and headlight.
//
// World scale: 1 unit is a metre. A lane is 2.96184 wide, lane centres lie at odd multiples of
// 1.48092 (the bike starts at x = ±1.48092), a road part is 90 long and the camera sees 200
// ahead. A bike is 0.76 to 0.96 wide at the bars and 2 to 2.4 long, so halfWidth runs 0.38 to
// 0.48 and frontLength (origin to the front tyre) 0.95 to 1.2: a quarter of a lane each side of
// the bike, room to split two cars. The bike's origin is on the road between its wheels, x to
// the right, y up, z forward; its trigger box is 2 x halfWidth wide and 2 x frontLength long.
//
// Gearing: engine rpm = km/h x 6 x gear ratio x final ratio 5.5 x 0.5 = 16.5 x km/h x ratio.
// Each bike's top-gear ratio is chosen so that its fully upgraded top speed turns below
// MaxEngineRPM - 105, where the throttle is cut; the lower gears step up from it by the
// family's spacing. Index 0 and 1 of GearRatio (reverse and neutral) are never engaged.
//
// Each template at "_Bikes/Ingame/" + prefab (tag "Motor") carries a MotorMover with its
// engine, size and presentation data (gear ratios, widths, handlebar, hands and gloves, material
// swaps, headlight, gauges, engine-sound name), a CameraMover on its "EyePoint", the trigger
// box, and the children "WheeliePos", "ScrapePos", "Handlebar" (turning), "LeftHand" and
// "RightHand" (animators; gloves on "LeftGlove" and "RightGlove"), "Headlight" (a spot light,
// off) and the gauges. Depends on engine/render (mesh kit), engine/anim, ride/bike, ride/camera.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Resources;
}

inline constexpr char kBikeTemplatePath[] = "_Bikes/Ingame/";
inline constexpr float kFinalGearRatio = 5.5f;

enum class BikeFamily { Scooter, Naked, Cruiser, Sport, Superbike };
inline constexpr BikeFamily kBikeFamilies[] = {BikeFamily::Scooter, BikeFamily::Naked, BikeFamily::Cruiser,
                                               BikeFamily::Sport, BikeFamily::Superbike};
const char* BikeFamilyName(BikeFamily family);

// What the dashboard shows.
enum class BikeDash {
    AnalogSpeed,       // one round speedometer
    AnalogPair,        // speedometer and tachometer side by side
    TankSpeed,         // one speedometer on the tank
    AnalogRpmDigital,  // a big tachometer with a digital speed and gear beside it
    Digital,           // a screen: speed, gear and rpm as numbers
};
enum class BikeBars { Flat, Riser, PullBack, ClipOn };
enum class BikeFront { LegShield, Headlamp, Fairing, FullFairing };

// The shape and engine of a family. Heights and distances in metres in the bike's frame.
struct BikeFamilySpec {
    BikeFamily family;
    float wheelRadius, wheelbase;
    float eyeHeight, eyeZ, eyePitch;  // the rider's eye, looking down by eyePitch degrees
    float headHeight, headZ;          // steering head: the handlebar's pivot
    BikeBars bars;
    float gripHalfWidth;       // bar end to bar end / 2
    float gripRise, gripBack;  // grips above and behind the pivot
    BikeFront front;
    BikeDash dash;
    bool hasTank;
    engine::Vec3 tankSize;
    float tankHeight, tankZ;  // centre of the tank
    float seatHeight;
    float halfWidth, frontLength;
    // Engine
    float maxEngineRpm, minEngineRpm;
    int gears;          // forward gears
    float gearSpacing;  // each lower gear's ratio over the next one's
};
const BikeFamilySpec& FamilySpec(BikeFamily family);

// One bike of the garage, in garage order.
struct BikeModel {
    const char* prefab;  // the roster's template name
    BikeFamily family;
    const char* engineSound;  // the engine-sound name (a row of the sound manager's table)
    engine::Color paint;
    engine::Color trim;  // stripes, wheels' rims or fairing accents
    float topGearRatio;
};
const std::vector<BikeModel>& BikeModels();

// The whole GearRatio list: reverse and neutral (unused), then first to top gear.
std::vector<float> GearRatiosOf(const BikeModel& model);
// Engine speed in the top gear at a road speed in km/h.
float TopGearRpm(const BikeModel& model, float kmh);
// The speedometer's scale end: the speed at MaxEngineRPM in the top gear, rounded up to 20.
float SpeedScaleOf(const BikeModel& model);

// Registers "_Bikes/Ingame/" + prefab for every bike.
void RegisterBikeTemplates(engine::Resources& resources);
