// Screen capture requests: the game asks for the current frame to be saved to a file; the
// renderer in use fulfils the request when the frame is drawn (a null renderer only logs).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    static void Request(const std::string& path);
    // The requests since the last Take (the renderer calls this after drawing).
    static std::vector<std::string> Take();
    static bool HasPending();
};

}  // namespace engine
