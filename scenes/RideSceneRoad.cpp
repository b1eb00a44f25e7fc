// The road of a ride scene: three groups of parts per location (an open stretch that may carry
// the train, one with the tunnel, and a richer one for High quality), the tunnel and the train.
#include <string>

#include "assets/models/LocationRoads.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "ride/road/TerrainManager.h"
#include "scenes/RideSceneWorld.h"

namespace {

struct GroupPlan {
    const char* name;
    int innerParts;
    int loopCount;
    GraphicsQuality tier;
    bool tunnel;
    bool train;
    int crossroadEvery;  // City: every n-th inner part is a crossroad (0: none)
};

// The tunnel stands over the group's second inner part, whose middle is two parts past the
// middle of the group's starting part.
constexpr float kTunnelDistance = 2 * world::kRoadPartLength;
constexpr int kInnerUnderTunnel = 1;

const GroupPlan kGroups[] = {
    {"Open", 6, 2, GraphicsQuality::Low, false, true, 3},
    {"Tunnel", 5, 1, GraphicsQuality::Low, true, false, 0},
    {"Scenic", 5, 1, GraphicsQuality::High, false, true, 2},
};

bool HasRailway(Location location) { return location == Location::Highway || location == Location::Desert; }

}  // namespace

RideRoad AddRideRoad(engine::Scene& scene, Location location, const TrafficSegment& layout) {
    RideRoad road;
    auto materials = engine::CurrentResources().Load<world::WorldMaterials>(world::kWorldMaterialsPath);
    if (!materials) return road;
    engine::GameObject* root = scene.CreateObject("Road");
    int number = 0;
    auto makePart = [&](const GroupPlan& plan, const std::string& name, world::PartRole role, int inner) {
        engine::GameObject* part = root->AddChild(name);
        const world::PartRequest request{location,
                                         &layout,
                                         role,
                                         number++,
                                         HasRailway(location),
                                         location == Location::City && plan.crossroadEvery > 0 &&
                                             inner >= 0 && inner % plan.crossroadEvery == 1,
                                         plan.tunnel && inner == kInnerUnderTunnel};
        world::BuildRoadPart(*part, request, *materials);
        part->SetActive(false);
        ++road.partCount;
        return engine::Handle<engine::GameObject>(part);
    };
    for (const GroupPlan& plan : kGroups) {
        RoadGroup g;
        g.groupName = plan.name;
        g.loopCount = plan.loopCount;
        g.requiredGfxQuality = plan.tier;
        g.hasTunnel = plan.tunnel;
        g.hasTrain = plan.train && HasRailway(location);
        const std::string prefix = std::string(plan.name) + "_";
        g.startingRoadPart = makePart(plan, prefix + "Start", world::PartRole::Starting, -1);
        for (int i = 0; i < plan.innerParts; ++i)
            g.innerRoadParts.push_back(makePart(plan, prefix + std::to_string(i), world::PartRole::Inner, i));
        g.endingRoadPart = makePart(plan, prefix + "End", world::PartRole::Ending, -1);
        road.groups.push_back(std::move(g));
    }
    // The first group as the road starts it: its starting part and three inner parts.
    const RoadGroup& first = road.groups.front();
    const engine::Handle<engine::GameObject> laid[] = {first.startingRoadPart, first.innerRoadParts[0],
                                                       first.innerRoadParts[1], first.innerRoadParts[2]};
    for (int i = 0; i < 4; ++i) {
        laid[i]->transform().localPosition = {0, 0, world::kRoadPartLength * float(i)};
        laid[i]->SetActive(true);
    }

    road.tunnel = scene.CreateObject("Tunnel");
    world::BuildTunnel(*road.tunnel, location, layout, *materials);
    road.tunnel->SetActive(false);
    road.tunnelDistanceToStartingRoad = kTunnelDistance;
    road.tunnelShadowLength = 20;
    if (HasRailway(location)) {
        road.train = scene.CreateObject("Train");
        world::BuildTrain(*road.train, *materials);
        road.train->SetActive(false);
    }

    auto* terrain = FindOrAddInScene<TerrainManager>(scene, "TerrainManager");
    terrain->roadGroups = road.groups;
    terrain->roadLength = world::kRoadPartLength;
    terrain->terrainOffsetY = 0;
    terrain->tunnelObject = road.tunnel;
    terrain->tunnelDistanceToStartingRoad = road.tunnelDistanceToStartingRoad;
    terrain->tunnelHalfLength = world::kTunnelHalfLength;
    terrain->tunnelShadowLength = road.tunnelShadowLength;
    terrain->tunnelPosX = 0;
    terrain->tunnelPosY = 0;
    terrain->trainObject = road.train;
    return road;
}
