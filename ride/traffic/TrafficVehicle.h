// One entry of the traffic pool: the vehicle's object, its collider and its mover.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}

class TrafficMover;

struct TrafficVehicle {
    engine::Handle<engine::GameObject> obj;
    engine::Handle<engine::Collider> collider;
    engine::Handle<TrafficMover> trafficMover;

    engine::Transform* trans() const { return obj ? &obj->transform() : nullptr; }
};
