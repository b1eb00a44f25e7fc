// The player's bike in the ride scene, with its input and the rider's-eye view. The selected
// bike's template ("_Bikes/Ingame/" + its prefab) when the game registered it; else a stand-in
// built here: a few boxes, a handlebar that turns, a rear contact point and a gearbox sized to
// the selected bike's top speed.
#pragma once
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}
class MotorMover;

// Six gears (indexes 2..7) whose top gear turns 10000 rpm at the top speed, so the bike
// reaches it under either gearbox.
std::vector<float> StandInGearRatios(float topSpeedKmh);

// The bike object "Motor" (tag "Motor") at the start lane, the input controller, a lane layout
// and road borders when the ride has set none yet, and the main camera at the rider's eye.
MotorMover* AddRideBike(engine::Scene& scene);

// The rider's head body (tag "Head") that a crash throws the camera with; switches the physics
// world's ground plane on so it lands on the road.
engine::GameObject* AddRiderHead(engine::Scene& scene);

// The bike's trigger volume that touches the vehicles (its own file: the physics and render
// headers cannot meet in one file).
void AddBikeTrigger(engine::GameObject& bike);
