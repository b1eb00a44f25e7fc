// The bike-stats and mission groups: walks over the roster and the mission table, each record
// loaded and saved by its own operation.
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"

void SaveManager::LoadMotorStats() {
    for (auto& handle : MotorManager::Instance()->motorProperties) {
        if (MotorProperties* bike = handle.Get()) LoadMotorProperties(*bike);
    }
}

void SaveManager::SaveMotorStats() {
    if (const MotorProperties* bike = MotorManager::GetSelectedMotor()) SaveMotorProperties(*bike);
}

void SaveManager::LoadMissions() {
    auto& worlds = MissionManager::Instance()->missionList;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const int world = static_cast<int>(w);
        if (!LoadMissionsEverSaved(world)) continue;  // keeps the table's own states
        for (size_t i = 0; i < worlds[w].size(); ++i) LoadMission(worlds[w][i], world, static_cast<int>(i));
    }
}

void SaveManager::SaveMissions() {
    const auto& worlds = MissionManager::Instance()->missionList;
    for (size_t w = 0; w < worlds.size(); ++w) {
        const int world = static_cast<int>(w);
        for (size_t i = 0; i < worlds[w].size(); ++i) SaveMission(worlds[w][i], world, static_cast<int>(i));
        SaveMissionsEverSaved(world);
    }
}
