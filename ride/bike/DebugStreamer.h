// A developer read-out over the ride: the bike's top speed, rev ceiling, engine speed and gear,
// drawn as text in the lower half of the screen. Finds the bike (tag "Motor") when first needed.
// Hidden until switched on: F3 in a ride toggles it, and it stays as left for the rest of the run.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MotorMover;

class DebugStreamer : public engine::Component {
  public:
    engine::Handle<MotorMover> motor;
    // The four lines, each cut to 30 characters; empty without a bike.
    static constexpr size_t kMaxLineLength = 30;
    void Lines(std::string (&lines)[4]);
    void Update() override;
    void OnGUI() override;

    // Whether the read-out shows, for the whole run (the desktop host's debug=on sets it).
    static inline bool shown = false;
};
