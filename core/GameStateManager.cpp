/*
 * Rebuilds the per-ride fields from the current selection, so the bike must be chosen before Reset
 * runs.
 */
#include "core/GameStateManager.h"

#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"

void GameStateManagerHolder::Reset() {
    gameState = GameState::Running;
    motorState = MotorState::Going;
    lifeCount = SaturatingAdd(SelectedMotorLifeCount(), PlayerStats.extraLifeCount);
    usedLifeCount = 0;
    isInCrossroad = false;
    isLensFlareActive = false;
}
