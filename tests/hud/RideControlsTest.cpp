// The ride's touch and gamepad controls, the feature buttons' level gates and sides, the
// in-ride settings panel, and the career mission panel.
#include "HudFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/LockInfo.h"
#include "core/Mission.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using testing_support::HudFixture;

// The tests set the player's level, the controls or the mission, load a fake ride and compare what
// the HUD shows and passes on. Input arrives as fed touches, gamepad buttons, taps on named
// widgets or changes to the settings lists. The results are read from the fake ride's flags and
// recorded calls, from ControllerStates, and from which movers are inside the screen. Settings
// made before the load are picked up by it; later changes go through the panel or need
// ActivateButtons again.
TEST_F(HudFixture, FeatureButtonsFollowTheLevelGatesAndInversion) {
    struct Case {
        int level;
        bool inverted;
        const char* inside;  // movers inside, in the HUD's order
    };
    // The horn is in by level 7, the wheelie by 8 and both look buttons by 26. Inverting moves the
    // horn and the wheelie to the right and the look buttons to the left, so the two groups stay
    // on opposite sides.
    const Case cases[] = {
        {3, false, ""},
        {7, false, "hornL"},
        {8, true, "wheelieR hornR"},
        {26, false, "wheelieL hornL lookLeftR lookRightR"},
        {26, true, "wheelieR hornR lookLeftL lookRightL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.inverted ? " inverted" : ""));
        PlayerStats.level = c.level;
        ControllerStates.invertControls = c.inverted;
        LoadRide();
        std::string inside;
        // The names are joined in the order of this table, so the expected strings have to follow
        // it. The gear entries appear in no expected string; they are here so that a gear button
        // coming in unasked breaks the match.
        const std::pair<const char*, engine::Handle<MenuItemMover>*> movers[] = {
            // clang-format off
            {"wheelieL", &hud->btnWheelieLeftMover},    {"wheelieR", &hud->btnWheelieRightMover},
            {"hornL", &hud->btnHornLeftMover},          {"hornR", &hud->btnHornRightMover},
            {"lookLeftL", &hud->btnLookLeftLeftMover},  {"lookLeftR", &hud->btnLookLeftRightMover},
            {"lookRightL", &hud->btnLookRightLeftMover}, {"lookRightR", &hud->btnLookRightRightMover},
            {"gearUpL", &hud->btnGearUpLeftMover},      {"gearDownR", &hud->btnGearDownRightMover},
            // clang-format on
        };
        for (auto& [name, mover] : movers)
            if (Inside(*mover)) inside += (inside.empty() ? "" : " ") + std::string(name);
        EXPECT_EQ(inside, c.inside);
    }
}

TEST_F(HudFixture, GearButtonsNeedAManualGearboxAndARevLimiter) {
    ControllerStates.gearType = GearType::Manual;
    LoadRide();
    EXPECT_FALSE(Inside(hud->btnGearUpLeftMover));  // no rev limiter
    ride->hasRevLimiter = true;
    // ActivateButtons works out the layout again from the current state, so the rev limiter and
    // the inversion take effect without a new load.
    hud->ActivateButtons();
    EXPECT_TRUE(Inside(hud->btnGearUpLeftMover));
    EXPECT_TRUE(Inside(hud->btnGearDownRightMover));
    EXPECT_FALSE(Inside(hud->btnGearDownLeftMover));
    // Inversion swaps the pair: up on the left and down on the right become down on the left and
    // up on the right.
    ControllerStates.invertControls = true;
    hud->ActivateButtons();
    EXPECT_TRUE(Inside(hud->btnGearDownLeftMover));
    EXPECT_TRUE(Inside(hud->btnGearUpRightMover));
    EXPECT_FALSE(Inside(hud->btnGearUpLeftMover));
}

TEST_F(HudFixture, PedalsHoldTheirFlagsWhileTouched) {
    LoadRideAndGo();
    engine::GameObject& pedal = Named("btnRightBigThrottleET");
    ASSERT_TRUE(pedal.activeInHierarchy());  // the default layout
    auto* root = engine::UiRoot::Above(pedal);
    // The layout has to be current before the bounds are read, or the touch could land beside the
    // pedal.
    root->Layout();
    const engine::Vec4 b = pedal.GetComponent<engine::Widget>()->CanvasBounds();
    // The middle of the bounds, whose x and z are the horizontal edges and y and w the vertical
    // ones: edges at 100 and 300 give 200. Touches are fed in screen coordinates, hence the
    // conversion.
    const engine::Vec2 at = root->CanvasToScreen({(b.x + b.z) / 2, (b.y + b.w) / 2});
    engine::Input::FeedTouch(0, at, engine::TouchPhase::Began);
    // The touch is fed in two halves because the flag has to be seen while the finger is still
    // down; a Tap would have let go already.
    fx.Step(2);
    EXPECT_TRUE(ride->touch[static_cast<int>(TouchControl::RightThrottle)]);
    engine::Input::FeedTouch(0, at, engine::TouchPhase::Ended);
    fx.Step(2);
    EXPECT_FALSE(ride->touch[static_cast<int>(TouchControl::RightThrottle)]);

    Tap("btnLeftBigBrakeET");
    // The tap is over by now, so the test reads a flag that remembers the press instead of the one
    // that follows the finger.
    EXPECT_TRUE(ride->brakeEverPressed);
}

TEST_F(HudFixture, GamepadFeatureButtonsWorkFromTheirLevels) {
    ControllerStates.steeringType = SteeringType::Gamepad;
    // Exactly the required level, to show that the gate opens at it and not one above.
    PlayerStats.level = LockInfo.wheelieLevelRequirement;
    LoadRideAndGo();
    for (const char* button : {"Horn_Android", "Wheelie_Android", "LookLeft_Android"}) {
        // Press and release each get a frame of their own, so that both are noticed.
        engine::Input::FeedButton(button, true);
        fx.Step();
        engine::Input::FeedButton(button, false);
        fx.Step();
    }
    // Looking around opens at a higher level.
    EXPECT_EQ(ride->calls,
              (std::vector<std::string>{"HornPressed", "HornReleased", "StartWheelie", "EndWheelie"}));
}

TEST_F(HudFixture, SettingsForcedOffByTheSteeringAreOffForTheRideFromTheStart) {
    ControllerStates.steeringType = SteeringType::Gamepad;
    ControllerStates.detachBrakes = true;
    ControllerStates.invertControls = true;
    // High enough for the wheelie button to be in, so that the side it takes can show whether the
    // layout is mirrored.
    PlayerStats.level = 10;
    LoadRide();
    // Loading the ride changes the stored settings themselves and not just the display, so the
    // rest of the ride sees them off.
    EXPECT_FALSE(ControllerStates.detachBrakes);
    EXPECT_FALSE(ControllerStates.invertControls);
    EXPECT_FALSE(hud->cbInvertControls->value());
    EXPECT_FALSE(hud->cbInvertControlsBtn->isEnabled());
    EXPECT_TRUE(hud->sldSensitivityBtn->isEnabled());
    EXPECT_TRUE(Inside(hud->btnWheelieLeftMover));  // not mirrored
}

TEST_F(HudFixture, ListChangesBeforeTheFirstPhysicsStepAreIgnored) {
    fx.SetFrameSeconds(0.005);  // short frames: the scene starts before its first physics step
    LoadRide();
    // Back to normal frames before the check: the two steps below then cover enough time for the
    // first physics step, after which list changes count.
    fx.SetFrameSeconds(1.0 / 60);
    ASSERT_FALSE(hud->settingsInitialized);
    hud->comboSteering->Set("Buttons");
    EXPECT_EQ(ControllerStates.steeringType, SteeringType::Tilt);
    fx.Step(2);
    ASSERT_TRUE(hud->settingsInitialized);
    hud->comboThrottle->Set("Auto");
    EXPECT_EQ(ControllerStates.throttleType, ThrottleType::Auto);
    // The list works with the key "Auto", while the label shows its translated text.
    EXPECT_EQ(hud->lblComboThrottle->text, LanguageHelper::GetTextFromKey("Auto"));
}

TEST_F(HudFixture, TheSettingsPanelAppliesAtOnceAndSavesOnClose) {
    LoadRideAndGo();
    Tap("btnPause");
    RunRealSeconds(0.5);
    Tap("btnPauseSettings");
    RunRealSeconds(0.5);
    ASSERT_TRUE(hud->isPanelSettingsActive);
    EXPECT_TRUE(hud->isModalBackgroundLevel2Active);
    EXPECT_EQ(hud->lblComboSteering->text, LanguageHelper::GetTextFromKey("Tilt"));

    Tap("cbInvertControls");
    EXPECT_TRUE(ControllerStates.invertControls);
    // The default layout swaps sides: the big throttle is on the left now.
    EXPECT_TRUE(hud->btnLeftBigThrottleET->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud->btnRightBigThrottleET->gameObject().activeInHierarchy());
    // Buttons with automatic throttle make the compact layout. Choosing it switches off the
    // inversion that was ticked a moment ago, and the brake moves to the bottom.
    hud->comboSteering->Set("Buttons");
    hud->comboThrottle->Set("Auto");
    EXPECT_FALSE(ControllerStates.invertControls);  // the compact layout has no sides to swap
    EXPECT_FALSE(ControllerStates.detachBrakes);
    EXPECT_TRUE(hud->btnBottomBrakeET->gameObject().activeInHierarchy());
    hud->sldSensitivity->SetValue(0.8f);

    Tap("btnSettingsClose");
    EXPECT_FALSE(hud->isPanelSettingsActive);
    EXPECT_FALSE(hud->isModalBackgroundLevel2Active);
    EXPECT_TRUE(hud->isPanelPauseActive);

    // Clears the values in memory, so that what is checked next can only have come from the save
    // made on closing the panel.
    ControllerStates = {};
    SaveManager::LoadControllerStates();
    EXPECT_EQ(ControllerStates.steeringType, SteeringType::Buttons);
    EXPECT_EQ(ControllerStates.throttleType, ThrottleType::Auto);
    EXPECT_FALSE(ControllerStates.detachBrakes);
    EXPECT_FLOAT_EQ(ControllerStates.sensitivity, 0.8f);

    LoadRide();  // the next ride shows what was saved
    EXPECT_EQ(hud->comboSteering->value(), "Buttons");
    EXPECT_EQ(hud->comboThrottle->value(), "Auto");
}

TEST_F(HudFixture, TheMissionPanelComesInThenShowsTheTrack) {
    Mission mission(MissionType::Finish_in_Time, 3, 2, 10, 90, -1, Location::Highway, DifficultyMode::OneWay,
                    TimeOfDay::Noon, 5, 500, 30, 1);
    GameStateManager.gameMode = GameMode::Career;
    LoadRide();
    // Replaces the mission after the load with one whose numbers the test knows: 3 km with two
    // checkpoints.
    hud->currentMission = &mission;
    RunRealSeconds(1.5);  // "Go"
    // Each check sits just before or just after a change. Counted from Go, the panel is still out
    // at 2.45 s, in at 2.55 s and 6.75 s, out at 6.85 s, and the track is not ready at 8.05 s but
    // is at 8.15 s.
    RunRealSeconds(2.45);
    EXPECT_FALSE(Inside(hud->missionGroupMover));
    RunRealSeconds(0.1);  // 2.5 s after Go
    EXPECT_TRUE(Inside(hud->missionGroupMover));
    EXPECT_EQ(hud->missionLabel->text, LanguageHelper::GetMissionText());
    RunRealSeconds(4.2);
    EXPECT_TRUE(Inside(hud->missionGroupMover));
    RunRealSeconds(0.1);  // 6.8 s
    EXPECT_FALSE(Inside(hud->missionGroupMover));
    RunRealSeconds(1.2);
    EXPECT_FALSE(hud->isMissionValueLabelReady);
    RunRealSeconds(0.1);  // 8.1 s: the progress track
    ASSERT_TRUE(hud->isMissionValueLabelReady);
    EXPECT_TRUE(Inside(hud->missionGroupMover));
    EXPECT_EQ(hud->missionLabel->text, LanguageHelper::GetProgressText());
    // The track runs from -200 to 250, 450 units for the whole distance. Two checkpoints split it
    // into thirds: -200 + 150 = -50 and -200 + 300 = 100. Markers beyond the mission's count are
    // switched off.
    EXPECT_FLOAT_EQ(hud->missionCheckpoints[0]->transform().localPosition.x, -50);
    EXPECT_FLOAT_EQ(hud->missionCheckpoints[1]->transform().localPosition.x, 100);
    EXPECT_TRUE(hud->missionCheckpoints[1]->activeSelf());
    EXPECT_FALSE(hud->missionCheckpoints[2]->activeSelf());
    EXPECT_FLOAT_EQ(hud->missionFinishLine->transform().localPosition.x, 250);
    EXPECT_FLOAT_EQ(hud->missionMotor->transform().localPosition.x, -200);

    // 1500 m of 3 km is half the track: -200 + 225 = 25.
    ride->posZ = 1500;  // half way
    fx.Step(3);
    EXPECT_FLOAT_EQ(hud->missionMotor->transform().localPosition.x, 25);
}

TEST_F(HudFixture, MoreCheckpointsThanMarkersOrNoDistanceAreSafe) {
    Mission mission(MissionType::Finish_in_Time, 0, 20, 10, 90, -1, Location::Highway, DifficultyMode::OneWay,
                    TimeOfDay::Noon, 5, 500, 30, 1);
    GameStateManager.gameMode = GameMode::Career;
    LoadRide();
    hud->currentMission = &mission;
    RunRealSeconds(10);
    ASSERT_TRUE(hud->isMissionValueLabelReady);
    // Twenty checkpoints are more than there are markers, so each marker is used and the surplus
    // goes without one.
    for (auto& marker : hud->missionCheckpoints) EXPECT_TRUE(marker->activeSelf());
    // With a distance of zero there is no share of the track to work out, so the motor stays at
    // the start, -200, however far the ride goes.
    ride->posZ = 100;
    fx.Step(3);
    EXPECT_FLOAT_EQ(hud->missionMotor->transform().localPosition.x, -200);
}
