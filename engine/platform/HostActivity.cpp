/*
 * Holds the installed host for the game to reach, and passes the host's answers to the running
 * engine as messages; an answer that finds no engine is logged and dropped.
 */
#include "engine/platform/HostActivity.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Not owned: SetCurrent replaces the pointer without deleting the old host.
HostActivity* g_current = nullptr;
}

HostActivity* HostActivity::Current() { return g_current; }

void HostActivity::SetCurrent(HostActivity* host) { g_current = host; }

void HostActivity::CallBack(const std::string& objectName, const std::string& method,
                            const std::string& value) {
    if (!Engine::HasCurrent()) {
        Log::Write("host: no engine for " + objectName + "." + method);
        return;
    }
    Engine::Current().SendMessage(objectName, method, value);
}

}  // namespace engine
