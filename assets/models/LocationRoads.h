// The road parts of the four locations, built on RoadKit: Highway (guard rails, grass, trees,
// hills, signs, lamps, a railway), Desert (concrete barriers, sand, dunes, rocks, cacti,
// windmills, a railway), City (pavements, buildings, street lamps, crossroads) and Winter (snow
// banks, pines, white mountains). A part is the starting, an inner or the ending part of a road
// group; its number varies the props. Also the tunnel of each location and the train.
#pragma once
#include "core/Enums.h"
#include "engine/core/GameObject.h"
#include "ride/traffic/TrafficSegment.h"

namespace world {

struct WorldMaterials;

enum class PartRole { Starting, Inner, Ending };

struct PartRequest {
    Location location;
    const TrafficSegment* layout;
    PartRole role;
    int number;        // a different look for each number
    bool railway;      // the train's track beside the road
    bool crossroad;    // City: a crossing street with a CrossroadDetector volume
    bool underTunnel;  // the tunnel stands over it: nothing tall beside the road
};

// Builds the part's children on part (its frame: z 0..90 along the road).
void BuildRoadPart(engine::GameObject& part, const PartRequest& request, const WorldMaterials& materials);

// Tunnel 2 x kTunnelHalfLength long around its centre, walls beyond the layout's edges.
inline constexpr float kTunnelHalfLength = 40;
void BuildTunnel(engine::GameObject& tunnel, Location location, const TrafficSegment& layout,
                 const WorldMaterials& materials);
// Locomotive and wagons, origin 1.3 above the rail bed (where the road puts it), along +z.
void BuildTrain(engine::GameObject& train, const WorldMaterials& materials);
// x of the railway, as the road places its train.
inline constexpr float kTrainX = 30.1f;

void BuildHighwayPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& m);
void BuildDesertPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& m);
void BuildCityPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& m);
void BuildWinterPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& m);

}  // namespace world
