// The HUD's short-lived effects and first-ride help: pop-up texts, crash and lightning overlays,
// the ride tutorials. Placeholders until those land: the ride may call them at any time.
#include "hud/InGameHUDManager.h"

void InGameHUDManager::AnimateCloseCall(engine::Color, const std::string&, CloseCallLocation, bool, bool) {}
void InGameHUDManager::StartCrashEffect() {}
void InGameHUDManager::HandleCrashEffects() {}
void InGameHUDManager::AnimateThunder() {}
void InGameHUDManager::HandleTutorials() {}
void InGameHUDManager::OnTutorialHighSpeedOkClicked() { isPanelTutorialHighSpeedActive = false; }
void InGameHUDManager::OnTutorialOvertakeOkClicked() { isPanelTutorialOvertakeActive = false; }
void InGameHUDManager::HandleEventTutorials() {}
