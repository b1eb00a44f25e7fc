// The endless road of the ride: recycled road parts, the tunnel and the train. Other ride code
// reads whether the bike is in the tunnel or the shaded stretch at its entrance.
#pragma once
#include "core/SceneSingleton.h"

class TerrainManager : public SceneSingleton<TerrainManager> {
public:
    bool isMotorInTunnel = false;
    bool isMotorInTunnelShadow = false;
};
