// The cloud snapshot on the desktop's folder service, with the game's own roster and a profile
// on disk: Save (the snapshot text made from the profile and written, fsync'd and renamed into
// place), Load (read back, checked, and its summary made for the panel) and Restore (the loaded
// snapshot applied to the profile, which is saved and flushed). Each service answer comes on the
// next frame; the benchmark moves the frame count on instead of running a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "core/cloud/CloudSnapshot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SavedGamesService.h"

namespace {

constexpr const char* kName = "bench";

// A game brought to its menu on a profile kept in a fresh folder, with the folder service.
class CloudBench {
  public:
    CloudBench() : quiet_(engine::Log::SetSink([](std::string_view) {})) {
        dir_ = (std::filesystem::temp_directory_path() / "lanesplit-cloud-bench-XXXXXX").string();
        if (!mkdtemp(dir_.data())) {
            error = "mkdtemp failed";
            return;
        }
        GameSessionOptions options;
        options.dataDir = dir_;
        options.host.cloud = DesktopHostSettings::Cloud::Local;
        game_ = std::make_unique<GameSession>(options);
        game_->engine().Frame();
        for (int frame = 0; frame < 60 * 30 && game_->sceneName() != "menuScene"; ++frame) game_->StepFrame();
        if (game_->sceneName() != "menuScene") error = "the menu never came";
    }
    ~CloudBench() {
        game_.reset();
        engine::Log::SetSink(std::move(quiet_));
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The answer the service posted, delivered as on the next frame; empty when it failed.
    static engine::SavedGameEvent Answer() {
        ++engine::Time::frameCount;
        engine::SavedGameEvent answer;
        engine::SavedGames().DeliverEvents([&](const engine::SavedGameEvent& e) { answer = e; });
        return answer;
    }
    // The snapshot's size in bytes; 0 when the save failed.
    static size_t Save() {
        const std::string text = CloudSnapshot::MakeSnapshotText();
        engine::SavedGames().SaveSnapshot(kName, text,
                                          CloudSnapshot::Description(CloudSnapshot::MakeLocalSummary()));
        return Answer().kind == engine::SavedGameEvent::Kind::SaveSucceeded ? text.size() : 0;
    }
    // The snapshot's text, empty when it could not be read.
    static std::string Load() {
        engine::SavedGames().LoadSnapshot(kName);
        engine::SavedGameEvent answer = Answer();
        return answer.kind == engine::SavedGameEvent::Kind::LoadSucceeded ? std::move(answer.data)
                                                                          : std::string();
    }

    std::string error;

  private:
    std::function<void(std::string_view)> quiet_;
    std::string dir_;
    std::unique_ptr<GameSession> game_;
};

void BM_CloudSnapshot(benchmark::State& state) {
    CloudBench bench;
    if (!bench.error.empty()) return state.SkipWithError(bench.error.c_str());
    const int step = static_cast<int>(state.range(0));
    const size_t bytes = CloudBench::Save();
    if (bytes == 0) return state.SkipWithError("the first save failed");
    for (auto _ : state) {
        if (step == 0 && CloudBench::Save() == 0) return state.SkipWithError("a save failed");
        if (step == 1) {
            const std::string text = CloudBench::Load();
            if (text.empty()) return state.SkipWithError("a load failed");
            benchmark::DoNotOptimize(CloudSnapshot::MakeLoadedSummary(text));
        }
        if (step == 2 && !CloudSnapshot::Restore(CloudBench::Load()).applied())
            return state.SkipWithError("a restore failed");
    }
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
    state.SetLabel(step == 0 ? "save" : step == 1 ? "load" : "load and restore");
}
BENCHMARK(BM_CloudSnapshot)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
