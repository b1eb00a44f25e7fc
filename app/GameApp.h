// Runs the game: makes the engine, registers the scenes, loads the first one and drives frames
// until the game quits or the asked time is up.
#pragma once
#include "app/CommandLine.h"

class GameApp {
public:
    explicit GameApp(const CommandLine& commandLine) : cl_(commandLine) {}
    // Returns the process exit code.
    int Run();

private:
    int RunHeadless();
    CommandLine cl_;
};
