// The start-up load of the saved profile, in the order the groups depend on each other.
#include "core/Globals.h"
#include "core/SaveManager.h"
#include "engine/core/Application.h"

void GlobalsHolder::InitializeSettings() {
    // Glove 0 starts owned and the rest locked: a gloveCount of 10 gives one true and nine false.
    // assign discards earlier contents, so a repeated call does not lengthen the list. This runs
    // before the loads, so the list has its full size when LoadGloves is called.
    gloveOwningList.assign(1, true);
    for (int i = 1; i < gloveCount; ++i) gloveOwningList.push_back(false);
    engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
    SaveManager::LoadSettings();
    SaveManager::LoadControllerStates();
    SaveManager::LoadPlayerStats();
    SaveManager::LoadPlayerActions();
    SaveManager::LoadSelectedMotorIndex();
    SaveManager::LoadSelections();
    SaveManager::LoadLockInfo();
    SaveManager::LoadGloves();
    SaveManager::LoadAdStats();
    SaveManager::LoadTutorials();
    SaveManager::LoadStarterKitTime();
    SaveManager::LoadCashPromTime();
    SaveManager::LoadGoldPromTime();
    SaveManager::LoadBikePromTime();
    ApplyImmersiveMode();
}
