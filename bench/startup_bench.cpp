// Start-up and ride entry of the real program: each run launches the built `lanesplit` (its window
// on SDL's offscreen driver, OpenAL's null driver), plays a script that taps from the start screen
// through the menu's three Play buttons into the first career ride, and reads the frame times it
// writes (--frame-times). One benchmark iteration is one launch; Repetitions give several.
//
//   logo_s          launch (this process, just before spawning) to the end of the logo's first frame
//   startup_s       everything start-up does besides the logo's own timed fade: launch to the
//                   logo's first frame, plus the logo's last frame (the main scene's build) to the
//                   end of the menu's first frame
//   fade_s          the fade itself, the logo's frames between those two
//   play_to_ride_s  start of the frame that took the last Play tap to the end of the ride's first frame
//   play_max_ms     the longest frame on that way (the tap's frame to the ride's first, inclusive)
//   ride_max_ms     the longest frame of the ride's first two seconds
//   startup_max_ms  the longest frame from the logo's last frame to the menu's first
//
// BM_StartUpWarm launches on a profile folder one untimed launch has already used, with the
// program's files in the page cache. BM_StartUpCold makes a fresh profile folder for each launch
// (the game's first start) and, when this process may write /proc/sys/vm/drop_caches (root),
// drops the page cache first, so the binary, libraries, fonts and driver are read from disk again
// (the counter dropped_caches says whether it could). Dropping the cache slows everything else on
// the machine for a moment: the cold benchmark runs only when asked for by name.
//
// LANESPLIT_GAME=PATH in the environment launches that game binary instead of this tree's.
//
//   build/release/bench/startup_bench --benchmark_filter=Warm --benchmark_repetitions=5
//   sudo build/release/bench/startup_bench --benchmark_filter=Cold --benchmark_repetitions=3
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Times are of the menu's own clock (summed frame time); generous, so a slow cold start still
// reaches each screen before its tap.
constexpr const char* kScript =
    "6.0 tapon btnTouchToStart\n"
    "7.0 tapon btnPlay\n"
    "8.0 tapon btnPlay\n"
    "9.0 tapon btnPlay\n"
    "12.0 quit\n";

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FrameTime {
    double start = 0, end = 0;
    std::string scene;
    double ms() const { return (end - start) * 1000.0; }
};

struct Figures {
    double logo = 0, startup = 0, fade = 0, playToRide = 0;
    double playMaxMs = 0, rideMaxMs = 0, startupMaxMs = 0;
};

std::vector<FrameTime> ReadFrames(const fs::path& file) {
    std::vector<FrameTime> frames;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        FrameTime f;
        if (words >> kind && kind == "frame" && words >> f.start >> f.end) {
            words >> f.scene;
            frames.push_back(f);
        }
    }
    return frames;
}

bool IsRide(const FrameTime& f) { return f.scene.rfind("game", 0) == 0; }

double LongestMs(const std::vector<FrameTime>& frames, size_t from, size_t to) {
    double longest = 0;
    for (size_t i = from; i <= to && i < frames.size(); ++i) longest = std::max(longest, frames[i].ms());
    return longest;
}

// The figures of one launch, or an error naming the moment the frames never reached.
std::optional<Figures> Measure(const std::vector<FrameTime>& frames, double launchedAt, std::string& error) {
    auto find = [&](size_t from, auto&& is) -> std::optional<size_t> {
        for (size_t i = from; i < frames.size(); ++i)
            if (is(frames[i])) return i;
        return std::nullopt;
    };
    auto logoFirst = find(0, [](const FrameTime& f) { return f.scene == "logoScene"; });
    auto afterLogo = logoFirst ? find(*logoFirst, [](const FrameTime& f) { return f.scene != "logoScene"; })
                               : std::nullopt;
    auto menuFirst = afterLogo ? find(*afterLogo, [](const FrameTime& f) { return f.scene == "menuScene"; })
                               : std::nullopt;
    auto rideFirst = menuFirst ? find(*menuFirst, IsRide) : std::nullopt;
    if (!rideFirst) {
        error = !logoFirst ? "no logo frame" : !menuFirst ? "the menu never showed" : "the ride never showed";
        return std::nullopt;
    }
    size_t play = *rideFirst;  // the last menu frame before the ride's loading screen
    while (play > *menuFirst && frames[play].scene != "menuScene") --play;
    const size_t logoLast = *afterLogo - 1;
    Figures f;
    f.logo = frames[*logoFirst].end - launchedAt;
    f.fade = frames[logoLast].start - frames[*logoFirst].end;
    f.startup = f.logo + (frames[*menuFirst].end - frames[logoLast].start);
    f.startupMaxMs = LongestMs(frames, logoLast, *menuFirst);
    f.playToRide = frames[*rideFirst].end - frames[play].start;
    f.playMaxMs = LongestMs(frames, play, *rideFirst);
    size_t rideEnd = *rideFirst;
    while (rideEnd + 1 < frames.size() && IsRide(frames[rideEnd + 1]) &&
           frames[rideEnd + 1].end - frames[*rideFirst].start < 2.0)
        ++rideEnd;
    f.rideMaxMs = LongestMs(frames, *rideFirst, rideEnd);
    return f;
}

// Runs the game once; its stdout is dropped, its stderr kept in the folder for a failure's text.
bool Launch(const fs::path& dataDir, const fs::path& work, double& launchedAt, std::string& error) {
    // LANESPLIT_GAME=PATH launches another build instead, to compare two in one sitting.
    const char* other = std::getenv("LANESPLIT_GAME");
    const std::string game = other && *other ? other : LANESPLIT_GAME;
    const std::string dir = dataDir.string(), script = (work / "play.txt").string(),
                      times = (work / "frames.txt").string(), errors = (work / "stderr.txt").string();
    std::ofstream(script) << kScript;
    std::vector<std::string> args = {game, "--data-dir", dir, "--script", script, "--frame-times", times};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    launchedAt = Monotonic();
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot start " + game;
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(errors);
        std::string first;
        std::getline(in, first);
        error = "the game failed (status " + std::to_string(status) + "): " + first;
        return false;
    }
    return true;
}

bool DropPageCache() {
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    if (!drop) return false;
    drop << "3\n";
    drop.close();
    return !drop.fail();
}

// A temporary folder removed with its contents at the end.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "lanesplit-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

void Report(benchmark::State& state, const Figures& f) {
    state.SetIterationTime(f.startup + f.fade + f.playToRide);
    state.counters["logo_s"] = f.logo;
    state.counters["startup_s"] = f.startup;
    state.counters["fade_s"] = f.fade;
    state.counters["play_to_ride_s"] = f.playToRide;
    state.counters["play_max_ms"] = f.playMaxMs;
    state.counters["ride_max_ms"] = f.rideMaxMs;
    state.counters["startup_max_ms"] = f.startupMaxMs;
}

void RunOnce(benchmark::State& state, const fs::path& dataDir, const fs::path& work) {
    double launchedAt = 0;
    std::string error;
    if (!Launch(dataDir, work, launchedAt, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto figures = Measure(ReadFrames(work / "frames.txt"), launchedAt, error);
    if (!figures) {
        state.SkipWithError(error.c_str());
        return;
    }
    Report(state, *figures);
}

void SetGameEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

void BM_StartUpWarm(benchmark::State& state) {
    SetGameEnvironment();
    TempFolder work;
    const fs::path dataDir = work.path / "profile";
    double launchedAt = 0;
    std::string error;
    // The first launch makes the profile and fills the page cache; it is not measured.
    if (!Launch(dataDir, work.path, launchedAt, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) RunOnce(state, dataDir, work.path);
}

void BM_StartUpCold(benchmark::State& state) {
    SetGameEnvironment();
    TempFolder work;
    bool dropped = true;
    int launch = 0;
    for (auto _ : state) {
        const fs::path dataDir = work.path / ("profile" + std::to_string(++launch));
        dropped = DropPageCache() && dropped;
        RunOnce(state, dataDir, work.path);
    }
    state.counters["dropped_caches"] = dropped ? 1 : 0;
}

BENCHMARK(BM_StartUpWarm)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_StartUpCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

// The cold run drops the machine's page cache: it runs only when named in --benchmark_filter.
int main(int argc, char** argv) {
    bool filtered = false;
    for (int i = 1; i < argc; ++i)
        filtered = filtered || std::string(argv[i]).rfind("--benchmark_filter", 0) == 0;
    std::vector<char*> args(argv, argv + argc);
    std::string warmOnly = "--benchmark_filter=Warm";
    if (!filtered) args.push_back(warmOnly.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
