/*
 * Stands vehicles in a scene without any traffic logic. PlaceStillTraffic spreads them over the
 * lanes of a layout, while PlaceTrafficLineUp sets one of each template in a row across the road.
 * Both load a template, instantiate it turned to its direction and pass it to ShowLamps, and both
 * return how many vehicles really came to stand.
 */
#include "scenes/RideSceneStill.h"

#include <vector>

#include "assets/models/TrafficModels.h"
#include "assets/world/LaneLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// Lamps are found by child name and a missing one is skipped, so a model need not have them all.
// Each lamp found is switched on or off explicitly, whatever state the template left it in.
void ShowLamps(engine::GameObject& v, bool oncoming, TimeOfDay timeOfDay, bool braking) {
    const bool dark = timeOfDay != TimeOfDay::Noon;
    auto show = [&](const char* name, bool on) {
        if (engine::GameObject* o = v.FindInChildren(name)) o->SetActive(on);
    };
    show("shortlight_left", dark && oncoming);
    show("shortlight_right", dark && oncoming);
    show("backlight_left", dark && !oncoming);
    show("backlight_right", dark && !oncoming);
    show("stop_left", braking);
    show("stop_right", braking);
    show("stop_middle", braking);
    show("tr_light_ground", dark);
    show("shadowHigh", false);
}

}  // namespace

int PlaceStillTraffic(engine::Scene& scene, const TrafficSegment& layout, TimeOfDay timeOfDay, int count,
                      float firstZ, bool highDetail) {
    (void)scene;
    // The loop below indexes this list by i, so it relies on getting at least count paths.
    const auto paths = world::TrafficTemplatePaths(highDetail, count);
    struct Lane {
        float x;
        bool oncoming;
    };
    // Same-direction lanes come first, then the oncoming ones. At least one lane is needed,
    // because the loop takes a remainder by the size of this list.
    std::vector<Lane> lanes;
    for (float x : layout.lanes) lanes.push_back({x, false});
    if (layout.hasOppositeLanes)
        for (float x : layout.oppositeLanes) lanes.push_back({x, true});
    int placed = 0;
    // Every lane keeps its own next position, so a gap in one lane does not push back the vehicles
    // of another.
    std::vector<float> nextZ(lanes.size(), firstZ);
    for (int i = 0; i < count; ++i) {
        // With four lanes, vehicles 0 to 3 take lanes 0, 3, 2 and 1, and i / 4 makes the next
        // round start at lane 1. With three lanes 3 * i drops out and i / 4 alone changes the lane
        // after every fourth vehicle.
        const size_t lane = size_t(i * 3 + i / 4) % lanes.size();
        auto t = engine::CurrentResources().LoadTemplate(paths[size_t(i)]);
        if (!t) continue;
        const engine::Quat turn = engine::EulerToQuat({0, lanes[lane].oncoming ? 180.0f : 0.0f, 0});
        engine::GameObject* v = engine::Instantiate(t, {lanes[lane].x, 0, nextZ[lane] + 6}, turn);
        if (!v) continue;
        // Vehicles 1, 6, 11 and so on show their stop lamps.
        ShowLamps(*v, lanes[lane].oncoming, timeOfDay, i % 5 == 1);
        // For i = 0 to 4 the steps are 14, 32, 50, 23 and 41, then they repeat. The lane moves on
        // only after a vehicle was placed, so a failed template leaves no hole.
        nextZ[lane] += 14 + 9 * float((i * 7) % 5);
        ++placed;
    }
    return placed;
}

int PlaceTrafficLineUp(engine::Scene& scene, float z, bool facingAway, TimeOfDay timeOfDay) {
    (void)scene;
    const auto& rows = world::TrafficTemplateRows();
    const float spacing = 3.6f;
    int placed = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto t = engine::CurrentResources().LoadTemplate(std::string(world::kTrafficHighPath) + rows[i].name);
        // Centres the row on x = 0: five templates stand at -7.2, -3.6, 0, 3.6 and 7.2.
        const float x = (float(i) - float(rows.size() - 1) / 2) * spacing;
        const world::VehicleKind* kind = world::FindVehicleKind(rows[i].kind);
        // Stand them with their fronts in one line.
        const float back = kind ? kind->length / 2 : 2;
        const engine::Quat turn = engine::EulerToQuat({0, facingAway ? 0.0f : 180.0f, 0});
        if (engine::GameObject* v = engine::Instantiate(t, {x, 0, z + back}, turn)) {
            ShowLamps(*v, !facingAway, timeOfDay, false);
            ++placed;
        }
    }
    return placed;
}
