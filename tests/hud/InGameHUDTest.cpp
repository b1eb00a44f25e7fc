// The ride HUD on a fake ride: the countdown, the readouts and their thresholds, the score boost,
// the critical time, the covers, pause and resume, and the back key.
#include <cmath>

#include "HudFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "widgets/MenuMessageManager.h"

using testing_support::HudFixture;

namespace {
// Compares red, green and blue only and leaves alpha out. The small tolerance takes up the
// rounding of blended colours.
bool SameColour(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}
}  // namespace

TEST_F(HudFixture, TheCountdownCountsHalfSecondsOfRealTimeAndGoStartsTheRide) {
    LoadRide();
    EXPECT_EQ(hud->lblCountdown->text, "3");
    // Checks the last frame before each change as well as the change: 29 frames after the load the
    // label still reads "3", and the 30th completes the half second at 60 frames a second.
    fx.Step(29);
    EXPECT_EQ(hud->lblCountdown->text, "3");
    fx.Step();  // 0.5 s
    EXPECT_EQ(hud->lblCountdown->text, "2");
    fx.Step(30);  // 1.0 s
    EXPECT_EQ(hud->lblCountdown->text, "1");
    // The flag has to hold until "Go". While it is set the readouts stay out and a pause is
    // refused.
    EXPECT_TRUE(rules->isOnFirstCountdown);
    EXPECT_FALSE(Inside(hud->scoreGroupMover));
    fx.Step(30);  // 1.5 s
    EXPECT_EQ(hud->lblCountdown->text, LanguageHelper::GetGoText());
    EXPECT_FALSE(rules->isOnFirstCountdown);
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    // Endless: score, distance, speed and pause come in; there is no clock.
    EXPECT_TRUE(Inside(hud->scoreGroupMover));
    EXPECT_TRUE(Inside(hud->distanceGroupMover));
    EXPECT_TRUE(Inside(hud->speedGroupMover));
    EXPECT_TRUE(Inside(hud->btnPauseMover));
    EXPECT_FALSE(Inside(hud->timeLeftMover));
}

// Each limit is tried at its value and just below it: a combo of 2 shows and 1 does not, 100 km/h
// is fast and 99.9 is not, 30 km/h counts on the oncoming lane and 29.9 does not. The Relax row
// passes all three limits and still shows nothing.
TEST_F(HudFixture, ReadoutGroupsComeInAtTheirThresholds) {
    struct Case {
        GameMode mode;
        float kmh;
        bool opposite;
        int combo;
        bool comboIn, highSpeedIn, oppositeIn;
    };
    const Case cases[] = {
        // clang-format off
        {GameMode::Endless, 100, false, 2, true, true, false},   // 100 km/h exactly is fast
        {GameMode::Endless, 99.9f, false, 1, false, false, false},
        {GameMode::Endless, 30, true, 0, false, false, true},    // 30 km/h exactly on the oncoming lane
        {GameMode::Endless, 29.9f, true, 0, false, false, false},
        {GameMode::Relax, 150, true, 5, false, false, false},    // Relax shows none of them
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::to_string(c.kmh));
        GameStateManager.gameMode = c.mode;
        // Loads the ride anew for every row, so no group is still in from the row before, and the
        // mode set above is the one the ride starts with. The load also renews the hud and rules
        // pointers.
        LoadRideAndGo();
        ride->speedKmh = c.kmh;
        ride->onOppositeLane = c.opposite;
        rules->combo = c.combo;
        fx.Step(3);
        EXPECT_EQ(Inside(hud->comboMover), c.comboIn);
        EXPECT_EQ(Inside(hud->highSpeedMover), c.highSpeedIn);
        EXPECT_EQ(Inside(hud->opposingLaneMover), c.oppositeIn);
    }
}

// 1234 m is 1.234 km and reads "1.23"; 99.9 km/h reads "99", where rounding would give 100. In
// miles, 1609.344 m is exactly one mile, and 100 km/h is 62.1 mph, which reads "62".
TEST_F(HudFixture, UnitsFollowTheSpeedUnitAndNumbersAreTruncated) {
    struct Case {
        SpeedUnit unit;
        float metres, kmh;
        const char *distance, *speed, *distanceUnit, *speedUnit;
    };
    const Case cases[] = {
        {SpeedUnit::Kmh, 1234, 99.9f, "1.23", "99", "KM", "KMH"},
        {SpeedUnit::Mph, 1609.344f, 100, "1.00", "62", "MI.", "MPH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedUnit);
        Globals.speedUnit = c.unit;
        LoadRideAndGo();
        rules->distanceInMeters = c.metres;
        rules->score = 1234567.9f;
        ride->speedKmh = c.kmh;
        fx.Step(3);
        EXPECT_EQ(hud->lblDistanceValue->text, c.distance);
        EXPECT_EQ(hud->lblSpeedValue->text, c.speed);
        EXPECT_EQ(hud->lblDistanceUnit->text, c.distanceUnit);
        EXPECT_EQ(hud->lblSpeedUnit->text, c.speedUnit);
        EXPECT_EQ(hud->lblScoreValue->text, "1,234,567");  // the float holds 1234567.875: truncated
    }
}

TEST_F(HudFixture, TheScoreBoostRecoloursTheScoreOnlyOutsideCareer) {
    LoadRideAndGo();
    // Taken from the label after the load, so the test holds whatever colour the scene gives the
    // score.
    const engine::Color sceneColour = hud->lblScoreValue->color;
    fx.Step(3);
    EXPECT_TRUE(SameColour(hud->lblScoreValue->color, sceneColour));  // no change yet
    rules->scoreBoostState = ScoreBoostState::Two;
    fx.Step(3);
    EXPECT_TRUE(SameColour(hud->lblScoreValue->color, hud->textGreenColor));
    EXPECT_TRUE(hud->scoreTwoBoost->activeSelf());
    EXPECT_FALSE(hud->scoreOneBoost->activeSelf());
    // Goes straight from one boost to another without a state between, so the sign of the boost
    // before has to be put out by the change itself.
    rules->scoreBoostState = ScoreBoostState::Wheelie;
    fx.Step(3);
    EXPECT_TRUE(SameColour(hud->lblScoreValue->color, hud->textWheelieColor));
    EXPECT_FALSE(hud->scoreTwoBoost->activeSelf());

    GameStateManager.gameMode = GameMode::Career;
    // The new load replaces the HUD, so the colour to compare with is read again from the new
    // label.
    LoadRideAndGo();
    const engine::Color careerColour = hud->lblScoreValue->color;
    rules->scoreBoostState = ScoreBoostState::One;
    fx.Step(3);
    EXPECT_TRUE(SameColour(hud->lblScoreValue->color, careerColour));
}

// The blend swings between orange and red over the seconds: full red at 9.0, half at 9.5, back to
// orange at 8.0. The size follows it, so 9.5 s gives 1 + 0.2 * 0.5 = 1.1. Ten seconds exactly is
// not yet critical.
TEST_F(HudFixture, TheLastTenSecondsPulseTheClockRed) {
    GameStateManager.gameMode = GameMode::TimeTrial;
    LoadRideAndGo();
    struct Case {
        float t;
        bool critical;
        float blend;
    };
    for (const Case& c :
         {Case{10.0f, false, 0}, Case{9.0f, true, 1}, Case{9.5f, true, 0.5f}, Case{8.0f, true, 0}}) {
        SCOPED_TRACE(c.t);
        rules->timeLeft = c.t;
        fx.Step(3);
        EXPECT_EQ(hud->isTimerAtCriticValue, c.critical);
        const engine::Color expected = engine::Lerp(hud->textOrangeColor, hud->textRedColor, c.blend);
        EXPECT_TRUE(SameColour(hud->lblTimeValue->color, expected));
        EXPECT_NEAR(hud->lblTimeValue->transform().localScale.x, 1 + 0.2f * c.blend, 1e-4f);
    }
    // Back above ten seconds (a checkpoint's bonus): orange, normal size, silent.
    rules->timeLeft = 9.0f;
    // The last case above ended at 8.0 s, where the pulse is already orange and of normal size.
    // Going through 9.0 s first makes the clock red and large, so the checks below prove a real
    // reset.
    fx.Step(3);
    rules->timeLeft = 12;
    fx.Step(3);
    EXPECT_FALSE(hud->isTimerAtCriticValue);
    EXPECT_TRUE(SameColour(hud->lblTimeValue->color, hud->textOrangeColor));
    EXPECT_TRUE(SameColour(hud->bckTimeImg->color, hud->textGrayColor));
    EXPECT_FLOAT_EQ(hud->lblTimeValue->transform().localScale.x, 1);
}

TEST_F(HudFixture, CoversRiseBehindPanelsAndFullyBehindTheResults) {
    LoadRideAndGo();
    hud->SetModalBackground1Enabled(true);
    RunRealSeconds(1);
    EXPECT_FLOAT_EQ(hud->modalBackgroundLevel1Script->alpha(), 0.95f);
    EXPECT_TRUE(hud->modalBackgroundLevel1Script->catchesTouches);
    // Only the flag is set, without opening the results, as the cover takes its target from it:
    // 0.95 behind a panel, 1.0 behind the results. The remaining 0.05 is covered within 0.2 s.
    hud->isPanelGameOverActive = true;
    RunRealSeconds(0.2);
    EXPECT_FLOAT_EQ(hud->modalBackgroundLevel1Script->alpha(), 1.0f);
    hud->SetModalBackground1Enabled(false);
    RunRealSeconds(1);
    // Once faded out the cover must be inactive and let touches through, or it would go on
    // blocking the buttons beneath it unseen.
    EXPECT_FALSE(hud->modalBackgroundLevel1->activeSelf());
    EXPECT_FALSE(hud->modalBackgroundLevel1Script->catchesTouches);
}

TEST_F(HudFixture, PauseIsRefusedDuringTheFirstCountdownAndResumeRunsOneCountdown) {
    // Uses LoadRide instead of LoadRideAndGo, because the first countdown must still be running
    // when the pause is asked for.
    LoadRide();
    hud->OnPauseButtonClicked();
    EXPECT_FALSE(hud->isPanelPauseActive);  // the first countdown runs

    RunRealSeconds(2);
    Tap("btnPause");
    ASSERT_TRUE(hud->isPanelPauseActive);
    EXPECT_TRUE(Utility::IsGamePaused());
    RunRealSeconds(0.5);  // the panel is in and the gate open again

    // Two quick taps on Continue: the second must not start a second countdown.
    hud->OnContinueButtonClicked();
    hud->OnContinueButtonClicked();
    EXPECT_FALSE(hud->isPanelPauseActive);
    RunRealSeconds(0.6);
    hud->OnPauseButtonClicked();  // still paused under the countdown: refused
    EXPECT_FALSE(hud->isPanelPauseActive);
    // 0.6 s and 1.0 s make 1.6 s since the resume, just past "Go" at 1.5 s. The ride must be
    // running by then, so the refused pause in between has not held the countdown up.
    RunRealSeconds(1.0);
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
}

TEST_F(HudFixture, ANewCountdownReplacesOneStillCounting) {
    LoadRideAndGo();
    // Pauses without opening the panel, so the end of the pause can be used as the sign that a
    // countdown has finished.
    Utility::PauseGame(false);
    hud->StartCountdownAndRun();
    RunRealSeconds(1.0);
    hud->StartCountdownAndRun();
    // Two seconds after the first start, but only one after the second. A first countdown left
    // alive would have ended the pause at 1.5 s; instead the label reads "1" and the pause ends
    // half a second later, at the second one's own "Go".
    RunRealSeconds(1.0);  // the first would have said "Go" by now
    EXPECT_TRUE(Utility::IsGamePaused());
    EXPECT_EQ(hud->lblCountdown->text, "1");
    RunRealSeconds(0.5);
    EXPECT_FALSE(Utility::IsGamePaused());
}

TEST_F(HudFixture, TheBackKeyGoesToTheFirstOpenThing) {
    // Each row gives a way to open something and a check of what one press of the key did. The
    // lambdas capture nothing, so they fit plain function pointers and get the HUD as an argument.
    struct Row {
        const char* what;
        void (*open)(InGameHUDManager&);
        bool (*handled)(InGameHUDManager&);
    };
    const Row rows[] = {
        {"settings over pause",
         [](InGameHUDManager& h) {
             h.OnPauseButtonClicked();
             // Raises the settings flag by hand over a real pause. The key must close the settings
             // alone and leave the pause panel open beneath.
             h.isPanelSettingsActive = true;
         },
         [](InGameHUDManager& h) { return !h.isPanelSettingsActive && h.isPanelPauseActive; }},
        {"pause", [](InGameHUDManager& h) { h.OnPauseButtonClicked(); },
         [](InGameHUDManager& h) { return !h.isPanelPauseActive; }},
        {"continue offer", [](InGameHUDManager& h) { h.isPanelContinueActive = true; },
         [](InGameHUDManager& h) { return !h.isPanelContinueActive; }},
        {"results", [](InGameHUDManager& h) { h.isPanelGameOverActive = true; },
         [](InGameHUDManager& h) { return h.lblPleaseWaitObj->activeSelf(); }},  // leaving for the menu
        {"nothing open, riding", [](InGameHUDManager&) {},
         [](InGameHUDManager& h) { return h.isPanelPauseActive; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh ride for each row, so a panel or a pause left by the row before cannot take the
        // key. The hud pointer is renewed too, which is why the rows are handed *hud at the call.
        LoadRideAndGo();
        row.open(*hud);
        RunRealSeconds(0.5);  // panels in, the gate open again
        PressEscape();
        EXPECT_TRUE(row.handled(*hud));
    }
}

TEST_F(HudFixture, WhileAMessageBoxIsUpTheBackKeyOnlyClosesIt) {
    LoadRideAndGo();
    MenuMessageManager* box = engine::FindObjectOfType<MenuMessageManager>();
    ASSERT_NE(box, nullptr);
    box->Show(MessageBoxType::Info, "hello", "OK", true, true, MessageBoxImage::None, "");
    EXPECT_TRUE(hud->isModalBackgroundLevel2Active);  // the box raises the HUD's cover
    RunRealSeconds(0.5);
    // A box that may not be closed still takes the key: it stays up, and the press does not fall
    // through to the HUD and pause the ride.
    box->SetCanBeClosed(false);
    PressEscape();
    EXPECT_TRUE(box->IsActive());
    EXPECT_FALSE(hud->isPanelPauseActive);
    box->SetCanBeClosed(true);
    // The press that closes the box is used up by it. If the HUD acted on it as well, the pause
    // panel would open in the same moment.
    PressEscape();
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(hud->isPanelPauseActive);
}
