/*
 * Steps through the road groups and dry-runs that walk to find parts that would come round too
 * soon. ValidateRoadGroups first checks each group by itself, then has RoadLayingOrder lay two
 * turns from every group that could come first, through the same StepInnerPart and NextRoadGroup
 * as the real road. Nothing is stored between calls: the caller holds the place in the walk
 * (group, inner part, pass).
 */
#include "ride/road/RoadValidation.h"

#include <algorithm>
#include <set>

namespace road {

bool IsTierAllowed(GraphicsQuality required, GraphicsQuality current) {
    // High is 0, Low 2: a group needing Medium shows at Medium and High.
    return static_cast<int>(required) >= static_cast<int>(current);
}

int FirstRoadGroup(const std::vector<RoadGroup>& groups, GraphicsQuality quality, int start) {
    const int n = int(groups.size());
    if (n == 0) return -1;
    // A negative start wraps too: -1 with 4 groups stays -1 after the first remainder, then
    // becomes 3.
    start = ((start % n) + n) % n;
    for (int i = 0; i < n; ++i) {
        const RoadGroup& g = groups[size_t((start + i) % n)];
        if (!g.hasTunnel && g.innerRoadParts.size() >= 5 && IsTierAllowed(g.requiredGfxQuality, quality))
            return (start + i) % n;
    }
    return -1;
}

// Passes are counted from 1. With 5 inner parts and a loop count of 2, part 4 on pass 1 leads to
// part 0 on pass 2, and part 4 on pass 2 returns true after ten parts, with both counters reset
// for the next group.
bool StepInnerPart(int& inner, int& loop, int innerCount, int loopCount) {
    if (inner + 1 < innerCount) {
        ++inner;
        return false;
    }
    inner = 0;
    if (loop < loopCount) {
        ++loop;
        return false;
    }
    loop = 1;
    return true;
}

int NextRoadGroup(const std::vector<RoadGroup>& groups, GraphicsQuality quality, int group) {
    const int n = int(groups.size());
    // Running up to n tries the group itself last, so a lone allowed group follows itself. An
    // empty list skips the loop and with it the division by n.
    for (int i = 1; i <= n; ++i) {
        const int next = (group + i) % n;
        if (IsTierAllowed(groups[size_t(next)].requiredGfxQuality, quality)) return next;
    }
    return group;
}

std::vector<const engine::GameObject*> RoadLayingOrder(const std::vector<RoadGroup>& groups,
                                                       GraphicsQuality quality, int firstGroup, int count) {
    std::vector<const engine::GameObject*> order;
    const int n = int(groups.size());
    if (firstGroup < 0 || firstGroup >= n) return {};
    const RoadGroup* g = &groups[size_t(firstGroup)];
    // The walk below goes on at inner part 3, so that index must exist.
    if (g->innerRoadParts.size() < 4) return {};
    order.push_back(g->startingRoadPart.Get());
    for (int i = 0; i < 3; ++i) order.push_back(g->innerRoadParts[size_t(i)].Get());
    enum class Put { Starting, Inner, Ending } state = Put::Inner;
    int group = firstGroup, inner = 3, loop = 1;
    while (int(order.size()) < count) {
        g = &groups[size_t(group)];
        switch (state) {
            case Put::Starting:
                order.push_back(g->startingRoadPart.Get());
                inner = 0;
                state = Put::Inner;
                break;
            case Put::Inner:
                if (g->innerRoadParts.empty()) return {};
                order.push_back(g->innerRoadParts[size_t(inner)].Get());
                if (StepInnerPart(inner, loop, int(g->innerRoadParts.size()), g->loopCount))
                    state = Put::Ending;
                break;
            case Put::Ending: {
                order.push_back(g->endingRoadPart.Get());
                group = NextRoadGroup(groups, quality, group);
                loop = 1;
                inner = 0;
                state = Put::Starting;
                break;
            }
        }
        if (!order.back()) return {};
    }
    order.resize(size_t(count));
    return order;
}

std::vector<std::string> ValidateRoadGroups(const std::vector<RoadGroup>& groups, GraphicsQuality quality) {
    std::vector<std::string> problems;
    if (groups.empty()) return {"no road groups"};
    bool anyAllowed = false;
    size_t slotsPerCycle = 0;
    for (const RoadGroup& g : groups) {
        const std::string name = "group '" + g.groupName + "': ";
        if (!g.startingRoadPart) problems.push_back(name + "no starting part");
        if (!g.endingRoadPart) problems.push_back(name + "no ending part");
        if (g.innerRoadParts.empty()) problems.push_back(name + "no inner parts");
        for (const auto& part : g.innerRoadParts)
            if (!part) problems.push_back(name + "an inner part is missing");
        if (g.loopCount < 1) problems.push_back(name + "loop count below 1");
        if (IsTierAllowed(g.requiredGfxQuality, quality)) anyAllowed = true;
        // A group with 6 inner parts and a loop count of 2 takes 14 slots. Groups of a barred tier
        // are counted too, so the sum may exceed a real turn but never falls short of it.
        slotsPerCycle += 2 + g.innerRoadParts.size() * size_t(std::max(1, g.loopCount));
    }
    if (!anyAllowed) problems.push_back("no group is used at this quality");
    if (!problems.empty()) return problems;

    // The ride draws its start at random, so each possible draw is tried; the set gives a first
    // group reached from several draws a single walk.
    std::set<int> firsts;
    for (int start = 0; start < int(groups.size()); ++start)
        firsts.insert(FirstRoadGroup(groups, quality, start));
    if (firsts.count(-1)) {
        problems.push_back(
            "no group to start with: each has a tunnel, under five inner parts or a higher tier");
        return problems;
    }
    for (int first : firsts) {
        // Two whole turns of the group list, so every joint between groups is seen.
        const auto order = RoadLayingOrder(groups, quality, first, int(2 * slotsPerCycle) + kPartsOnRoad);
        if (order.empty()) {
            problems.push_back("group '" + groups[size_t(first)].groupName + "' cannot start the road");
            continue;
        }
        // Compares each slot with the next four: a part in slots 10 and 14 is reported, one in
        // slots 10 and 15 is not, having left the road by then.
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size() && j < i + kPartsOnRoad; ++j)
                if (order[i] == order[j]) {
                    problems.push_back("part '" + order[i]->name + "' is laid again " +
                                       std::to_string(j - i) + " slots later, starting from group '" +
                                       groups[size_t(first)].groupName + "'");
                    // Ends the outer loop as well, so each first group adds at most one line here.
                    i = order.size();
                    break;
                }
    }
    return problems;
}

}  // namespace road
