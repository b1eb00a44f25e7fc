// Runs the game from the command line: in a window, or headless (stepped clock; offscreen
// rendering only when a screenshot is asked for).
#pragma once
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "engine/platform/InputScript.h"

class GameApp {
  public:
    explicit GameApp(const CommandLine& commandLine) : cl_(commandLine) {}
    // Returns the process exit code.
    int Run();

  private:
    int RunHeadless(std::vector<engine::ScriptEvent> events, bool hasScript);
    int RunWindowed(std::vector<engine::ScriptEvent> events, bool hasScript);
    CommandLine cl_;
};
