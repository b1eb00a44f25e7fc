// Traffic stood in the lanes of a ride scene for a still picture or a timing run: vehicles from
// the pool's template list, spread over every lane ahead of the bike with the lamps the hour
// shows (back lamps on same-direction vehicles, head lamps on oncoming ones, from the evening
// on). Screenshots and the render benchmark use it before the ride's own traffic is running.
#pragma once
#include "core/Enums.h"
#include "engine/core/Scene.h"
#include "ride/traffic/TrafficSegment.h"

// count vehicles from z = firstZ on; returns how many were placed.
int PlaceStillTraffic(engine::Scene& scene, const TrafficSegment& layout, TimeOfDay timeOfDay, int count,
                      float firstZ = 12, bool highDetail = false);

// Every traffic template side by side across the road at z, facing the camera or away from it.
int PlaceTrafficLineUp(engine::Scene& scene, float z, bool facingAway, TimeOfDay timeOfDay);
