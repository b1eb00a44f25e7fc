// --frame-times FILE: one line per frame with its wall-clock start and end and the scene it
// showed, so a benchmark outside the game can read start-up and ride-entry times. Times are
// seconds of the machine's monotonic clock (CLOCK_MONOTONIC), the clock a parent process reads
// too, so its own launch moment lines up with the game's frames:
//     launch 1234.567890
//     frame 1234.601234 1234.612345 logoScene
#pragma once
#include <cstdio>
#include <memory>
#include <string>

class FrameTimesLog {
  public:
    // Opens (truncates) the file; ok() is false when it cannot be written.
    explicit FrameTimesLog(const std::string& path);
    bool ok() const { return file_ != nullptr; }
    // The monotonic clock, in seconds.
    static double Now();
    void Launch(double at);
    void Frame(double start, double end, const std::string& scene);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};
