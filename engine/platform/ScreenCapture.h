// Screen capture requests: the game asks for the current frame to be saved to a file; the
// renderer in use fulfils the request when the frame is drawn (a null renderer only logs). A
// capture that could not be written is reported back here, for the program to tell the user.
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

    struct Failure {
        std::string path;
        std::string reason;
    };
    // Called by whoever fulfils a request and could not write the file.
    static void ReportFailure(const std::string& path, const std::string& reason);
    // The failures since the last call.
    static std::vector<Failure> TakeFailures();
};

}  // namespace engine
