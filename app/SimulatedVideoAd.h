// A rewarded video on the desktop: for a few real seconds, as a video would take, a stand-in
// covers the screen (a dark panel reading "video" with the seconds left) and the sound is muted;
// then the panel closes and the host is told the video was watched, so the player sees why the
// reward arrives. Nobody can skip it, and presses on the panel reach nothing beneath. It runs on
// real time, so it plays on through a pause, and it keeps its object across scene loads.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Label;
}

class SimulatedVideoAd : public engine::Component {
  public:
    // Above every scene's own UI.
    static constexpr int kSortingOrder = 1000;

    SimulatedVideoAd(float seconds, std::function<void()> onWatched)
        : seconds_(seconds), onWatched_(std::move(onWatched)) {}

    void Awake() override;

  private:
    void BuildPanel();
    void ShowSecondsLeft(float left);
    engine::Sequence Play();

    float seconds_;
    std::function<void()> onWatched_;
    engine::Handle<engine::Label> countdown_;
};
