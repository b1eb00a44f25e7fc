// What the HUD reads from the ride and asks of it, in one narrow place: the player's bike
// (speed, position, lane, wheelie, rev limiter; wheelie, horn, gears, blink), the rider's-eye
// camera (look left, right, forward) and the ride input's touch flags. The ride installs its
// link when the scene starts (InGameHUDManager::makeRideLink); until then, and in tests that
// give their own, the HUD talks to this do-nothing default.
#pragma once
#include "core/Enums.h"

// The touch flags of the ride input that the pedal and arrow buttons hold.
enum class TouchControl : int {
    LeftButton,   // steer left
    RightButton,  // steer right
    LeftBrake,
    LeftThrottle,
    RightBrake,
    RightThrottle,
};

class HudRideLink {
  public:
    virtual ~HudRideLink() = default;

    // --- the bike, read
    virtual float GetSpeedKmh() const { return 0; }
    virtual float GetPosZ() const { return 0; }
    virtual bool IsOnOppositeLane() const { return false; }
    virtual WheelieState GetWheelieState() const { return WheelieState::Charging; }
    virtual float GetWheelieCharge() const { return 0; }  // 0..1
    virtual bool HasRevLimiter() const { return false; }
    // --- the bike, commanded
    virtual void StartWheelie() {}
    virtual void EndWheelie() {}
    virtual void HornPressed() {}
    virtual void HornReleased() {}
    virtual void GearUp() {}
    virtual void GearDown() {}
    virtual void BlinkMotor() {}
    // Puts the bike back in its lane after an end of ride; isResuming keeps its speed.
    virtual void ResetMotor(bool /*isResuming*/) {}
    // --- the camera
    virtual void LookLeft() {}
    virtual void LookRight() {}
    virtual void LookForward() {}
    // --- the ride input
    virtual void SetTouchControl(TouchControl, bool) {}
    // A brake control was pressed during this ride.
    virtual void MarkBrakePressed() {}
};
