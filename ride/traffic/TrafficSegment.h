// One lane layout of the road: the centres of the lanes in the riding direction (from the centre
// line outward, rising x) and of the oncoming lanes (from the centre line outward, falling x).
#pragma once
#include <string>
#include <vector>

struct TrafficSegment {
    std::string segmentName;
    std::vector<float> lanes;
    float laneWidth = 1;
    bool hasOppositeLanes = false;
    std::vector<float> oppositeLanes;

    // Every list the ride uses holds at least two lanes (a vehicle changing lanes needs a
    // neighbour on each list).
    bool IsUsable() const { return lanes.size() >= 2 && (!hasOppositeLanes || oppositeLanes.size() >= 2); }
};
