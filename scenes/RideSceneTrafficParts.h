// The box parts of the stand-in traffic and gates: body, cabin, wheels, the lamps by the names
// the traffic looks for, the shadow and the pool of light. Render-side only (the physics headers
// stay out of this file's users).
#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class TrafficMover;

namespace traffic_parts {

struct VehicleShape {
    float halfWidth, frontLength, height;
    engine::Color paint;
    bool hasCabin;  // a car's glasshouse; buses and trucks are one tall box
};

void BuildVehicle(engine::GameObject& root, const VehicleShape& shape, bool highGfx, TrafficMover& mover);
// Two posts and a banner across the road.
void BuildGate(engine::GameObject& root, engine::Color banner);

}  // namespace traffic_parts
