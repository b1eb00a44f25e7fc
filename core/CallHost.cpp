/*
 * Both overloads wrap their call in a lambda and pass it to Guarded, which runs it on the current
 * host activity.
 */
#include "core/CallHost.h"

#include "engine/platform/HostActivity.h"

namespace {
template <class F>
void Guarded(F&& call) {
    // The lookup is inside the try too, so an exception from Current() also ends here.
    try {
        if (engine::HostActivity* host = engine::HostActivity::Current()) call(*host);
    } catch (...) {
        // The host's failures are never the player's concern.
    }
}
}  // namespace

void CallHost(const std::string& method) {
    Guarded([&](engine::HostActivity& host) { host.Call(method); });
}

void CallHost(const std::string& method, const std::string& first, const std::string& second,
              const std::string& third) {
    Guarded([&](engine::HostActivity& host) { host.Call(method, first, second, third); });
}
