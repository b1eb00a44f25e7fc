// Runs the game from the command line: headless (stepped clock, optional script) or in a window.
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
