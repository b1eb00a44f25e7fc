// Runs the game from the command line: in a window, or headless (stepped clock; offscreen
// rendering only when a screenshot is asked for).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameTimesLog.h"
#include "engine/platform/InputScript.h"

class GameSession;

class GameApp {
  public:
    explicit GameApp(const CommandLine& commandLine) : cl_(commandLine) {}
    // Returns the process exit code.
    int Run();

  private:
    int RunHeadless(std::vector<engine::ScriptEvent> events, bool hasScript);
    int RunWindowed(std::vector<engine::ScriptEvent> events, bool hasScript);
    // Runs one frame of the game, its wall-clock times written when --frame-times asks.
    template <class Step>
    void TimedFrame(GameSession& game, Step&& step);
    CommandLine cl_;
    std::unique_ptr<FrameTimesLog> frameTimes_;
};
