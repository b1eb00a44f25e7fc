// Checks of the road's data before a ride lays it: the road recycles four parts ahead of the
// bike and shows a fifth for one step, moving the same part objects over and over, so a part laid
// again while it is still on the road would jump out from under the bike. Pure functions of the
// groups and a graphics tier; the road and the tests of every location's data call them.
#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "ride/road/RoadGroup.h"

namespace road {

// Parts shown at once: four on the road and the one being laid.
inline constexpr int kPartsOnRoad = 5;

// Whether a group of tier `required` is used at quality `current` (that tier or a better one).
bool IsTierAllowed(GraphicsQuality required, GraphicsQuality current);

// The group the road starts with when the random start is `start`: the first, walking the list
// cyclically, with no tunnel, at least five inner parts and an allowed tier; -1 when none is.
int FirstRoadGroup(const std::vector<RoadGroup>& groups, GraphicsQuality quality, int start);

// The road's walk through its groups, shared by the road and its checks so that both follow one
// order. After inner part `inner` (of innerCount, on pass `loop` of loopCount): the next inner
// part, the group's inner parts again, or its end; true when the ending part comes next.
bool StepInnerPart(int& inner, int& loop, int innerCount, int loopCount);
// The group after `group`, walking the list cyclically, whose tier is allowed; `group` when none is.
int NextRoadGroup(const std::vector<RoadGroup>& groups, GraphicsQuality quality, int group);

// The parts in the order the road lays them from firstGroup: the starting part and inner parts
// 0..2 at the start, then one per recycling, `count` in all. An empty list when the data cannot
// be laid (a missing part, or an inner list shorter than the start needs).
std::vector<const engine::GameObject*> RoadLayingOrder(const std::vector<RoadGroup>& groups,
                                                       GraphicsQuality quality, int firstGroup, int count);

// Every problem of the data at that quality, one line each; empty when the road can be laid for
// ever: groups exist, one is allowed, each has its parts and a positive loop count, the first-group
// search finds a group, and no part comes again within kPartsOnRoad slots, from any first group.
std::vector<std::string> ValidateRoadGroups(const std::vector<RoadGroup>& groups, GraphicsQuality quality);

}  // namespace road
