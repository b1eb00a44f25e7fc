// A headless engine on a stepped clock: each Step() advances real time by one frame and runs it.
#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace testing_support {

class EngineFixture {
  public:
    explicit EngineFixture(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {
        engine_ = std::make_unique<engine::Engine>(&clock_);
    }
    engine::Engine& engine() { return *engine_; }
    engine::SteppedFrameClock& clock() { return clock_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(frame_);
            engine_->Frame();
        }
    }
    // Runs frames until the given game seconds (scaled) have passed.
    void RunSeconds(double seconds) {
        const double until = engine::Time::unscaledTime + seconds;
        while (engine::Time::unscaledTime + 1e-9 < until) Step();
    }
    void SetFrameSeconds(double s) { frame_ = s; }

  private:
    engine::SteppedFrameClock clock_;
    double frame_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
