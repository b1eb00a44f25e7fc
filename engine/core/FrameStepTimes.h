// Where a frame's time goes, step by step (see the frame order in Engine.h): wall seconds added
// up over every frame run while an Engine's stepTimes points here. Benchmarks and profiling
// runs set it; with no pointer set the engine reads no clock for it.
#pragma once
#include <chrono>

namespace engine {

struct FrameStepTimes {
    long frames = 0;
    // Seconds spent in each step; Start calls count in the step they come before.
    double input = 0;       // the input hook and the messages
    double fixedSteps = 0;  // FixedUpdate and the physics hook, every fixed step of the frame
    double ui = 0;          // the UI system's step (layout, touches, clicks)
    double update = 0;
    double sequences = 0;
    double tweens = 0;
    double lateUpdate = 0;
    double render = 0;  // the render hook (the app's sound, OnGUI and drawing)
    double flush = 0;   // destruction, the background load and a scene switch

    double Total() const {
        return input + fixedSteps + ui + update + sequences + tweens + lateUpdate + render + flush;
    }
};

// Adds the seconds since the last lap to a field, one lap per step; does nothing without times.
class FrameStepStopwatch {
  public:
    explicit FrameStepStopwatch(FrameStepTimes* times) : times_(times) {
        if (times_) last_ = std::chrono::steady_clock::now();
    }
    void Lap(double FrameStepTimes::*step) {
        if (!times_) return;
        const auto now = std::chrono::steady_clock::now();
        times_->*step += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

  private:
    FrameStepTimes* times_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
