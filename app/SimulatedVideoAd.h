// A rewarded video on the desktop: the sound is muted for a few real seconds, as a video would
// take, and then the host is told the video was watched. Nobody can skip it. It runs on real
// time, so it plays on through a pause, and it keeps its object across scene loads.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

class SimulatedVideoAd : public engine::Component {
  public:
    SimulatedVideoAd(float seconds, std::function<void()> onWatched)
        : seconds_(seconds), onWatched_(std::move(onWatched)) {}

    void Awake() override;

  private:
    engine::Sequence Play();

    float seconds_;
    std::function<void()> onWatched_;
};
