// The end of a ride: the single entry the ride calls, the continue offer and the settlement.
// Until the end-of-ride sequence lands, an end only finishes the ride once.
#include "core/GameStateManager.h"
#include "hud/InGameHUDManager.h"

void InGameHUDManager::HandleGameOver() {
    if (!isGameOverAvailable) return;
    GameStateManager.gameState = GameState::Finished;
    if (handleGameOverCount > 0) return;
    handleGameOverCount += 1;
}

void InGameHUDManager::HandleContinue() {}
void InGameHUDManager::OnContinueYesClicked() {}
void InGameHUDManager::OnContinueNoClicked() { isPanelContinueActive = false; }
