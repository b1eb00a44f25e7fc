// The endless road of the ride: recycled road parts, the tunnel and the train. Other ride code
// reads whether the bike is in the tunnel or the shaded stretch at its entrance, and asks whether
// a point of the road lies inside the tunnel.
#pragma once
#include "core/SceneSingleton.h"

class TerrainManager : public SceneSingleton<TerrainManager> {
public:
    bool isMotorInTunnel = false;
    bool isMotorInTunnelShadow = false;
    bool isTunnelActive = false;  // the tunnel is placed ahead of or around the bike
    float tunnelPosZ = 0;         // the tunnel's centre
    float tunnelHalfLength = 0;

    // The tunnel is placed and posZ lies strictly inside it.
    bool IsInTunnel(float posZ) const {
        return isTunnelActive && posZ > tunnelPosZ - tunnelHalfLength && posZ < tunnelPosZ + tunnelHalfLength;
    }
};
