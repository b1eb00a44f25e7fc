// Pictures of the ride HUD on a fake ride, written to build/test-screenshots/: the countdown,
// the HUD mid-ride with the default and the compact button layout, the pause and settings
// panels, and the red clock of a Time Trial's last seconds.
#include <filesystem>
#include <string>

#include "HudShotFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/PlayerStats.h"

namespace {

class RideHudShot : public testing_support::HudShotFixture {
protected:
    void Riding() {
        ride->speedKmh = 142;
        ride->onOppositeLane = true;
        ride->wheelieCharge = 0.6f;
        rules->score = 48215;
        rules->distanceInMeters = 3270;
        rules->combo = 4;
        rules->comboTimer = 2.5f;
        rules->curHighSpeedTimer = 12.3f;
        rules->curOpposingLaneTimer = 4.7f;
        rules->scoreBoostState = ScoreBoostState::Two;
        RunRealSeconds(1);
    }
};

}  // namespace

TEST_F(RideHudShot, CountdownMidRidePausePanelAndSettings) {
    PlayerStats.level = 30;
    LoadRide();
    RunRealSeconds(0.6);
    Shot("ride-hud-countdown.png");
    RunRealSeconds(1.5);
    Riding();
    Shot("ride-hud-default.png");
    Tap("btnPause");
    RunRealSeconds(0.8);
    Shot("ride-hud-pause.png");
    Tap("btnPauseSettings");
    RunRealSeconds(0.8);
    Shot("ride-hud-settings.png");
}

TEST_F(RideHudShot, ButtonsWithAutomaticThrottle) {
    ControllerStates.steeringType = SteeringType::Buttons;
    ControllerStates.throttleType = ThrottleType::Auto;
    PlayerStats.level = 10;
    LoadRideAndGo();
    Riding();
    Shot("ride-hud-buttons-auto.png");
}

TEST_F(RideHudShot, TimeTrialClockTurnsRed) {
    GameStateManager.gameMode = GameMode::TimeTrial;
    LoadRideAndGo();
    Riding();
    rules->timeLeft = 9.0f;
    fx.Step(2);
    Shot("ride-hud-critical-time.png");
}
