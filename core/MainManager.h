// The main manager of "mainScene": loads the saved profile once, keeps itself alive for the rest
// of the process, and every frame keeps the pause-proof frame time, counts the input gate down
// and runs the menu-ad timer.
#pragma once
#include "engine/core/Component.h"

class MainManager : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -100;

    MainManager() { SetExecutionOrder(kExecutionOrder); }

    // The frame time that keeps running during a pause: real time capped at 0.1 s while the game
    // is paused, the scaled frame time otherwise.
    static float SmartRealTime();

    // Real seconds between the last two frames.
    static inline float realtime = 0;
    float lastRealTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
};
