// The results presentation and its reward panels. Placeholders until they land.
#include "hud/InGameHUDManager.h"

void InGameHUDManager::HandleCoinCounting() {}
void InGameHUDManager::HandleLeveling() {}
void InGameHUDManager::HandleAfterLeveling() {}
void InGameHUDManager::OnPanelRewardOkClicked() { isPanelLevelRewardActive = false; }
void InGameHUDManager::OnMissionRewardOkClicked() { isPanelMissionRewardActive = false; }
void InGameHUDManager::OnFeatureUnlockOkClicked() { isPanelFeatureUnlockActive = false; }
void InGameHUDManager::OnFeatureUnlockViewClicked() {}
void InGameHUDManager::OnPromotionClicked() {}
