// The one owner of the ride scene's ambient light. The weather sets the base colour; the tunnel
// shade (a factor the bike's lights ramp between 0.2 and 1) scales it; the lightning flash lifts
// every channel on top of that. The scene's ambient is always
//     min(1, base x shade + flash lift)   per channel,
// so ending a flash (lift 0) returns to the shaded base and can never undo a darkening, and a
// shade ramp during a flash keeps the flash.
#pragma once
#include "core/SceneSingleton.h"
#include "engine/core/Math.h"

class RideAmbient : public SceneSingleton<RideAmbient> {
  public:
    // The weather's ambient colour for this ride.
    void SetBase(engine::Color base);
    // 1: full light; the tunnel shade lowers it.
    void SetShade(float factor);
    // Added to each channel of the shaded base (the flash's rise and fall); 0 ends the flash.
    void SetFlashLift(float lift);

    engine::Color base() const { return base_; }
    float shade() const { return shade_; }
    float flashLift() const { return lift_; }
    // What the scene is lit with now.
    engine::Color Current() const;

  private:
    void Apply() const;
    engine::Color base_{0.2f, 0.2f, 0.2f, 1};
    float shade_ = 1;
    float lift_ = 0;
};
