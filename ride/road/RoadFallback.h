// The road data a ride actually lays: the scene's groups when they can be laid for ever, with a
// train or tunnel that has no object switched off; otherwise one plain group looping over every
// distinct part of the data, so a damaged data set neither hangs the group search nor lays a part
// again while it is still on the road. Pure: the road calls it when its scene loads.
#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "ride/road/RoadGroup.h"

namespace road {

struct RoadPlan {
    std::vector<RoadGroup> groups;      // what to lay; empty when nothing can be laid
    std::vector<std::string> problems;  // one line for each problem found in the scene's data
    bool usesFallback = false;          // the groups are the one-loop replacement
};

RoadPlan PlanRoad(const std::vector<RoadGroup>& groups, GraphicsQuality quality, bool hasTunnelObject,
                  bool hasTrainObject);

}  // namespace road
