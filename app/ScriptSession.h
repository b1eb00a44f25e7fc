// Plays an input script into a running game: each event goes into the same input layer the
// window feeds, at its time stamp (summed frame time). Probes print the game state; a failed
// expectation ends the run with a message naming the script line.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StateProbe.h"
#include "engine/core/Math.h"
#include "engine/platform/InputScript.h"

class GameSession;

class ScriptSession {
public:
    ScriptSession(GameSession& game, std::vector<engine::ScriptEvent> events);

    // Feeds the events that are due; call it from the frame's input step.
    void FeedDueEvents();
    bool finished() const { return finished_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // Where probes go (stdout by default).
    std::function<void(const ProbeLines&)> onProbe;
    // Canvas design pixels (origin top-left) to screen pixels (origin bottom-left).
    std::function<engine::Vec2(engine::Vec2)> canvasToScreen;
    // Screen centre of the active widget on the named object, if there is one.
    std::function<std::optional<engine::Vec2>(const std::string&)> widgetCenter;

private:
    void Run(const engine::ScriptEvent& e);
    void Fail(const engine::ScriptEvent& e, const std::string& why);
    std::optional<std::string> ProbeValue(const std::string& field);

    GameSession& game_;
    std::vector<engine::ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<int> releaseNextFrame_;  // fingers of taps, lifted one frame after the press
    engine::Vec2 lastPointer_{0, 0};
    bool finished_ = false;
    std::string failure_;
};
