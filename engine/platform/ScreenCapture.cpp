/*
 * Keeps two process-wide lists, requested paths and failed captures, which are appended to by one
 * side and emptied by the other.
 */
#include "engine/platform/ScreenCapture.h"

namespace engine {
namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> pending;
    return pending;
}
std::vector<ScreenCapture::Failure>& Failures() {
    static std::vector<ScreenCapture::Failure> failures;
    return failures;
}
}  // namespace

void ScreenCapture::Request(const std::string& path) { Pending().push_back(path); }

std::vector<std::string> ScreenCapture::Take() {
    std::vector<std::string> out;
    // Swapping with an empty vector empties the shared list without copying strings, so each
    // request is handed out once, in order.
    out.swap(Pending());
    return out;
}

bool ScreenCapture::HasPending() { return !Pending().empty(); }

void ScreenCapture::ReportFailure(const std::string& path, const std::string& reason) {
    Failures().push_back({path, reason});
}

std::vector<ScreenCapture::Failure> ScreenCapture::TakeFailures() {
    std::vector<Failure> out;
    out.swap(Failures());
    return out;
}

}  // namespace engine
