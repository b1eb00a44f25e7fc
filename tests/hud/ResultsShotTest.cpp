// Pictures of the end of a ride on a fake ride, written to build/test-screenshots/: the continue
// offer, the final count-up with the evening and the night lines, the level-up and feature-unlock panels, the
// strike line of a completed mission and the skip-mission offer.
#include <filesystem>
#include <string>

#include "HudShotFixture.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "hud/RideSettlement.h"

namespace {

using testing_support::ExpectDrawn;
using testing_support::ExpectTextShown;

// These tests photograph the results presentation. Each one puts the player's figures in place,
// ends a ride through hud->HandleGameOver(), lets real time run until the wanted moment of the
// animation, then takes a picture and checks in it that the named labels and buttons can be seen.
// Settle carries the common path for rides with no lives left; the continue offer takes its own,
// because it needs a life. The waits are tied to the timing of the presentation, so a change of
// pace there means changing them here.
class ResultsShot : public testing_support::HudShotFixture {
  protected:
    void SetUp() override {
        // The reset goes before the base set-up here and after the base tear-down below, so it
        // brackets the fixture and what one ride earns does not reach the next test.
        SaveManager::ResetGameData();
        HudShotFixture::SetUp();
    }
    void TearDown() override {
        HudShotFixture::TearDown();
        SaveManager::ResetGameData();
    }
    // The ride ends as the rules end it, with these figures and no lives left.
    void Settle(const RideNumbers& numbers) {
        // Mode, time of day and road are set before the load, so the ride loads with them already
        // in place. The figures on rules come after it, since they belong to the loaded ride.
        GameStateManager.gameMode = numbers.mode;
        GameStateManager.timeOfDay = numbers.timeOfDay;
        GameStateManager.difficultyMode = numbers.road;
        LoadRideAndGo();
        GameStateManager.lifeCount = 0;
        rules->score = numbers.score;
        rules->distanceInMeters = numbers.distanceInMeters;
        rules->overtakeCount = numbers.overtakeCount;
        rules->totalHighSpeedTimer = numbers.totalHighSpeedTimer;
        rules->totalOpposingLaneTimer = numbers.totalOpposingLaneTimer;
        rules->isMissionCompleted = numbers.isMissionCompleted;
        // A completed mission ends with -1 on the clock and any other ride with 0, an Endless one
        // included.
        rules->timeLeft = numbers.isMissionCompleted ? -1 : 0;
        hud->HandleGameOver();
        // An Endless ride has two more seconds behind it when Settle returns; a Career ride has
        // none. A caller's 2.6 s after an Endless ride is therefore 4.6 s after HandleGameOver,
        // while 2.15 s after a Career ride is just that.
        if (numbers.mode == GameMode::Endless) RunRealSeconds(2.0);
    }
    // Mode, time of day and mission completion keep the defaults of RideNumbers; a test that needs
    // others overwrites them in its copy.
    static RideNumbers AGoodRide() {
        RideNumbers ride;
        ride.road = DifficultyMode::TwoWay;
        ride.score = 48215;
        ride.distanceInMeters = 6420;
        ride.overtakeCount = 37;
        ride.totalHighSpeedTimer = 64.2f;
        ride.totalOpposingLaneTimer = 21.5f;
        return ride;
    }
};

TEST_F(ResultsShot, TheContinueOffer) {
    GameStateManager.gameMode = GameMode::Endless;
    PlayerStats.totalGold = 12;
    LoadRideAndGo();
    // One life, where Settle leaves none, is what brings up the offer instead of the final
    // results.
    GameStateManager.lifeCount = 1;
    hud->HandleGameOver();
    RunRealSeconds(3);
    const engine::Image picture = Shot("results-continue-offer.png");
    ExpectTextShown(picture, "lblContinuePrice");
    ExpectDrawn(picture, "btnContinueYes");
    ExpectDrawn(picture, "btnContinueNo");
}

TEST_F(ResultsShot, TheFinalCountUpWithTheEveningAndTheNightLines) {
    for (TimeOfDay time : {TimeOfDay::Evening, TimeOfDay::Night}) {
        SCOPED_TRACE(time == TimeOfDay::Evening ? "evening" : "night");
        // Level and experience are set again on each pass, so the night ride starts from the same
        // point as the evening one whatever the first settlement changed.
        PlayerStats.level = 9;
        PlayerStats.experience = 1000;
        RideNumbers ride = AGoodRide();
        ride.timeOfDay = time;
        Settle(ride);
        RunRealSeconds(2.6);  // the rows are done and the bonus line has counted up
        const engine::Image picture =
            Shot(time == TimeOfDay::Evening ? "results-count-evening.png" : "results-count-night.png");
        for (const char* label :
             {"lblGameOverScoreValue", "lblGameOverDistanceMoney", "lblGameOverOvertakeMoney",
              "lblGameOverTotalMoney", "lblGameOverTotalTimeOfDay"})
            ExpectTextShown(picture, label);
    }
}

TEST_F(ResultsShot, TheLevelUpAndTheFeatureUnlock) {
    PlayerStats.level = 3;
    RideNumbers ride = AGoodRide();
    Settle(ride);
    RunRealSeconds(1);
    // The wait has a limit of 600 frames: if the panel does not open, the checks below fail
    // instead of the test hanging.
    for (int i = 0; i < 600 && !hud->isPanelLevelRewardActive; ++i) fx.Step();
    RunRealSeconds(0.6);
    const engine::Image levelUp = Shot("results-level-up.png");
    ExpectTextShown(levelUp, "lblLevelRewardDesc");
    ExpectDrawn(levelUp, "btnLevelRewardOk");
    // The feature panel comes up after this OK, so the second picture depends on the first panel
    // being closed.
    Tap("btnLevelRewardOk");
    RunRealSeconds(0.8);
    const engine::Image unlock = Shot("results-feature-unlock.png");
    ExpectTextShown(unlock, "lblFeatureUnlockHeader");
    ExpectDrawn(unlock, "btnFeatureUnlockOk");
}

TEST_F(ResultsShot, TheStrikeLineOfACompletedMission) {
    RideNumbers ride = AGoodRide();
    ride.mode = GameMode::Career;
    ride.road = DifficultyMode::OneWay;
    ride.isMissionCompleted = true;
    Settle(ride);
    RunRealSeconds(2.15);  // the line has grown across the description
    const engine::Image picture = Shot("results-mission-strike.png");
    ExpectDrawn(picture, "imgMissionCompletedLine");
    ExpectTextShown(picture, "lblGameOverMissionValue");
}

TEST_F(ResultsShot, TheSkipMissionOffer) {
    PlayerStats.lifetimePlayCount = 30;
    RideNumbers ride = AGoodRide();
    ride.mode = GameMode::Career;
    ride.road = DifficultyMode::OneWay;
    Settle(ride);
    // Set after Settle so that loading and settling the ride cannot change it. The offer depends
    // on this count as well as on the lifetime one: 30 rides are past the threshold of 15, and the
    // first ride of a run is one that gets the offer.
    Globals.gamesPlayed = 1;
    RunRealSeconds(1.5);
    const engine::Image picture = Shot("results-skip-offer.png");
    ExpectTextShown(picture, "lblPromotionMessage");
    ExpectDrawn(picture, "btnPromotionOk");
}

}  // namespace
