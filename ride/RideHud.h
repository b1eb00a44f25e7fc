// The HUD as the ride sees it: the end of a ride, the combo readout, the pop-up texts with their
// colours, the crash overlays, the lightning flash, the keyboard horn and whether the results are
// up. The ride builds before the HUD, so it never names InGameHUDManager: the HUD implements this
// seam, and the ride finds whatever stands behind it in the loaded scenes (tests put a recording
// HUD there, or hand one to GameManager and TrafficManager).
#pragma once
#include <string>

#include "core/Enums.h"
#include "engine/core/Math.h"

class RideHud {
  public:
    virtual ~RideHud() = default;
    // Ends the ride; may be called on several consecutive steps and acts once per end.
    virtual void HandleGameOver() = 0;
    virtual void SetComboText(const std::string& text) = 0;
    virtual void AnimateCloseCall(engine::Color color, const std::string& text, CloseCallLocation where,
                                  bool startAtBottom, bool hasSecondsText) = 0;
    // The blood and broken-glass overlays of a crash.
    virtual void StartCrashEffect() = 0;
    // The white flash of a lightning strike.
    virtual void AnimateThunder() = 0;
    // The horn key, pressed and let go.
    virtual void OnHornPressed() = 0;
    virtual void OnHornReleased() = 0;
    virtual engine::Color TextOrangeColor() const = 0;
    virtual engine::Color TextGreenColor() const = 0;
    virtual engine::Color TextWheelieColor() const = 0;
    // The results panel is up (a bike that finished upright rides on behind it).
    virtual bool IsPanelGameOverActive() const = 0;
};

// The HUD of the loaded scenes: the first active component that implements RideHud, or, in a
// scene with no HUD, one that does nothing and reports no panel. Finding it never creates one.
RideHud& SceneRideHud();
