// A burst of sparkles on the UI: each time its object is switched on, its child sprites fly out
// from the centre, spin, shrink and fade over `lifetime` seconds of pause-proof time, then stay
// hidden until the next switch-on. The results' shakes put it at a headline and replay it.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

class SparkleBurst : public engine::Component {
  public:
    float lifetime = 1.1f;  // seconds
    float reach = 150;      // how far the fastest sparkle flies, in canvas units

    void OnEnable() override;
    void Update() override;

    // Seconds since the burst started; a burst at or past its lifetime is over.
    float age() const { return age_; }
    bool IsPlaying() const { return age_ < lifetime; }

  private:
    void Place();

    std::vector<engine::Handle<engine::Sprite>> sparks_;
    float age_ = 0;
};
