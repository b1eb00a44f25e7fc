// The HUD's link to the ride's own bike, its camera rig and the input controller.
#include "hud/RideBikeLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"

namespace {

// Passes the HUD's requests on to the bike, its camera rig and the input controller. With no bike,
// readings fall back to neutral values and commands do nothing, so the HUD need not test for one.
class MotorMoverHudLink : public HudRideLink {
  public:
    explicit MotorMoverHudLink(MotorMover* bike) : bike_(bike) {}

    float GetSpeedKmh() const override { return bike_ ? bike_->GetSpeedKmh() : 0; }
    float GetPosZ() const override { return bike_ ? bike_->GetPosZ() : 0; }
    bool IsOnOppositeLane() const override { return bike_ && bike_->isOnOppositeLane; }
    WheelieState GetWheelieState() const override {
        // Together with the zero from GetWheelieCharge, this reads as an empty meter that is still
        // charging.
        return bike_ ? bike_->wheelieState : WheelieState::Charging;
    }
    float GetWheelieCharge() const override { return bike_ ? bike_->curWheelieCharge : 0; }
    bool HasRevLimiter() const override { return bike_ && bike_->hasRevLimiter; }
    void StartWheelie() override {
        if (bike_) bike_->StartWheelie();
    }
    void EndWheelie() override {
        if (bike_) bike_->EndWheelie();
    }
    void HornPressed() override {
        if (bike_) bike_->HornPressed();
    }
    void HornReleased() override {
        if (bike_) bike_->HornReleased();
    }
    void LookLeft() override {
        if (auto* rig = Rig()) rig->LookLeft();
    }
    void LookRight() override {
        if (auto* rig = Rig()) rig->LookRight();
    }
    void LookForward() override {
        if (auto* rig = Rig()) rig->LookForward();
    }
    void GearUp() override {
        if (bike_) bike_->GearUp();
    }
    void GearDown() override {
        if (bike_) bike_->GearDown();
    }
    void BlinkMotor() override {
        if (bike_) bike_->BlinkMotor();
    }
    void ResetMotor(bool isResuming) override {
        if (bike_) bike_->ResetMotor(isResuming);
    }
    // Writes the input controller's flags directly and does not depend on the bike, but needs an
    // existing InputController. Callers must report both press and release: a flag stays set until
    // a call with false clears it.
    void SetTouchControl(TouchControl control, bool pressed) override {
        InputController* input = InputController::Instance();
        switch (control) {
            case TouchControl::LeftButton:
                input->leftButtonPressed = pressed;
                break;
            case TouchControl::RightButton:
                input->rightButtonPressed = pressed;
                break;
            case TouchControl::LeftBrake:
                input->leftBrakePressed = pressed;
                break;
            case TouchControl::LeftThrottle:
                input->leftThrottlePressed = pressed;
                break;
            case TouchControl::RightBrake:
                input->rightBrakePressed = pressed;
                break;
            case TouchControl::RightThrottle:
                input->rightThrottlePressed = pressed;
                break;
        }
    }
    // Only ever raises the flag; nothing in this class resets it.
    void MarkBrakePressed() override { InputController::Instance()->everBrakePressedInGame = true; }

  private:
    // Looked up among the bike's children on every call instead of being stored, so no stale rig
    // is kept. Gives null without a bike, which the look methods test for.
    CameraMover* Rig() const {
        return bike_ ? bike_->gameObject().GetComponentInChildren<CameraMover>(true) : nullptr;
    }
    // Refers to the bike without owning it, and is tested before each use.
    engine::Handle<MotorMover> bike_;
};

}  // namespace

// The caller owns the link but not the bike. A null bike is accepted and gives a link with the
// neutral readings. Returning the interface keeps MotorMover's definition out of the HUD code that
// includes the header.
std::unique_ptr<HudRideLink> MakeBikeLink(MotorMover* bike) {
    return std::make_unique<MotorMoverHudLink>(bike);
}
