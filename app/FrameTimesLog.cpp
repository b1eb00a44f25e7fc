#include "app/FrameTimesLog.h"

#include <time.h>

FrameTimesLog::FrameTimesLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

double FrameTimesLog::Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameTimesLog::Launch(double at) {
    if (file_) std::fprintf(file_.get(), "launch %.6f\n", at);
}

void FrameTimesLog::Frame(double start, double end, const std::string& scene) {
    // Written as they come (the file's own buffer): a run cut short keeps the frames up to then.
    if (file_) std::fprintf(file_.get(), "frame %.6f %.6f %s\n", start, end, scene.c_str());
}
