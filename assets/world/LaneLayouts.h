// The ride's four lane layouts, looked up by name: "Generic_OneWay", "Generic_TwoWay" (Highway,
// Desert, Winter) and "City_OneWay", "City_TwoWay". Each list holds at least two lanes: `lanes`
// by rising x, `oppositeLanes` by falling x, at the lane centres of assets/models/WorldScale.h.
#pragma once
#include <string_view>
#include <vector>

#include "ride/traffic/TrafficSegment.h"

namespace world {

// The layouts in table order.
const std::vector<TrafficSegment>& LaneLayouts();
// The layout of that name, nullptr when there is none.
const TrafficSegment* FindLaneLayout(std::string_view name);
// The name the ride picks: "City_" in the city, "Generic_" elsewhere, then "OneWay" or "TwoWay".
std::string_view LaneLayoutName(bool city, bool twoWay);

// Road edges of a layout: x of the outer edge of its leftmost and rightmost lane.
float LayoutLeftEdge(const TrafficSegment& layout);
float LayoutRightEdge(const TrafficSegment& layout);
// Every lane centre of a layout, both directions, by rising x.
std::vector<float> LayoutLaneCentres(const TrafficSegment& layout);

}  // namespace world
