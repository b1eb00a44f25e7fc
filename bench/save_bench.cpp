// The saved profile's start-up load and its flush, over a profile with every group written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Globals.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace {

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
    SaveManager::SaveStarterKitTime();
    SaveManager::SaveCashPromTime();
    SaveManager::SaveGoldPromTime();
    SaveManager::SaveBikePromTime();
}

void BM_StartUpLoad(benchmark::State& state) {
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    engine::MemoryPrefsStore store;
    engine::SetPrefs(&store);
    Globals.InitializeSettings();
    SaveManager::LoadLanguage();
    SaveEveryProfileGroup();
    for (auto _ : state) {
        SaveManager::LoadLanguage();
        Globals.InitializeSettings();
    }
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_StartUpLoad);

void BM_SaveAllGameData(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "lanesplit-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        engine::SteppedFrameClock clock;
        engine::Engine engine(&clock);
        engine::FilePrefsStore store{std::filesystem::path(dir)};
        engine::SetPrefs(&store);
        Globals.InitializeSettings();
        SaveEveryProfileGroup();
        for (auto _ : state) SaveManager::SaveAllGameData();
        engine::SetPrefs(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
