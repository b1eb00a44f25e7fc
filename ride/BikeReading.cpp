// Placeholder until the bike arrives: no bike is found and the reading is a bike at rest.
#include "ride/BikeReading.h"

engine::Handle<MotorMover> FindRideBike() { return {}; }

engine::Handle<MotorMover> SpawnRideBike(const engine::Vec3&) { return {}; }

BikeReading ReadBike(const MotorMover*) { return {}; }
