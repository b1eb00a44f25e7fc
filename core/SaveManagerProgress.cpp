// The bike-stats, selected-bike and mission groups: walks over the roster and the mission table,
// each record loaded and saved by its own operation.
#include "core/GameStateManager.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/SaveManager.h"

// With no roster or mission table in the scenes there is nothing to load or save: asking for one
// must not make an empty one, whose defaults would be saved over the player's progress.
void SaveManager::LoadMotorStats() {
    MotorManager* roster = MotorManager::Find();
    if (!roster) return;
    for (auto& handle : roster->motorProperties) {
        if (MotorProperties* bike = handle.Get()) LoadMotorProperties(*bike);
    }
}

void SaveManager::SaveMotorStats() {
    if (const MotorProperties* bike = MotorManager::GetSelectedMotor()) SaveMotorProperties(*bike);
}

void SaveManager::SaveAllMotorStats() {
    const MotorManager* roster = MotorManager::Find();
    if (!roster) return;
    for (const auto& handle : roster->motorProperties) {
        if (const MotorProperties* bike = handle.Get()) SaveMotorProperties(*bike);
    }
}

void SaveManager::LoadSelectedMotorIndex() {
    const int id = SaveHelper::LoadInt(SaveConstants::lastSelectedMotorId, MotorManager::kStartingBikeId);
    GameStateManager.selectedMotorIndex = MotorManager::GetSelectionIndexByMotorId(id);
}

void SaveManager::SaveSelectedMotorIndex() {
    // An unowned bike on the stand is only being looked at: the next start keeps the last owned one.
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (bike && bike->isOwned) SaveHelper::SaveInt(SaveConstants::lastSelectedMotorId, bike->uniqueId);
}

void SaveManager::LoadMissions() {
    MissionManager* missions = MissionManager::Find();
    if (!missions) return;
    auto& worlds = missions->missionList;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const int world = static_cast<int>(w);
        if (!LoadMissionsEverSaved(world)) continue;  // keeps the table's own states
        for (size_t i = 0; i < worlds[w].size(); ++i) LoadMission(worlds[w][i], world, static_cast<int>(i));
    }
}

void SaveManager::SaveMissions() {
    const MissionManager* missions = MissionManager::Find();
    if (!missions) return;
    const auto& worlds = missions->missionList;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const int world = static_cast<int>(w);
        for (size_t i = 0; i < worlds[w].size(); ++i) SaveMission(worlds[w][i], world, static_cast<int>(i));
        SaveMissionsEverSaved(world);
    }
}
