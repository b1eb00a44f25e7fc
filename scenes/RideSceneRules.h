// The ride scene's rules and traffic: the weather manager with the location's presets, the
// traffic editor data (the lane layouts and the vehicle templates of both detail levels), the
// traffic director and the ride rules with their checkpoint and finish-line templates.
#pragma once
#include "engine/core/Scene.h"

void AddRideRules(engine::Scene& scene);
