// The game's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopHostSettings.h"
#include "app/DevRide.h"
#include "engine/core/CalendarTime.h"

struct CommandLine {
    bool headless = false;
    std::optional<double> seconds;         // stop after this much game time
    std::string dataDir;                   // empty: the user's data folder
    std::optional<double> screenshotTime;  // with screenshotFile: capture the frame then, and exit
    std::string screenshotFile;
    std::string script;  // input script to play (see engine/platform/InputScript.h)
    uint64_t seed = 1;
    std::optional<DevRide> ride;                    // developer entry: start this ride once the menu is up
    std::optional<engine::CalendarTime> startTime;  // developer: a headless run's local start time
    std::string frameTimesFile;  // developer: write each frame's wall-clock times here (app/FrameTimesLog.h)
    DesktopHostSettings host;
    bool help = false;
    std::string error;  // set when the arguments could not be read

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
