// The HUD entry points the ride rules and the traffic call: the end of a ride, the combo readout,
// the pop-up texts with their colours and whether the results are up. The ride scene's
// InGameHUDManager stands behind it; tests put a recording HUD in its place.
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
    virtual engine::Color TextOrangeColor() const = 0;
    virtual engine::Color TextGreenColor() const = 0;
    virtual engine::Color TextWheelieColor() const = 0;
    virtual bool IsPanelGameOverActive() const = 0;
};

// The ride scene's InGameHUDManager behind RideHud.
RideHud& SceneRideHud();
