/*
 * Rebuilds the per-ride state; lifeCount depends on the selected bike, so selectedMotorIndex must
 * be set before Reset runs.
 */
#include "core/GameStateManager.h"

#include "core/PlayerStats.h"

void GameStateManagerHolder::Reset() {
    gameState = GameState::Running;
    motorState = MotorState::Going;
    lifeCount = SelectedMotorLifeCount() + PlayerStats.extraLifeCount;
    usedLifeCount = 0;
    isInCrossroad = false;
    isLensFlareActive = false;
}
