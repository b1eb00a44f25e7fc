#include "assets/world/LaneLayouts.h"

#include <algorithm>

#include "assets/models/WorldScale.h"

namespace world {
namespace {

// Lane n from the centre line: +1 right, -1 left.
constexpr float R(int n) { return LaneX(n, 1); }
constexpr float L(int n) { return LaneX(n, -1); }

std::vector<TrafficSegment> MakeLayouts() {
    // name, lanes (rising x), has oncoming lanes, oncoming lanes (falling x)
    return {
        // Four lanes one way: the wide highway; both spawn points are in it.
        {"Generic_OneWay", {L(1), L(0), R(0), R(1)}, kLaneWidth, false, {}},
        {"Generic_TwoWay", {R(0), R(1)}, kLaneWidth, true, {L(0), L(1)}},
        // The city's one-way street has three lanes between its pavements.
        {"City_OneWay", {L(0), R(0), R(1)}, kLaneWidth, false, {}},
        {"City_TwoWay", {R(0), R(1)}, kLaneWidth, true, {L(0), L(1)}},
    };
}

}  // namespace

const std::vector<TrafficSegment>& LaneLayouts() {
    static const std::vector<TrafficSegment> layouts = MakeLayouts();
    return layouts;
}

const TrafficSegment* FindLaneLayout(std::string_view name) {
    for (const TrafficSegment& s : LaneLayouts())
        if (s.segmentName == name) return &s;
    return nullptr;
}

std::string_view LaneLayoutName(bool city, bool twoWay) {
    if (city) return twoWay ? "City_TwoWay" : "City_OneWay";
    return twoWay ? "Generic_TwoWay" : "Generic_OneWay";
}

std::vector<float> LayoutLaneCentres(const TrafficSegment& layout) {
    std::vector<float> xs = layout.lanes;
    if (layout.hasOppositeLanes)
        xs.insert(xs.end(), layout.oppositeLanes.begin(), layout.oppositeLanes.end());
    std::sort(xs.begin(), xs.end());
    return xs;
}

float LayoutLeftEdge(const TrafficSegment& layout) {
    const std::vector<float> xs = LayoutLaneCentres(layout);
    return xs.empty() ? 0 : xs.front() - layout.laneWidth / 2;
}

float LayoutRightEdge(const TrafficSegment& layout) {
    const std::vector<float> xs = LayoutLaneCentres(layout);
    return xs.empty() ? 0 : xs.back() + layout.laneWidth / 2;
}

}  // namespace world
