// The ride scene's rules and traffic: the traffic editor data (lane layouts
// and vehicle templates), the traffic director and the ride rules with their checkpoint and
// finish-line templates. Until the world's own models and layouts arrive, the stand-ins below
// are used: box-built cars, vans, buses and trucks with the lamps, shadow and light pool the
// traffic drives, and lanes at odd multiples of half a lane width.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "ride/traffic/TrafficSegment.h"

// "Generic_OneWay", "Generic_TwoWay", "City_OneWay", "City_TwoWay".
std::vector<TrafficSegment> StandInLaneLayouts();
// One template per pooled vehicle; highGfx adds the turning wheels and the rain lights.
std::vector<std::shared_ptr<const engine::ObjectTemplate>> StandInTrafficTemplates(bool highGfx);
std::shared_ptr<const engine::ObjectTemplate> StandInCheckPointGate();
std::shared_ptr<const engine::ObjectTemplate> StandInFinishLine();

// Adds the rules and traffic to a ride scene; called before the bike is added.
void AddRideRules(engine::Scene& scene);
