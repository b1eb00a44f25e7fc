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

using testing_support::ExpectDrawn;
using testing_support::ExpectTextShown;

// These tests take pictures of the HUD during a ride at chosen moments and check in them that the
// named widgets can be seen. Level and control settings are put in place before the ride is
// loaded, while Riding fills in the ride's own figures and so has to come after the load. The
// waits before a picture let the countdown, the readouts or a panel reach the state that is
// wanted.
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
    // Above the level that brings in the look buttons, so the default layout is pictured with its
    // feature buttons in.
    PlayerStats.level = 30;
    LoadRide();
    // Still inside the countdown. The later 1.5 s bring the ride to 2.1 s, past Go, before the
    // riding figures are set.
    RunRealSeconds(0.6);
    const engine::Image countdown = Shot("ride-hud-countdown.png");
    ExpectTextShown(countdown, "lblCountdown");
    RunRealSeconds(1.5);
    Riding();
    const engine::Image riding = Shot("ride-hud-default.png");
    for (const char* readout : {"lblScoreValue", "lblSpeedValue", "lblDistanceValue", "lblHighSpeedValue"})
        ExpectTextShown(riding, readout);
    ExpectDrawn(riding, "btnPause");
    Tap("btnPause");
    RunRealSeconds(0.8);
    const engine::Image paused = Shot("ride-hud-pause.png");
    ExpectTextShown(paused, "lblPaused");
    for (const char* button : {"btnPauseContinue", "btnPauseHome", "btnPauseRestart", "btnPauseSettings"})
        ExpectDrawn(paused, button);
    // The settings open from the pause panel, so this step relies on the pause taken above.
    Tap("btnPauseSettings");
    RunRealSeconds(0.8);
    const engine::Image settings = Shot("ride-hud-settings.png");
    ExpectTextShown(settings, "lblSettingsTitle");
    ExpectDrawn(settings, "btnSettingsClose");
    ExpectDrawn(settings, "sldSensitivity");
}

TEST_F(RideHudShot, ButtonsWithAutomaticThrottle) {
    ControllerStates.steeringType = SteeringType::Buttons;
    ControllerStates.throttleType = ThrottleType::Auto;
    // Enough for the horn and the wheelie, which the picture has to show, but below the level of
    // the look buttons.
    PlayerStats.level = 10;
    LoadRideAndGo();
    Riding();
    const engine::Image picture = Shot("ride-hud-buttons-auto.png");
    for (const char* control :
         {"btnLeftArrowLeftET", "btnRightArrowRightET", "btnBottomBrakeET", "btnHornLeft", "btnWheelieLeft"})
        ExpectDrawn(picture, control);
}

TEST_F(RideHudShot, TimeTrialClockTurnsRed) {
    GameStateManager.gameMode = GameMode::TimeTrial;
    LoadRideAndGo();
    Riding();
    // Set after Riding, so its second of play is over before the clock is put below ten.
    rules->timeLeft = 9.0f;
    fx.Step(2);
    const engine::Image picture = Shot("ride-hud-critical-time.png");
    // The last ten seconds show in red.
    ExpectTextShown(picture, "lblTimeValue");
    const engine::Color clock =
        engine::GameObject::Find("lblTimeValue")->GetComponent<engine::Label>()->color;
    // Bounds instead of an exact colour: much red and little green is enough, and the precise
    // shade stays free.
    EXPECT_GT(clock.r, 0.8f);
    EXPECT_LT(clock.g, 0.4f);
}
