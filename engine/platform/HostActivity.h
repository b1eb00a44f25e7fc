// The activity that hosts the game on the device. The game asks it to run a method by name, with
// no arguments or with three strings; the host answers, when it answers at all, by calling a
// method by name on a named scene object (CallBack), which arrives on the main loop.
//
// A host may throw from Invoke (no such method, an error inside it); callers decide what a failure
// means. Everything here runs on the main thread.
#pragma once
#include <string>
#include <vector>

namespace engine {

class HostActivity {
  public:
    virtual ~HostActivity() = default;

    // Runs the host method with no arguments, or with three strings.
    void Call(const std::string& method) { Invoke(method, {}); }
    void Call(const std::string& method, const std::string& first, const std::string& second,
              const std::string& third) {
        Invoke(method, {first, second, third});
    }
    // What a host implements: the method by name with its arguments.
    virtual void Invoke(const std::string& method, const std::vector<std::string>& arguments) = 0;

    // The current activity, or nullptr when the game runs without one.
    static HostActivity* Current();
    // Installs the current activity (nullptr: none); the caller keeps it alive while installed.
    static void SetCurrent(HostActivity* host);

  protected:
    // The way back: queues method(value) for the first active scene object named objectName,
    // delivered at the start of the next frame. Dropped when no engine is running.
    static void CallBack(const std::string& objectName, const std::string& method, const std::string& value);
};

}  // namespace engine
