#include "core/SaveManager.h"

void SaveManager::LoadLanguage() {}
void SaveManager::LoadSettings() {}
void SaveManager::LoadControllerStates() {}
void SaveManager::LoadPlayerStats() {}
void SaveManager::LoadPlayerActions() {}
void SaveManager::LoadSelectedMotorIndex() {}
void SaveManager::LoadSelections() {}
void SaveManager::LoadLockInfo() {}
void SaveManager::LoadGloves() {}
void SaveManager::LoadAdStats() {}
void SaveManager::LoadTutorials() {}
void SaveManager::LoadStarterKitTime() {}
void SaveManager::LoadCashPromTime() {}
void SaveManager::LoadGoldPromTime() {}
void SaveManager::LoadBikePromTime() {}

void SaveManager::LoadMotorProperties(MotorProperties&) {}
void SaveManager::SaveMotorProperties(const MotorProperties&) {}
void SaveManager::LoadMission(Mission&, int, int) {}
void SaveManager::SaveMission(const Mission&, int, int) {}
bool SaveManager::LoadMissionsEverSaved(int) { return false; }
void SaveManager::SaveMissionsEverSaved(int) {}
