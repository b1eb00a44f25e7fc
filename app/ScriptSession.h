// Plays an input script into a running game: each event goes into the same input layer the
// window feeds, at its time stamp (summed frame time). Probes print the game state; a failed
// expectation ends the run with a message naming the script line.
//
// Fingers: taps and `tapon` use finger 0 and lift it on the next frame; `hold` puts a finger of
// its own on each held object (10, 11, ...) until `let`, so pedals can be held together; `choose`
// taps the pop-up list open and, once it shows, taps the item (a few frames in all).
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/StateProbe.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"

class GameSession;
namespace engine {
class GameObject;
class PopupList;
}  // namespace engine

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
    // Screen centre of the active widget on the object, if it has one.
    std::function<std::optional<engine::Vec2>(engine::GameObject&)> widgetCenter;

  private:
    void Run(const engine::ScriptEvent& e);
    void RunExpectation(const engine::ScriptEvent& e);
    void RunChoose(const engine::ScriptEvent& e);
    void ContinueChoose();
    void Fail(const engine::ScriptEvent& e, const std::string& why);
    std::optional<std::string> ProbeValue(const std::string& field);
    std::optional<engine::Vec2> CenterOf(const std::string& objectName);
    void TapAt(engine::Vec2 screen);
    // A press, drag or release of the script's finger, or of the second mouse button.
    void FeedPointer(const engine::ScriptEvent& e, engine::TouchPhase phase);

    GameSession& game_;
    std::vector<engine::ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<int> releaseNextFrame_;  // fingers of taps, lifted one frame after the press
    engine::Vec2 lastPointer_{0, 0};
    struct HeldFinger {
        int finger;
        engine::Vec2 at;
    };
    std::map<std::string, HeldFinger> held_;  // by object name
    int nextHoldFinger_ = 10;
    struct PendingChoice {
        engine::ScriptEvent event;
        engine::Handle<engine::PopupList> list;
        int framesWaited = 0;
    };
    std::optional<PendingChoice> choosing_;
    bool finished_ = false;
    std::string failure_;
};
