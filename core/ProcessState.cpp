/*
 * Assigns each holder a newly built default value, so defaults that read the clock, such as the
 * dates in PlayerStats, are taken again on every call.
 */
#include "core/ProcessState.h"

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/UtilityScenes.h"

void ResetProcessState() {
    PlayerStats = {};
    Globals = {};
    GameStateManager = {};
    ControllerStates = {};
    MenuGlobals = {};
    LockInfo = {};
    Utility::hasFadeOutMusic = false;
    MainManager::realtime = 0;
}
