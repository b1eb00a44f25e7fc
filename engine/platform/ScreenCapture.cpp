#include "engine/platform/ScreenCapture.h"

namespace engine {
namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> pending;
    return pending;
}
}  // namespace

void ScreenCapture::Request(const std::string& path) { Pending().push_back(path); }

std::vector<std::string> ScreenCapture::Take() {
    std::vector<std::string> out;
    out.swap(Pending());
    return out;
}

bool ScreenCapture::HasPending() { return !Pending().empty(); }

}  // namespace engine
