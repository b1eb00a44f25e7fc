// Scene data of a bike's looks that its template fills: the material swaps of the evening, the
// night and the tunnel, and the headlight's states.
#pragma once
#include <memory>

#include "core/GameEnum.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

// On objToBeChanged's renderer, every slot whose material name contains oldMaterial's name gets
// newMaterial (restoring does the reverse).
struct MaterialChange {
    engine::Handle<engine::GameObject> objToBeChanged;
    std::shared_ptr<engine::Material> oldMaterial;
    std::shared_ptr<engine::Material> newMaterial;
};

GAME_ENUM(SpotLightState, Closed = 0, LongInLight = 1, ShortInDark = 2, LongInDark = 3, ShortInTunnel = 4,
          LongInTunnel = 5);

// The beam of each headlight state; Closed switches the headlight off.
struct SpotLightBeam {
    float spotAngle, range, intensity;
};
SpotLightBeam BeamOf(SpotLightState state);
// The state for the time of day, the tunnel and the horn (the long beam while the horn is held).
SpotLightState ChooseSpotLightState(bool isNoon, bool inTunnel, bool horning);
