// The lightning flash of a storm: a white full-screen overlay and a lift of the scene's ambient
// light, rising fast and falling slowly, once or twice.
#include "hud/InGameHUDManager.h"

void InGameHUDManager::AnimateThunder() {}
