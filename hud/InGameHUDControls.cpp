// The ride's touch controls: pedals, steering arrows and feature buttons with their level gates
// and their mirroring for inverted controls, the gamepad's feature buttons, and the bottom
// control panels dimmed at the end of a ride.
#include "core/ControllerStates.h"
#include "core/LockInfo.h"
#include "core/PlayerStats.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Widget.h"
#include "hud/InGameHUDManager.h"
#include "hud/RideBikeLink.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"
#include "widgets/MenuItemMover.h"

namespace {
// An alpha rather than an active flag: the panels stay active in the scene and are merely drawn
// faintly.
constexpr float kBottomControlsDimmed = 0.05f;

// An unset handle is passed over, so a scene can leave a button out.
void SetInside(const engine::Handle<MenuItemMover>& mover, bool inside) {
    if (mover) mover->isInside = inside;
}

// Binds a press-and-release trigger to a pair of handlers of the HUD.
void BindPressRelease(InGameHUDManager& hud, const engine::Handle<engine::EventTrigger>& trigger,
                      void (InGameHUDManager::*press)(), void (InGameHUDManager::*release)()) {
    if (!trigger) return;
    // The callbacks hold a handle and not the reference, because a trigger may outlive the HUD.
    // The handle is tested at the time of the call, and a press after the HUD is gone does
    // nothing.
    engine::Handle<InGameHUDManager> self(&hud);
    trigger->onPress.Add([self, press](engine::GameObject&) {
        if (self) (self.Get()->*press)();
    });
    // Passing a null release handler binds the press alone.
    if (release)
        trigger->onRelease.Add([self, release](engine::GameObject&) {
            if (self) (self.Get()->*release)();
        });
}

// For actions that happen once per tap and have no held state to undo, such as a gear change.
void BindClick(InGameHUDManager& hud, const engine::Handle<engine::EventTrigger>& trigger,
               void (InGameHUDManager::*click)()) {
    if (!trigger) return;
    engine::Handle<InGameHUDManager> self(&hud);
    trigger->onClick.Add([self, click](engine::GameObject&) {
        if (self) (self.Get()->*click)();
    });
}
}  // namespace

void InGameHUDManager::FindBike() {
    // If no object carries the tag, both handles keep what they held before.
    if (engine::GameObject* motor = engine::GameObject::FindWithTag("Motor")) {
        motorMover = motor->GetComponent<MotorMover>();
        cameraMover = motor->GetComponent<CameraMover>();
    }
    // An installed factory takes precedence over the bike found above, even when it returns
    // nothing.
    if (makeRideLink) {
        // A null link is dropped and the present one kept, because the button handlers call
        // through rideLink without testing it.
        if (auto link = makeRideLink(*this)) rideLink = std::move(link);
    } else if (motorMover) {
        rideLink = MakeBikeLink(motorMover.Get());
    }
}

// Handlers are added and none are removed, so this is meant to run once for a HUD; a second run
// would bind the same actions again.
void InGameHUDManager::BindControls() {
    using H = InGameHUDManager;
    // The first side in a name is where the button stands and the second is where it steers. The
    // arrows on both halves of the screen therefore share handlers, and inverting the controls
    // needs no rebinding.
    for (auto* t : {&btnLeftArrowLeftET, &btnRightArrowLeftET})
        BindPressRelease(*this, *t, &H::OnLeftButtonPressed, &H::OnLeftButtonReleased);
    for (auto* t : {&btnLeftArrowRightET, &btnRightArrowRightET})
        BindPressRelease(*this, *t, &H::OnRightButtonPressed, &H::OnRightButtonReleased);
    // The big and small pedals of a side can share one flag because the controller layout does not
    // show both at once.
    for (auto* t : {&btnLeftBigBrakeET, &btnLeftBrakeET})
        BindPressRelease(*this, *t, &H::OnLeftBrakePressed, &H::OnLeftBrakeReleased);
    for (auto* t : {&btnLeftBigThrottleET, &btnLeftThrottleET})
        BindPressRelease(*this, *t, &H::OnLeftThrottlePressed, &H::OnLeftThrottleReleased);
    for (auto* t : {&btnRightBigBrakeET, &btnRightBrakeET})
        BindPressRelease(*this, *t, &H::OnRightBrakePressed, &H::OnRightBrakeReleased);
    for (auto* t : {&btnRightBigThrottleET, &btnRightThrottleET})
        BindPressRelease(*this, *t, &H::OnRightThrottlePressed, &H::OnRightThrottleReleased);
    BindPressRelease(*this, btnBottomBrakeET, &H::OnBottomBrakePressed, &H::OnBottomBrakeReleased);
    for (auto* t : {&btnWheelieLeft, &btnWheelieRight})
        BindPressRelease(*this, *t, &H::OnWheeliePressed, &H::OnWheelieReleased);
    for (auto* t : {&btnHornLeft, &btnHornRight})
        BindPressRelease(*this, *t, &H::OnHornPressed, &H::OnHornReleased);
    for (auto* t : {&btnLookLeftLeft, &btnLookLeftRight})
        BindPressRelease(*this, *t, &H::OnLookLeftPressed, &H::OnLookLeftReleased);
    for (auto* t : {&btnLookRightLeft, &btnLookRightRight})
        BindPressRelease(*this, *t, &H::OnLookRightPressed, &H::OnLookRightReleased);
    for (auto* t : {&btnGearUpLeft, &btnGearUpRight}) BindClick(*this, *t, &H::OnGearUpButtonClicked);
    for (auto* t : {&btnGearDownLeft, &btnGearDownRight}) BindClick(*this, *t, &H::OnGearDownButtonClicked);
}

// The flag stays set from press to release, so the ride input reads it as a held control. The
// pedals below work in the same way.
void InGameHUDManager::OnLeftButtonPressed() { rideLink->SetTouchControl(TouchControl::LeftButton, true); }
void InGameHUDManager::OnLeftButtonReleased() { rideLink->SetTouchControl(TouchControl::LeftButton, false); }
void InGameHUDManager::OnRightButtonPressed() { rideLink->SetTouchControl(TouchControl::RightButton, true); }
void InGameHUDManager::OnRightButtonReleased() {
    rideLink->SetTouchControl(TouchControl::RightButton, false);
}
void InGameHUDManager::OnLeftBrakePressed() {
    // The mark concerns the whole ride, so the release handler clears the touch flag and leaves
    // the mark alone.
    rideLink->MarkBrakePressed();
    rideLink->SetTouchControl(TouchControl::LeftBrake, true);
}
void InGameHUDManager::OnLeftBrakeReleased() { rideLink->SetTouchControl(TouchControl::LeftBrake, false); }
void InGameHUDManager::OnLeftThrottlePressed() {
    rideLink->SetTouchControl(TouchControl::LeftThrottle, true);
}
void InGameHUDManager::OnLeftThrottleReleased() {
    rideLink->SetTouchControl(TouchControl::LeftThrottle, false);
}
// The bottom brake comes through here too, so it also counts as a brake pressed during the ride.
void InGameHUDManager::OnRightBrakePressed() {
    rideLink->MarkBrakePressed();
    rideLink->SetTouchControl(TouchControl::RightBrake, true);
}
void InGameHUDManager::OnRightBrakeReleased() { rideLink->SetTouchControl(TouchControl::RightBrake, false); }
void InGameHUDManager::OnRightThrottlePressed() {
    rideLink->SetTouchControl(TouchControl::RightThrottle, true);
}
void InGameHUDManager::OnRightThrottleReleased() {
    rideLink->SetTouchControl(TouchControl::RightThrottle, false);
}
// The bottom brake of the compact layout is the right brake.
void InGameHUDManager::OnBottomBrakePressed() { OnRightBrakePressed(); }
void InGameHUDManager::OnBottomBrakeReleased() { OnRightBrakeReleased(); }
// There is no level check in the touch handlers; ActivateButtons keeps the buttons of locked
// features outside instead.
void InGameHUDManager::OnWheeliePressed() { rideLink->StartWheelie(); }
void InGameHUDManager::OnWheelieReleased() { rideLink->EndWheelie(); }
void InGameHUDManager::OnHornPressed() { rideLink->HornPressed(); }
void InGameHUDManager::OnHornReleased() { rideLink->HornReleased(); }
void InGameHUDManager::OnLookLeftPressed() { rideLink->LookLeft(); }
// Releasing either look button faces the camera forward, even if the other one is still held.
void InGameHUDManager::OnLookLeftReleased() { rideLink->LookForward(); }
void InGameHUDManager::OnLookRightPressed() { rideLink->LookRight(); }
void InGameHUDManager::OnLookRightReleased() { rideLink->LookForward(); }
void InGameHUDManager::OnGearUpButtonClicked() { rideLink->GearUp(); }
void InGameHUDManager::OnGearDownButtonClicked() { rideLink->GearDown(); }

// Gives each unlocked feature its buttons on the side that suits the inversion setting and puts
// the mirrored ones outside. It reads the level, settings and link once, so it has to run again
// after any of them changes.
void InGameHUDManager::ActivateButtons() {
    const int level = PlayerStats.level;
    const bool inverted = ControllerStates.invertControls;

    // Reaching the requirement is enough: with a requirement of 5, level 4 hides the button and
    // level 5 shows it.
    const bool wheelie = level >= LockInfo.wheelieLevelRequirement;
    SetInside(btnWheelieLeftMover, wheelie && !inverted);
    SetInside(btnWheelieRightMover, wheelie && inverted);

    const bool horn = level >= LockInfo.hornLevelRequirement;
    SetInside(btnHornLeftMover, horn && !inverted);
    SetInside(btnHornRightMover, horn && inverted);

    // Both look buttons stand on the side away from the wheelie and horn.
    const bool look = level >= LockInfo.lookLevelRequirement;
    // The first side in these names is the direction looked and the second is where the button
    // stands.
    SetInside(btnLookLeftRightMover, look && !inverted);
    SetInside(btnLookRightRightMover, look && !inverted);
    SetInside(btnLookLeftLeftMover, look && inverted);
    SetInside(btnLookRightLeftMover, look && inverted);

    // The default link reports no rev limiter, so the gear buttons stay outside until FindBike has
    // put a real link in place. That makes FindBike a step to run before this one.
    const bool gears = ControllerStates.gearType == GearType::Manual && rideLink->HasRevLimiter();
    // Unlike the look buttons, the gear pair is split across the screen: up on the left and down
    // on the right, swapped when inverted.
    SetInside(btnGearUpLeftMover, gears && !inverted);
    SetInside(btnGearDownRightMover, gears && !inverted);
    SetInside(btnGearDownLeftMover, gears && inverted);
    SetInside(btnGearUpRightMover, gears && inverted);
}

void InGameHUDManager::ShowBottomControllers() {
    // The panels are tested one by one, so a missing one does not keep the others from being
    // restored.
    for (auto* panel : {panelBottomControlsLeftWidget.Get(), panelBottomControlsRightWidget.Get(),
                        panelBottomControlsCenterWidget.Get()})
        if (panel) panel->SetAlpha(1);
}

void InGameHUDManager::HideBottomControllers() {
    for (auto* panel : {panelBottomControlsLeftWidget.Get(), panelBottomControlsRightWidget.Get(),
                        panelBottomControlsCenterWidget.Get()})
        if (panel) panel->SetAlpha(kBottomControlsDimmed);
}

// Builds the names once so that polling need not join strings. It must run before
// PollGamepadButtons and again whenever extentionStr changes; a suffix of _A, for instance, gives
// Horn_A.
void InGameHUDManager::NameGamepadButtons() {
    hornInput_ = "Horn" + extentionStr;
    wheelieInput_ = "Wheelie" + extentionStr;
    lookLeftInput_ = "LookLeft" + extentionStr;
    lookRightInput_ = "LookRight" + extentionStr;
}

// Sends the link the same press and release calls as the touch buttons. The level gates are
// repeated here because a gamepad button cannot be moved off the screen.
void InGameHUDManager::PollGamepadButtons() {
    if (ControllerStates.steeringType != SteeringType::Gamepad) return;
    const int level = PlayerStats.level;
    using engine::Input;
    if (level >= LockInfo.hornLevelRequirement) {
        // Two separate tests rather than an else, so a press and a release seen in the same poll
        // both go through, press first.
        if (Input::GetButtonDown(hornInput_)) rideLink->HornPressed();
        if (Input::GetButtonUp(hornInput_)) rideLink->HornReleased();
    }
    if (level >= LockInfo.wheelieLevelRequirement) {
        if (Input::GetButtonDown(wheelieInput_)) rideLink->StartWheelie();
        if (Input::GetButtonUp(wheelieInput_)) rideLink->EndWheelie();
    }
    if (level >= LockInfo.lookLevelRequirement) {
        if (Input::GetButtonDown(lookLeftInput_)) rideLink->LookLeft();
        if (Input::GetButtonUp(lookLeftInput_)) rideLink->LookForward();
        // Left is handled before right, so letting go of left and pressing right within one poll
        // ends with the camera looking right.
        if (Input::GetButtonDown(lookRightInput_)) rideLink->LookRight();
        if (Input::GetButtonUp(lookRightInput_)) rideLink->LookForward();
    }
}
