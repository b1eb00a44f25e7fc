// The ride scene's road, weather and effects managers: the road recycling and tunnel tracking
// (TerrainManager, whose road data the world's road builder sets), the weather's presets and the
// materials it tints, and the effects with their templates.
#pragma once
#include "engine/core/Scene.h"

// Called after the rules (which make the WeatherManager) and before the bike.
void AddRideWeather(engine::Scene& scene);
