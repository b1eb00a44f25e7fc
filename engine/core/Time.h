// Game time. The engine writes these once a frame (see Engine::Frame); game code reads them.
// Real time comes from an injectable FrameClock so headless runs step it exactly.
#pragma once

namespace engine {

struct Time {
    static inline float deltaTime = 0;           // scaled; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0;   // real seconds since the previous frame
    static inline float fixedDeltaTime = 0.02f;  // physics step, in scaled seconds
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // a stall advances game time by at most this
    static inline double time = 0;                       // scaled seconds since start-up
    static inline double unscaledTime = 0;
    static inline double fixedTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void ResetAll();
};

// Source of real time in seconds.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    virtual double Seconds() = 0;
};

// The machine's monotonic clock.
class SteadyFrameClock : public FrameClock {
  public:
    double Seconds() override;
};

// A clock that moves only when told: headless runs and tests advance it one frame at a time.
class SteppedFrameClock : public FrameClock {
  public:
    double Seconds() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

}  // namespace engine
