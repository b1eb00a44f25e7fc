#include "engine/audio/EngineSoundProfile.h"

namespace engine {

EngineSoundProfile EngineSoundProfile::Four() { return {}; }

EngineSoundProfile EngineSoundProfile::Twin() {
    EngineSoundProfile profile;
    profile.firingAngles = {0, 270};
    profile.roughness = 0.25f;
    profile.noise = 0.3f;
    profile.pulseWidth = 0.0022f;
    profile.bodyHz = 80;
    profile.midHz = 300;
    profile.raspHz = 1100;
    profile.seed = 2;
    return profile;
}

}  // namespace engine
