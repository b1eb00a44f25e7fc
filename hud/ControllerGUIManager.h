// Which on-screen control widgets show for the current control settings (steering, throttle,
// detached brakes, inverted controls in ControllerStates): nineteen lists of scene objects, each
// one control group, switched on or off together. Used by the ride HUD and by the menu's
// control-settings preview; it knows nothing of either.
#pragma once
#include <array>
#include <vector>

#include "core/Enums.h"
#include "core/SceneSingleton.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// The nineteen control groups, in the manager's field order. Left and Right first name the side
// of the screen; ArrowLeft and ArrowRight the steering direction; ThrottleBrake a side's pedal
// container; BigBrake and BigThrottle one large pedal filling its side; Brake and Throttle the
// pair of small pedals shown together.
enum class ControllerGroup : int {
    Tilt,
    Gamepad,
    LeftHandle,
    LeftArrowLeft,
    LeftArrowRight,
    LeftThrottleBrake,
    LeftBigBrake,
    LeftBrake,
    LeftBigThrottle,
    LeftThrottle,
    RightHandle,
    RightArrowLeft,
    RightArrowRight,
    RightThrottleBrake,
    RightBigBrake,
    RightBrake,
    RightBigThrottle,
    RightThrottle,
    BottomBrake,
    Count
};
inline constexpr int kControllerGroupCount = static_cast<int>(ControllerGroup::Count);
// Which groups show; indexed by ControllerGroup.
using ControllerLayout = std::array<bool, kControllerGroupCount>;

// The layout the settings call for.
ControllerLayout ComputeControllerLayout(SteeringType steering, ThrottleType throttle, bool detachBrakes,
                                         bool invertControls);
// The same from ControllerStates.
ControllerLayout CurrentControllerLayout();

class ControllerGUIManager : public SceneSingleton<ControllerGUIManager> {
  public:
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;
    ObjectList goTiltList, goGamepadList, goLeftHandleList, goLeftArrowLeftList, goLeftArrowRightList,
        goLeftThrottleBrakeList, goLeftBigBrakeList, goLeftBrakeList, goLeftBigThrottleList,
        goLeftThrottleList, goRightHandleList, goRightArrowLeftList, goRightArrowRightList,
        goRightThrottleBrakeList, goRightBigBrakeList, goRightBrakeList, goRightBigThrottleList,
        goRightThrottleList, goBottomBrakeList;

    // The list of a group.
    ObjectList& List(ControllerGroup group);

    // Sets every list's objects active or inactive from ControllerStates.
    void AdjustControllerGUI();
};
