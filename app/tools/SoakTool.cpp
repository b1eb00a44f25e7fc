// soak-tool [--seconds S] [--ride MODE,ROAD,LOCATION,TIME] [--seed N] [--data-dir DIR]: rides
// Endless rides back to back on a stepped clock for S seconds of game time (default 3600), as
// app/SoakRider.h describes, on the soak's profile (app/SoakProfile.h) in DIR or, by default, in
// a fresh temporary folder removed afterwards, printing one line per ride and per menu visit with its
// figures. It then compares the first ride with the last (the same set-up), and the first menu visit with
// the last: the same live objects, components, registered components, sounds, meshes, textures, UI pictures
// and traffic pool, no more running sequences, tweens or kept sequence frames than a moment's spread, and no
// heap growth beyond a small slack. Exit 0 when every check holds, 1 with a line per failed check, 2
// for a bad argument. Run it in the sanitizer build with LeakSanitizer on (tools/soak does) so a leak fails
// the run at exit too.
#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameSession.h"
#include "app/SoakProfile.h"
#include "app/SoakRider.h"
#include "app/StopSignals.h"
#include "core/GameEnum.h"
#include "engine/core/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/ui/Localization.h"

namespace {
constexpr const char* kUsage =
    "usage: soak-tool [--seconds S] [--ride MODE,ROAD,LOCATION,TIME] [--seed N] [--data-dir DIR]\n";

// What the last ride may hold beyond the first: counts that move with the moment of the ride
// (a pop-up's tween, a thunder flash's sequence), and the heap's spread between two moments.
constexpr long kMomentSlack = 8;
// 4 MiB, or 4194304 bytes. Compare fails only growth above this, so exactly 4 MiB still passes.
constexpr double kHeapSlackBytes = 4.0 * 1024 * 1024;

// Drops the fraction and lets the hours run on without wrapping into days: 3725.9 seconds gives
// 1:02:05.
std::string Clock(double seconds) {
    const int s = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Joins the names in the order the --ride argument takes them, so a printed ride reads like the
// option.
std::string SetupText(const DevRide& r) {
    return std::string(EnumName(r.mode)) + "," + std::string(EnumName(r.road)) + "," +
           std::string(EnumName(r.location)) + "," + std::string(EnumName(r.time));
}

std::string SampleText(const SoakSample& s) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "objects %ld components %ld registered %zu sequences %zu tweens %zu kept-frames %zu "
                  "sounds %zu streams %zu meshes %ld textures %ld pictures %ld traffic %ld/%ld heap %.2f MB "
                  "resident %.1f MB",
                  s.census.gameObjects, s.census.components, s.census.registeredComponents,
                  s.census.sequences, s.census.tweens, s.census.freeSequenceFrames, s.audioSources,
                  s.audioStreams, s.meshes, s.textures, s.pictures, s.trafficActive, s.trafficPool,
                  Megabytes(s.memory.heapBytes), Megabytes(s.memory.residentBytes));
    return text;
}

void PrintRide(const SoakRide& ride) {
    std::printf("ride %3d %-16s %-28s %s-%s crashes %d continues %d %-11s %s\n", ride.number,
                ride.scene.c_str(), SetupText(ride.setup).c_str(), Clock(ride.startedAt).c_str(),
                Clock(ride.endedAt).c_str(), ride.crashes, ride.continues, ride.ending.c_str(),
                ride.sample ? SampleText(*ride.sample).c_str() : "(no figures)");
    std::fflush(stdout);
}

void PrintVisit(const SoakVisit& visit) {
    std::printf("menu visit %3d after ride %3d %s-%s upgrade %-9s for %ld, paint for %ld  %s\n", visit.number,
                visit.afterRide, Clock(visit.startedAt).c_str(), Clock(visit.endedAt).c_str(),
                visit.upgrade.c_str(), visit.upgradePrice, visit.paintPrice,
                SampleText(visit.sample).c_str());
    std::fflush(stdout);
}

// Each failed check is one line, naming what was compared ("ride", "menu visit"); none means
// the soak holds.
std::vector<std::string> Compare(const char* what, const SoakSample& first, const SoakSample& last) {
    std::vector<std::string> failures;
    const std::string where = std::string(" in the first ") + what + ", ";
    auto same = [&](const char* count, long a, long b) {
        if (a != b)
            failures.push_back(std::string(count) + ": " + std::to_string(a) + where + std::to_string(b) +
                               " in the last");
    };
    auto within = [&](const char* count, long a, long b) {
        if (b > a + kMomentSlack)
            failures.push_back(std::string(count) + " grew from " + std::to_string(a) + " to " +
                               std::to_string(b) + " (first and last " + what + ")");
    };
    same("live objects", first.census.gameObjects, last.census.gameObjects);
    same("live components", first.census.components, last.census.components);
    same("registered components", static_cast<long>(first.census.registeredComponents),
         static_cast<long>(last.census.registeredComponents));
    same("sound sources", static_cast<long>(first.audioSources), static_cast<long>(last.audioSources));
    same("sound streams", static_cast<long>(first.audioStreams), static_cast<long>(last.audioStreams));
    same("live meshes", first.meshes, last.meshes);
    same("live textures", first.textures, last.textures);
    same("live pictures", first.pictures, last.pictures);
    same("traffic pool", first.trafficPool, last.trafficPool);
    within("running sequences", static_cast<long>(first.census.sequences),
           static_cast<long>(last.census.sequences));
    within("running tweens", static_cast<long>(first.census.tweens), static_cast<long>(last.census.tweens));
    within("kept sequence frames", static_cast<long>(first.census.freeSequenceFrames),
           static_cast<long>(last.census.freeSequenceFrames));
    const double grown =
        static_cast<double>(last.memory.heapBytes) - static_cast<double>(first.memory.heapBytes);
    if (grown > kHeapSlackBytes) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the heap grew by %.1f MB (from %.1f MB to %.1f MB, first and last %s)",
                      grown / (1024.0 * 1024.0), Megabytes(first.memory.heapBytes),
                      Megabytes(last.memory.heapBytes), what);
        failures.push_back(text);
    }
    return failures;
}

// A folder under the system's temporary folder, removed with its contents at the end.
struct TempFolder {
    // Stays empty when the folder could not be made; main checks this before using it, and the
    // destructor then removes nothing.
    std::string path;
    TempFolder() {
        // mkdtemp replaces the six X characters in place with a unique suffix, so it needs a
        // writable string ending in them, and pattern holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "lanesplit-soak-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        // The error_code form reports a failed removal here instead of throwing out of the
        // destructor; the result is deliberately ignored.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    // A copy would own the same path, and the first of the two to go would remove the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// The whole text must be a number above zero: "10s" fails because parsing stops at the s. out can
// be overwritten even when the answer is false, as "-5" shows, so callers must not use it then.
bool ParseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}
}  // namespace

int main(int argc, char** argv) {
    GameSessionOptions options;
    options.steppedClock = true;
    options.ride = DevRide{GameMode::Endless, DifficultyMode::TwoWay, Location::Highway, TimeOfDay::Noon};
    double seconds = 3600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::string error;
        if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--seconds" && hasValue) {
            if (!ParseNumber(argv[++i], seconds)) {
                std::fprintf(stderr, "soak-tool: --seconds takes a positive number, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--seed" && hasValue) {
            double seed = 0;
            if (!ParseNumber(argv[++i], seed) || seed != static_cast<double>(static_cast<uint64_t>(seed))) {
                std::fprintf(stderr, "soak-tool: --seed takes a whole number above 0, not '%s'\n", argv[i]);
                return 2;
            }
            options.seed = static_cast<uint64_t>(seed);
        } else if (arg == "--ride" && hasValue) {
            auto ride = DevRide::Parse(argv[++i], error);
            if (!ride) {
                std::fprintf(stderr, "soak-tool: %s\n", error.c_str());
                return 2;
            }
            if (ride->mode != GameMode::Endless) {
                std::fprintf(stderr, "soak-tool: the soak rides Endless rides, which a crash ends\n");
                return 2;
            }
            options.ride = ride;
        } else {
            std::fprintf(stderr, "soak-tool: unknown or incomplete argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    std::string error;
    std::optional<TempFolder> temporary;
    if (options.dataDir.empty()) {
        temporary.emplace();
        if (temporary->path.empty()) {
            std::fprintf(stderr, "soak-tool: cannot make a temporary folder for the profile\n");
            return 1;
        }
        options.dataDir = temporary->path;
    }
    if (!engine::PrepareDataDir(options.dataDir, error) || !PrepareSoakProfile(options.dataDir, error)) {
        std::fprintf(stderr, "soak-tool: %s\n", error.c_str());
        return 1;
    }
    if (!engine::Localization::Load(error)) {
        std::fprintf(stderr, "soak-tool: %s\n", error.c_str());
        return 1;
    }
    StopSignals::Install();

    std::vector<std::string> failures;
    std::vector<SoakRide> rides;
    std::vector<SoakVisit> visits;
    const auto wallStart = std::chrono::steady_clock::now();
    double sessionSeconds = 0;
    {
        GameSession game(options);
        SoakRider rider(game, *options.ride, seconds);
        rider.onRideEnded = PrintRide;
        rider.onVisitEnded = PrintVisit;
        game.beforeInput = [&] { rider.OnFrame(); };
        game.engine().Frame();
        while (!rider.finished() && !StopSignals::Received()) game.StepFrame();
        sessionSeconds = engine::Time::unscaledTime;
        rides = rider.rides();
        visits = rider.visits();
        if (!rider.failure().empty()) {
            failures.push_back(rider.failure());
            std::fprintf(stderr, "soak-tool: the game's state when it failed:\n");
            for (const auto& [name, value] : rider.failureState())
                std::fprintf(stderr, "  %s = %s\n", name.c_str(), value.c_str());
        }
        if (StopSignals::Received()) failures.push_back("stopped by a signal");
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    double ridden = 0;
    for (const SoakRide& ride : rides)
        ridden += (ride.endedAt > 0 ? ride.endedAt : sessionSeconds) - ride.startedAt;
    const SoakRide* firstSampled = nullptr;
    const SoakRide* lastSampled = nullptr;
    for (const SoakRide& ride : rides)
        if (ride.sample) (firstSampled ? lastSampled : firstSampled) = &ride;
    if (failures.empty()) {
        if (!firstSampled || !lastSampled)
            failures.push_back("fewer than two rides had their figures taken");
        else
            for (std::string& f : Compare("ride", *firstSampled->sample, *lastSampled->sample))
                failures.push_back(std::move(f));
        // The menu's screens once the garage, the settings and the daily bonus have been and gone.
        if (visits.size() < 2 || visits.back().endedAt == 0)
            failures.push_back("fewer than two menu visits were made");
        else
            for (std::string& f : Compare("menu visit", visits.front().sample, visits.back().sample))
                failures.push_back(std::move(f));
    }
    std::printf(
        "soak: %zu rides and %zu menu visits, %s of game time (%s in the ride scenes), %.0f s of wall time\n",
        rides.size(), visits.size(), Clock(sessionSeconds).c_str(), Clock(ridden).c_str(), wall);
    if (firstSampled && lastSampled) {
        std::printf("soak: first ride %d: %s\n", firstSampled->number,
                    SampleText(*firstSampled->sample).c_str());
        std::printf("soak: last ride %d:  %s\n", lastSampled->number,
                    SampleText(*lastSampled->sample).c_str());
        if (visits.size() >= 2 && visits.back().endedAt > 0) {
            std::printf("soak: first menu visit: %s\n", SampleText(visits.front().sample).c_str());
            std::printf("soak: last menu visit:  %s\n", SampleText(visits.back().sample).c_str());
        }
        std::printf("soak: peak resident %.1f MB\n", Megabytes(engine::ReadMemoryUse().peakResidentBytes));
    }
    for (const std::string& f : failures) std::fprintf(stderr, "soak-tool: FAILED: %s\n", f.c_str());
    if (failures.empty())
        std::printf("soak: no growth between the first and the last ride, nor menu visit\n");
    return failures.empty() ? 0 : 1;
}
