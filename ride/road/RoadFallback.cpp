#include "ride/road/RoadFallback.h"

#include <algorithm>

#include "ride/road/RoadValidation.h"

namespace road {
namespace {

// Every distinct part object, in the order the groups list them.
std::vector<engine::Handle<engine::GameObject>> DistinctParts(const std::vector<RoadGroup>& groups) {
    std::vector<engine::Handle<engine::GameObject>> parts;
    auto add = [&](const engine::Handle<engine::GameObject>& p) {
        if (!p) return;
        for (const auto& known : parts)
            if (known.Get() == p.Get()) return;
        parts.push_back(p);
    };
    for (const RoadGroup& g : groups) {
        add(g.startingRoadPart);
        for (const auto& p : g.innerRoadParts) add(p);
        add(g.endingRoadPart);
    }
    return parts;
}

}  // namespace

RoadPlan PlanRoad(const std::vector<RoadGroup>& groups, GraphicsQuality quality, bool hasTunnelObject,
                  bool hasTrainObject) {
    RoadPlan plan;
    plan.groups = groups;
    for (RoadGroup& g : plan.groups) {
        if (g.hasTrain && !hasTrainObject) {
            plan.problems.push_back("group '" + g.groupName +
                                    "' has a train but the scene has no train object");
            g.hasTrain = false;
        }
        if (g.hasTunnel && !hasTunnelObject) {
            plan.problems.push_back("group '" + g.groupName +
                                    "' has a tunnel but the scene has no tunnel object");
            g.hasTunnel = false;
        }
    }
    const std::vector<std::string> layingProblems = ValidateRoadGroups(plan.groups, quality);
    if (layingProblems.empty()) return plan;
    plan.problems.insert(plan.problems.end(), layingProblems.begin(), layingProblems.end());

    // One group over every distinct part: start, the parts between, end. Each part then comes
    // back only after all the others, so with five or more none is laid while still on the road.
    const auto parts = DistinctParts(groups);
    plan.usesFallback = true;
    plan.groups.clear();
    if (int(parts.size()) < kPartsOnRoad) {
        plan.problems.push_back("only " + std::to_string(parts.size()) +
                                " distinct road parts: the road is left as the scene built it");
        return plan;
    }
    RoadGroup loop;
    loop.groupName = "Fallback";
    loop.startingRoadPart = parts.front();
    loop.innerRoadParts.assign(parts.begin() + 1, parts.end() - 1);
    loop.endingRoadPart = parts.back();
    plan.groups.push_back(std::move(loop));
    return plan;
}

}  // namespace road
