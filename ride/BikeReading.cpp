// Placeholder until the bike arrives: no bike is found and the reading is a bike at rest.
#include "ride/BikeReading.h"

engine::Handle<MotorMover> FindRideBike() { return {}; }

BikeReading ReadBike(const MotorMover*) { return {}; }
