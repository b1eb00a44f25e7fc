// Whether the machine can reach the internet, as the platform reports it. The game only asks;
// nothing here opens a connection. Main thread only.
#pragma once

namespace engine {

class NetworkReachability {
  public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() const = 0;

    // The installed answer, or nullptr when there is none.
    static NetworkReachability* Current();
    // Installs it (nullptr: none); the caller keeps it alive while installed.
    static void SetCurrent(NetworkReachability* network);
    // The installed answer; with none installed the network counts as not reachable.
    static bool IsInternetReachable();
};

}  // namespace engine
