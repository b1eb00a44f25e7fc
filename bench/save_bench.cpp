// The saved profile's start-up load and its flush, over a profile with every group written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Globals.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace {

// The bikes get ids 1 to 26, so id 0 belongs to none of them.
constexpr int kRosterSize = 26;

// A roster the size of the game's and the career table.
void MakeRosterAndCareer() {
    // The roster and its bikes are created through the engine, so an Engine has to exist before
    // this runs; both benchmarks build theirs first.
    engine::GameObject* object = engine::CreateObject("MotorManager");
    auto* roster = object->AddComponent<MotorManager>();
    for (int id = 1; id <= kRosterSize; ++id) {
        auto* bike = object->AddChild("bike")->AddComponent<MotorProperties>();
        bike->uniqueId = id;
        roster->motorProperties.emplace_back(bike);
    }
    // The result is dropped: the call is made so that the career exists before the missions are
    // saved or loaded.
    MissionManager::Instance();
}

// Fills the current store with real entries. It needs the roster, the career and the settings in
// place, so both benchmarks call it after those.
void SaveEveryProfileGroup() {
    SaveManager::SaveLanguage();
    SaveManager::SaveSelections();
    SaveManager::SaveControllerStates();
    SaveManager::SaveSettings();
    SaveManager::SaveAdStats();
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveTutorials();
    SaveManager::SaveGloves();
    SaveManager::SaveLockInfo();
    SaveManager::SaveAllMotorStats();
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveMissions();
    SaveManager::SaveStarterKitTime();
    SaveManager::SaveCashPromTime();
    SaveManager::SaveGoldPromTime();
    SaveManager::SaveBikePromTime();
}

// Times the load from a store held in memory, so no disk access enters the figure. Everything
// before the loop is untimed preparation, and each pass reads the same saved profile again over
// the values already loaded.
void BM_StartUpLoad(benchmark::State& state) {
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    engine::MemoryPrefsStore store;
    engine::SetPrefs(&store);
    MakeRosterAndCareer();
    Globals.InitializeSettings();
    SaveManager::LoadLanguage();
    SaveEveryProfileGroup();
    for (auto _ : state) {
        SaveManager::LoadLanguage();
        Globals.InitializeSettings();
        SaveManager::LoadMissions();
        SaveManager::LoadMotorStats();
    }
    // The store is a local that dies at the end of this function, so the global pointer to it is
    // cleared first.
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_StartUpLoad);

void BM_SaveAllGameData(benchmark::State& state) {
    // mkdtemp overwrites the six X characters in place, which is why the path is kept in a
    // writable string and later used as the directory's real name.
    std::string dir = (std::filesystem::temp_directory_path() / "lanesplit-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner block destroys the store and the engine before the directory under them is
        // removed.
        engine::SteppedFrameClock clock;
        engine::Engine engine(&clock);
        engine::FilePrefsStore store{std::filesystem::path(dir)};
        engine::SetPrefs(&store);
        MakeRosterAndCareer();
        Globals.InitializeSettings();
        SaveEveryProfileGroup();
        for (auto _ : state) SaveManager::SaveAllGameData();
        engine::SetPrefs(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
