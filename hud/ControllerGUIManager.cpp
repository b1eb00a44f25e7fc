/*
 * Turns four control settings into one on/off flag per control group and applies the flags to
 * scene objects. ComputeControllerLayout depends on its arguments alone, CurrentControllerLayout
 * feeds it from ControllerStates, and AdjustControllerGUI matches each flag with its objects
 * through List. Nothing here watches the settings, so AdjustControllerGUI has to be called again
 * after they change.
 */
#include "hud/ControllerGUIManager.h"

#include "core/ControllerStates.h"
#include "engine/core/GameObject.h"

ControllerLayout ComputeControllerLayout(SteeringType s, ThrottleType t, bool d, bool i) {
    using G = ControllerGroup;
    const bool tilt = s == SteeringType::Tilt;
    const bool buttons = s == SteeringType::Buttons;
    const bool handlebar = s == SteeringType::Handlebar;
    const bool gamepad = s == SteeringType::Gamepad;
    const bool autoThrottle = t == ThrottleType::Auto;
    const bool manual = t == ThrottleType::Manual;
    // Buttons steering with an automatic throttle has its own compact layout.
    const bool ba = buttons && autoThrottle;
    // Which sides carry pedals: the inverted side, or both when tilting with detached brakes.
    const bool leftPedals = !gamepad && (i || (tilt && d));
    // Tilting with attached brakes and no inversion gives pedals on the right alone; detaching the
    // brakes adds the left side.
    const bool rightPedals = !gamepad && (!i || (tilt && d));

    ControllerLayout on{};
    // In the compact layout LeftArrowLeft, RightArrowRight and BottomBrake are on and the other
    // sixteen groups are off, whether or not the controls are inverted.
    auto set = [&](G g, bool value) { on[static_cast<int>(g)] = value; };
    set(G::Tilt, !ba && tilt);
    set(G::Gamepad, !ba && gamepad);
    set(G::LeftHandle, !ba && handlebar && !i);
    set(G::LeftArrowLeft, ba || (buttons && !i));
    set(G::LeftArrowRight, !ba && buttons && !i);
    set(G::LeftThrottleBrake, !ba && leftPedals);
    // A side gets one big brake when the throttle is automatic, as no throttle pedal is needed
    // beside it, or when detached tilt controls give that side to the brake. Tilt, manual and
    // detached without inversion puts the big brake left and the big throttle right; inversion
    // swaps them.
    const bool lbb = !ba && leftPedals && (autoThrottle || (tilt && d && !i));
    // This cannot be true together with lbb, which needs an automatic throttle or no inversion.
    // The small pair below appears when neither big pedal does.
    const bool lbt = !ba && leftPedals && manual && tilt && d && i;
    set(G::LeftBigBrake, lbb);
    set(G::LeftBigThrottle, lbt);
    set(G::LeftBrake, !ba && leftPedals && !lbb && !lbt && manual);
    set(G::LeftThrottle, !ba && leftPedals && !lbb && !lbt && manual);
    set(G::RightHandle, !ba && handlebar && i);
    set(G::RightArrowLeft, !ba && buttons && i);
    set(G::RightArrowRight, ba || (buttons && i));
    set(G::RightThrottleBrake, !ba && rightPedals);
    // The mirror of the left side, with i negated; a change to one side's conditions needs the
    // same change here.
    const bool rbb = !ba && rightPedals && (autoThrottle || (tilt && d && i));
    const bool rbt = !ba && rightPedals && manual && tilt && d && !i;
    set(G::RightBigBrake, rbb);
    set(G::RightBigThrottle, rbt);
    set(G::RightBrake, !ba && rightPedals && !rbb && !rbt && manual);
    set(G::RightThrottle, !ba && rightPedals && !rbb && !rbt && manual);
    set(G::BottomBrake, ba);
    return on;
}

ControllerLayout CurrentControllerLayout() {
    return ComputeControllerLayout(ControllerStates.steeringType, ControllerStates.throttleType,
                                   ControllerStates.detachBrakes, ControllerStates.invertControls);
}

ControllerGUIManager::ObjectList& ControllerGUIManager::List(ControllerGroup group) {
    using G = ControllerGroup;
    // There is no default case, so a compiler can warn about a group that was left out. Count is
    // no group and shares the last list, which gives the function something to return a reference
    // to.
    switch (group) {
        case G::Tilt:
            return goTiltList;
        case G::Gamepad:
            return goGamepadList;
        case G::LeftHandle:
            return goLeftHandleList;
        case G::LeftArrowLeft:
            return goLeftArrowLeftList;
        case G::LeftArrowRight:
            return goLeftArrowRightList;
        case G::LeftThrottleBrake:
            return goLeftThrottleBrakeList;
        case G::LeftBigBrake:
            return goLeftBigBrakeList;
        case G::LeftBrake:
            return goLeftBrakeList;
        case G::LeftBigThrottle:
            return goLeftBigThrottleList;
        case G::LeftThrottle:
            return goLeftThrottleList;
        case G::RightHandle:
            return goRightHandleList;
        case G::RightArrowLeft:
            return goRightArrowLeftList;
        case G::RightArrowRight:
            return goRightArrowRightList;
        case G::RightThrottleBrake:
            return goRightThrottleBrakeList;
        case G::RightBigBrake:
            return goRightBigBrakeList;
        case G::RightBrake:
            return goRightBrakeList;
        case G::RightBigThrottle:
            return goRightBigThrottleList;
        case G::RightThrottle:
            return goRightThrottleList;
        case G::BottomBrake:
        case G::Count:
            break;
    }
    return goBottomBrakeList;
}

void ControllerGUIManager::AdjustControllerGUI() {
    const ControllerLayout layout = CurrentControllerLayout();
    // The loop number indexes the layout and names the group, so both follow the enum's order. An
    // object placed in two lists ends up as the later group says.
    for (int g = 0; g < kControllerGroupCount; ++g)
        for (auto& object : List(static_cast<ControllerGroup>(g)))
            if (object) object->SetActive(layout[g]);
}
