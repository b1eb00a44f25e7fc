// The traffic table: change a size or a paint here and every template follows.
#include <algorithm>

#include "assets/models/TrafficModels.h"
#include "assets/world/LaneLayouts.h"

namespace world {

// Built on the first call and kept until the program ends, so pointers to its entries stay valid;
// FindVehicleKind hands them out and the registered templates hold on to them. Values are matched
// to fields by position, so a new column must go in the same place in every row.
const std::vector<VehicleKind>& VehicleKinds() {
    // name, body, horn, width, length, body height, cabin height, cabin length, cabin z, wheel r, axles
    static const std::vector<VehicleKind> kinds = {
        {"Hatchback", VehicleBody::Car, HornType::Car, 1.72f, 3.9f, 0.72f, 0.62f, 2.2f, -0.35f, 0.3f, 2},
        {"Saloon", VehicleBody::Car, HornType::Car, 1.8f, 4.6f, 0.68f, 0.58f, 2.3f, -0.15f, 0.32f, 2},
        {"Suv", VehicleBody::Car, HornType::Car, 1.9f, 4.6f, 0.9f, 0.7f, 2.8f, -0.4f, 0.38f, 2},
        {"Taxi", VehicleBody::Car, HornType::Car, 1.8f, 4.6f, 0.68f, 0.58f, 2.3f, -0.15f, 0.32f, 2},
        {"Van", VehicleBody::Van, HornType::Car, 1.95f, 5.0f, 1.1f, 0.85f, 3.9f, -0.4f, 0.34f, 2},
        {"Pickup", VehicleBody::Pickup, HornType::Car, 1.9f, 5.2f, 0.85f, 0.7f, 1.7f, 0.55f, 0.38f, 2},
        {"Bus", VehicleBody::Bus, HornType::Bus, 2.5f, 12.0f, 1.3f, 1.5f, 11.6f, 0, 0.5f, 2},
        {"BoxTruck", VehicleBody::BoxTruck, HornType::Truck, 2.4f, 8.2f, 2.6f, 1.6f, 2.0f, 3.0f, 0.48f, 2},
        {"Semi", VehicleBody::Semi, HornType::Truck, 2.5f, 16.6f, 3.0f, 1.7f, 2.2f, 7.0f, 0.5f, 4},
        {"Tanker", VehicleBody::Tanker, HornType::Truck, 2.5f, 13.0f, 2.3f, 1.7f, 2.2f, 5.2f, 0.5f, 3},
    };
    return kinds;
}

// The second string must equal a kind's name exactly, or RegisterTrafficTemplates skips the row.
// The first becomes the end of the template's path, so it must be unique; BuildCar also looks for
// "Taxi" there to add the roof sign. Row order decides which templates a short list from
// TrafficTemplatePaths contains.
const std::vector<TrafficTemplateRow>& TrafficTemplateRows() {
    static const std::vector<TrafficTemplateRow> rows = {
        {"Hatchback_Red", "Hatchback", {0.72f, 0.1f, 0.08f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"Hatchback_Silver", "Hatchback", {0.7f, 0.72f, 0.75f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"Saloon_Blue", "Saloon", {0.12f, 0.25f, 0.6f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"Saloon_Black", "Saloon", {0.1f, 0.1f, 0.12f, 1}, {0.6f, 0.6f, 0.6f, 1}},
        {"Saloon_White", "Saloon", {0.88f, 0.88f, 0.86f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"Suv_Green", "Suv", {0.18f, 0.32f, 0.22f, 1}, {0.15f, 0.15f, 0.15f, 1}},
        {"Suv_Grey", "Suv", {0.4f, 0.42f, 0.45f, 1}, {0.15f, 0.15f, 0.15f, 1}},
        {"Taxi", "Taxi", {0.95f, 0.75f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {"Van_White", "Van", {0.9f, 0.9f, 0.9f, 1}, {0.2f, 0.35f, 0.7f, 1}},
        {"Pickup_Orange", "Pickup", {0.8f, 0.38f, 0.1f, 1}, {0.15f, 0.15f, 0.15f, 1}},
        {"Bus", "Bus", {0.15f, 0.4f, 0.75f, 1}, {0.95f, 0.95f, 0.95f, 1}},
        {"BoxTruck", "BoxTruck", {0.85f, 0.85f, 0.82f, 1}, {0.75f, 0.15f, 0.1f, 1}},
        {"Semi", "Semi", {0.65f, 0.1f, 0.1f, 1}, {0.8f, 0.8f, 0.78f, 1}},
        {"Tanker", "Tanker", {0.2f, 0.3f, 0.55f, 1}, {0.78f, 0.8f, 0.82f, 1}},
    };
    return rows;
}

// Case matters in the comparison. Null means no such kind, so callers must check before using the
// result.
const VehicleKind* FindVehicleKind(const std::string& name) {
    for (const VehicleKind& k : VehicleKinds())
        if (name == k.name) return &k;
    return nullptr;
}

float HalfWidthOf(const VehicleKind& kind) { return kind.width / 2; }
float FrontLengthOf(const VehicleKind& kind) { return kind.length / 2; }

int LargestTrafficTarget() {
    size_t widest = 0;
    // Opposite lanes count only when the layout's flag is set, whatever the list holds.
    for (const TrafficSegment& s : LaneLayouts())
        widest = std::max(widest, s.lanes.size() + (s.hasOppositeLanes ? s.oppositeLanes.size() : 0));
    // Four lanes at the widest give 15; with no layouts at all the result is 3.
    return 3 * int(widest) + 3;
}

std::vector<std::string> TrafficTemplatePaths(bool highDetail, int count) {
    const auto& rows = TrafficTemplateRows();
    std::vector<std::string> paths;
    // Wraps round the table when count exceeds it: with 14 rows, 16 paths end with the first two
    // again. A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i)
        paths.push_back(std::string(highDetail ? kTrafficHighPath : kTrafficPath) +
                        rows[size_t(i) % rows.size()].name);
    return paths;
}

}  // namespace world
