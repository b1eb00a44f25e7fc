// Stand-in traffic vehicles, lane layouts and career gates built from boxes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ride/traffic/TrafficMover.h"
#include "scenes/RideSceneRules.h"
#include "scenes/RideSceneTrafficParts.h"

namespace {
// The full width of a lane. kLane below is half of it, so lane centres fall on odd multiples of
// kLane: -1.48, 1.48, 4.44 and so on, each 2.96 from the next. Change both together or the centres
// no longer match the laneWidth stored in the layout.
constexpr float kLaneWidth = 2.96184f;
constexpr float kLane = 1.48092f;

TrafficSegment Layout(const char* name, std::vector<float> lanes, std::vector<float> opposite) {
    TrafficSegment s;
    s.segmentName = name;
    s.lanes = std::move(lanes);
    s.laneWidth = kLaneWidth;
    // Read before the move on the next line, which leaves opposite unspecified; swapped, a two-way
    // layout could report no oncoming lanes.
    s.hasOppositeLanes = !opposite.empty();
    s.oppositeLanes = std::move(opposite);
    return s;
}

// Half sizes on x and z but the full height, since a vehicle's origin sits at road level under its
// middle. The horn type also decides the body shape.
struct VehicleKind {
    const char* name;
    HornType horn;
    float halfWidth, frontLength, height;
};
constexpr VehicleKind kCar{"Car", HornType::Car, 0.9f, 2.2f, 1.45f};
constexpr VehicleKind kVan{"Van", HornType::Car, 1.0f, 2.6f, 2.1f};
constexpr VehicleKind kBus{"Bus", HornType::Bus, 1.25f, 5.8f, 3.1f};
constexpr VehicleKind kTruck{"Truck", HornType::Truck, 1.25f, 6.2f, 3.4f};

std::shared_ptr<const engine::ObjectTemplate> Vehicle(const VehicleKind& kind, engine::Color paint, bool highGfx,
                                                      int number) {
    const std::string name = std::string(kind.name) + std::to_string(number);
    // The capture copies what kind refers to, along with paint and highGfx, so the template can
    // build long after this call has returned.
    return std::make_shared<engine::ObjectTemplate>(name, [=](engine::GameObject& root) {
        root.tag = "TrafficVehicle";
        auto* mover = root.AddComponent<TrafficMover>();
        mover->hornType = kind.horn;
        mover->halfWidth = kind.halfWidth;
        mover->frontLength = kind.frontLength;
        auto* collider = root.AddComponent<engine::BoxCollider>();
        // Raised by half the height so that the box stands on the road. For a car it is 1.8 x 1.45
        // x 4.4 with its centre at y = 0.725.
        collider->center = {0, kind.height * 0.5f, 0};
        collider->size = {2 * kind.halfWidth, kind.height, 2 * kind.frontLength};
        // The last field is hasCabin: whatever sounds a car horn gets a cabin, which includes the
        // vans.
        traffic_parts::VehicleShape shape{kind.halfWidth, kind.frontLength, kind.height, paint,
                                          kind.horn == HornType::Car};
        traffic_parts::BuildVehicle(root, shape, highGfx, *mover);
    });
}
}  // namespace

// In the two-way layouts the ride's own lanes lie at positive x and the oncoming ones mirror them
// at negative x. The one-way layouts reach one lane across x = 0 instead, so they are not centred
// on it.
std::vector<TrafficSegment> StandInLaneLayouts() {
    return {Layout("Generic_OneWay", {-kLane, kLane, 3 * kLane}, {}),
            Layout("Generic_TwoWay", {kLane, 3 * kLane, 5 * kLane}, {-kLane, -3 * kLane, -5 * kLane}),
            Layout("City_OneWay", {-kLane, kLane, 3 * kLane}, {}),
            Layout("City_TwoWay", {kLane, 3 * kLane}, {-kLane, -3 * kLane})};
}

std::vector<std::shared_ptr<const engine::ObjectTemplate>> StandInTrafficTemplates(bool highGfx) {
    const engine::Color paints[] = {{0.75f, 0.1f, 0.08f, 1},  {0.12f, 0.25f, 0.7f, 1},  {0.85f, 0.85f, 0.82f, 1},
                                    {0.15f, 0.15f, 0.16f, 1}, {0.8f, 0.62f, 0.1f, 1},   {0.2f, 0.45f, 0.25f, 1},
                                    {0.55f, 0.56f, 0.6f, 1},  {0.45f, 0.12f, 0.35f, 1}, {0.9f, 0.4f, 0.1f, 1},
                                    {0.1f, 0.45f, 0.55f, 1}};
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> list;
    // One counter runs across all kinds, which keeps the template names unique: Car0 to Car9,
    // Van10, Van11, Bus12, Bus13, Truck14 to Truck16, then Car17. Inserting a vehicle in the
    // middle renames those after it.
    int n = 0;
    for (const auto& paint : paints) list.push_back(Vehicle(kCar, paint, highGfx, n++));
    list.push_back(Vehicle(kVan, {0.9f, 0.9f, 0.9f, 1}, highGfx, n++));
    list.push_back(Vehicle(kVan, {0.25f, 0.3f, 0.4f, 1}, highGfx, n++));
    list.push_back(Vehicle(kBus, {0.85f, 0.7f, 0.1f, 1}, highGfx, n++));
    list.push_back(Vehicle(kBus, {0.2f, 0.4f, 0.75f, 1}, highGfx, n++));
    list.push_back(Vehicle(kTruck, {0.7f, 0.15f, 0.1f, 1}, highGfx, n++));
    list.push_back(Vehicle(kTruck, {0.35f, 0.35f, 0.38f, 1}, highGfx, n++));
    list.push_back(Vehicle(kTruck, {0.15f, 0.35f, 0.2f, 1}, highGfx, n++));
    list.push_back(Vehicle(kCar, {0.95f, 0.95f, 0.95f, 1}, highGfx, n++));
    return list;
}

std::shared_ptr<const engine::ObjectTemplate> StandInCheckPointGate() {
    return std::make_shared<engine::ObjectTemplate>("CheckPoint", [](engine::GameObject& root) {
        traffic_parts::BuildGate(root, {0.1f, 0.7f, 0.2f, 1});
    });
}

std::shared_ptr<const engine::ObjectTemplate> StandInFinishLine() {
    return std::make_shared<engine::ObjectTemplate>("FinishLine", [](engine::GameObject& root) {
        traffic_parts::BuildGate(root, {0.9f, 0.9f, 0.9f, 1});
    });
}
