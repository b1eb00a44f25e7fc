// One group of the endless road: a starting part, inner parts laid in order loopCount times, and
// an ending part, each a road part object of the ride scene (moved, never copied). A group may
// carry the tunnel or a train beside it, and is used only from its graphics tier up.
#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

struct RoadGroup {
    std::string groupName;
    int loopCount = 1;                                          // times the inner parts are laid in a row
    GraphicsQuality requiredGfxQuality = GraphicsQuality::Low;  // lowest tier using the group
    engine::Handle<engine::GameObject> startingRoadPart;
    std::vector<engine::Handle<engine::GameObject>> innerRoadParts;
    engine::Handle<engine::GameObject> endingRoadPart;
    bool hasTunnel = false;
    bool hasTrain = false;
};
