// Traffic vehicles: every car, taxi, van, bus and truck the ride's traffic pool is made of, as a
// table of sizes and paints built through the mesh kit. Scale as in WorldScale.h (metres, z
// forward): a car is 1.8 wide and about 4.3 long, a bus 2.5 by 12, a semi-trailer 2.5 by 16.6.
//
// Each template ("_Traffic/" + name, and "_Traffic/High/" + name with more detail) gives its root
// a TrafficMover (hornType, halfWidth, frontLength from the table), a BoxCollider of 2 halfWidth
// by 2 frontLength, the tag "TrafficVehicle" and the children the traffic code looks up by name:
// "shadow", "shadowHigh", "stop_left", "stop_right", "stop_middle" (cars only), "shortlight_left",
// "shortlight_right", "backlight_left", "backlight_right", "signal_left", "signal_right" and
// "tr_light_ground" (a pool of light on the road with a "_Color" material). High-detail
// templates add turning wheels, an axle's pair to each child ("wheels_0" ...), and two fog lamps
// ("foglight_left", "_right").
// Lamps switched together (the stop lamps, the headlamps, the tail lamps, the fog lamps) are drawn
// by the first of them ("stop_left", "shortlight_left"...) as one mesh; the others are markers
// switched along with it. Each indicator has its own mesh: they blink one side at a time.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace world {

struct WorldMaterials;

enum class VehicleBody { Car, Van, Pickup, Bus, BoxTruck, Semi, Tanker };

// One kind of vehicle: its shape, measured as it stands (z from rear to front).
struct VehicleKind {
    const char* name;
    VehicleBody body;
    HornType hornType;
    float width, length;        // of the body
    float bodyHeight;           // the lower body (or the box, tank, trailer) from its floor
    float cabinHeight;          // the glass house above it (the cab of a truck)
    float cabinLength, cabinZ;  // the cabin's length and where its centre sits
    float wheelRadius;
    int axles;
};

// One template: a kind in one paint.
struct TrafficTemplateRow {
    const char* name;  // template name: "_Traffic/" + name
    const char* kind;
    engine::Color paint;
    engine::Color trim;  // roof sign, stripes, trailer
};

const std::vector<VehicleKind>& VehicleKinds();
const std::vector<TrafficTemplateRow>& TrafficTemplateRows();
const VehicleKind* FindVehicleKind(const std::string& name);

// Half the body's width and length, as the traffic code reads them.
float HalfWidthOf(const VehicleKind& kind);
float FrontLengthOf(const VehicleKind& kind);

inline constexpr const char* kTrafficPath = "_Traffic/";
inline constexpr const char* kTrafficHighPath = "_Traffic/High/";

// Builds a vehicle's whole tree on root (still inactive).
void BuildTrafficVehicle(engine::GameObject& root, const VehicleKind& kind, const TrafficTemplateRow& row,
                         bool highDetail, const WorldMaterials& materials);

void RegisterTrafficTemplates(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& materials);

// The pool's template paths for Medium and Low quality and for High: every template once, then
// repeats, count entries each.
std::vector<std::string> TrafficTemplatePaths(bool highDetail, int count);
// The largest traffic target a ride can ask for: 3 x (widest layout's lanes) + 3.
int LargestTrafficTarget();

}  // namespace world
