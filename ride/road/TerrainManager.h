// The endless road of the ride: recycled road parts, the tunnel and the train. Other ride code
// reads whether the bike is in the tunnel or the shaded stretch at its entrance, and asks whether
// a point of the road lies inside the tunnel. The road data (groups of part objects, their
// length, the tunnel and the train) is set by the ride scene.
#pragma once
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/core/Handle.h"
#include "ride/road/RoadGroup.h"

class TerrainManager : public SceneSingleton<TerrainManager> {
public:
    // --- set by the scene
    std::vector<RoadGroup> roadGroups;  // in the cyclic order they follow each other
    float roadLength = 90;              // of every part
    float terrainOffsetY = 0;           // height of the parts
    engine::Handle<engine::GameObject> tunnelObject;
    float tunnelDistanceToStartingRoad = 0;  // tunnel centre past the start of its group's first part
    float tunnelHalfLength = 0;
    float tunnelShadowLength = 0;  // shaded stretch before the entrance and before the exit
    float tunnelPosX = 0, tunnelPosY = 0;
    engine::Handle<engine::GameObject> trainObject;  // optional

    bool isMotorInTunnel = false;
    bool isMotorInTunnelShadow = false;
    bool isTunnelActive = false;  // the tunnel is placed ahead of or around the bike
    float tunnelPosZ = 0;         // the tunnel's centre

    // The tunnel is placed and posZ lies strictly inside it.
    bool IsInTunnel(float posZ) const {
        return isTunnelActive && posZ > tunnelPosZ - tunnelHalfLength && posZ < tunnelPosZ + tunnelHalfLength;
    }
};
