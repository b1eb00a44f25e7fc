// Keeps a long Relax ride's numbers small. A float's step grows with its size (3 cm at 500 km),
// so once the bike is more than kShiftAfter metres down the road the whole world moves back by a
// whole number of road parts, at the start of a physics step before anything reads a position:
// the bike, the road parts, the tunnel and the train, the traffic, and the particles left in the
// world. Everything keeps its place relative to the bike, so nothing on screen moves; the ride's
// distance carries the shift (GameManager::worldShiftZ). Never while the bike is crashed (its
// thrown head flies under physics) and never in the other modes, whose rides end on their own.
#pragma once
#include "engine/core/Component.h"

class WorldShifter : public engine::Component {
  public:
    static constexpr float kShiftAfter = 10000;   // metres
    static constexpr int kExecutionOrder = -200;  // before the ride rules read the bike
    WorldShifter() { SetExecutionOrder(kExecutionOrder); }

    void FixedUpdate() override;

    // Moves the world back along the road by `metres` (forward when negative), now.
    static void ShiftWorld(float metres);
};
