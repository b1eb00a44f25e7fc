// The menu tutorials in a running menu: the wait after each trigger, what each apply does, the
// back key, the check made when the wait ends, one tutorial at a time, and what is saved.
#include <gtest/gtest.h>

#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuSceneFixture.h"
#include "menu/MenuTutorialManager.h"

namespace {
using T = MenuTutorial;

class MenuTutorials : public MenuSceneFixture {
  protected:
    void StartWithRides(int rides) {
        StartGame([rides] { PlayerStats.lifetimePlayCount = rides; });
        tutorials_ = MenuTutorialManager::Instance();
    }
    void TouchToStart() {
        Ready();
        hub_->OnTouchToStartButtonClicked();
    }
    std::string Open() const {
        auto open = tutorials_->OpenTutorialNow();
        return open ? std::string(MenuTutorialName(*open)) : "none";
    }
    // The career map, opened from the game-mode screen as Next would.
    void OpenCareerMap() {
        Ready();
        hub_->OnStartButtonClicked();  // home to the modes
        Ready();
        hub_->OnGameModeClicked(GameMode::Career);
        Ready();
        hub_->OnStartButtonClicked();  // the modes to the map
    }
    void SelectHardMission() {
        MissionManager* missions = MissionManager::Instance();
        Mission* mission = missions->GetSelectedMission();
        ASSERT_NE(mission, nullptr);
        mission->missionState = MissionState::ReadyHard;
    }
    MenuTutorialManager* tutorials_ = nullptr;
};
}  // namespace

TEST_F(MenuTutorials, TheProfileTutorialComesHalfASecondAfterTouchToStartAndIsSavedAsShown) {
    StartWithRides(5);
    TouchToStart();
    StepSeconds(0.4f);
    EXPECT_EQ(Open(), "none");
    StepSeconds(0.2f);
    EXPECT_EQ(Open(), "Profile");
    EXPECT_TRUE(MenuGlobals.isTutorialProfileActive);
    PlayerStats.everShownTutorialProfile = false;
    SaveManager::LoadTutorials();
    EXPECT_TRUE(PlayerStats.everShownTutorialProfile);
}

TEST_F(MenuTutorials, EachApplyDoesWhatItsTutorialPointsAt) {
    StartWithRides(5);
    TouchToStart();
    StepSeconds(0.7f);
    ASSERT_EQ(Open(), "Profile");
    MenuGlobals.UnblockButtons();
    tutorials_->ApplyTutorialClicked();
    EXPECT_EQ(Open(), "none");
    StepSeconds(0.3f);
    EXPECT_FALSE(MenuGlobals.isProfileActive);  // after the spotlight has gone
    StepSeconds(0.2f);
    EXPECT_TRUE(MenuGlobals.isProfileActive);
    EXPECT_TRUE(PlayerStats.everOpenedProfileMenu);
    Ready();
    hub_->OnProfileCloseClicked();

    // The cloud tutorial leads to the settings, which hold the cloud button.
    Ready();
    MenuGlobals.UnblockButtons();
    tutorials_->ShowTutorial(T::Cloud);
    Ready();
    tutorials_->ApplyTutorialClicked();
    StepSeconds(0.5f);
    EXPECT_TRUE(MenuGlobals.isSettingsActive);
    Ready();
    hub_->OnSettingsCloseButtonClicked();

    // The impossible-mission tutorial only closes.
    Ready();
    tutorials_->ShowTutorial(T::ImpossibleMission);
    Ready();
    tutorials_->ApplyTutorialClicked();
    StepSeconds(0.6f);
    EXPECT_EQ(Open(), "none");
    EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel1Active);
}

TEST_F(MenuTutorials, TheCareerHelpTutorialOpensTheHelpAndTheImpossibleOneShowsOncePerRun) {
    StartWithRides(1);
    TouchToStart();
    OpenCareerMap();
    StepSeconds(0.6f);
    ASSERT_EQ(Open(), "Career");
    Ready();
    tutorials_->ApplyTutorialClicked();
    StepSeconds(0.5f);
    EXPECT_TRUE(MenuGlobals.isCareerHelpActive);
    EXPECT_TRUE(PlayerStats.everOpenedCareerHelpMenu);
    Ready();
    MenuCareerManager::Instance()->OnCareerHelpCloseClicked();

    // With the help seen, a Hard mission brings the impossible-mission tutorial, once.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Ready();
        SelectHardMission();
        EXPECT_EQ(tutorials_->RunCareerScreenTrigger(), opening == 0);
        StepSeconds(0.6f);
        EXPECT_EQ(Open(), opening == 0 ? "ImpossibleMission" : "none");
        Ready();
        if (opening == 0) hub_->HandleBackKey();
        StepSeconds(0.7f);
    }
    // Its flag lasts for the run only: it is not among the saved ones.
    EXPECT_TRUE(PlayerStats.everShownTutorialImpossibleMission);
    SaveManager::SaveTutorials();
    PlayerStats.everShownTutorialImpossibleMission = false;
    SaveManager::LoadTutorials();
    EXPECT_FALSE(PlayerStats.everShownTutorialImpossibleMission);
}

TEST_F(MenuTutorials, ThePowerApplyBuysOnlyWhereTheUpgradeButtonWouldTakeThePress) {
    StartWithRides(0);
    int bought = 0;
    bool buttonEnabled = false;
    hub_->hooks.canBuyPowerStep = [&] { return buttonEnabled; };
    hub_->hooks.buyOnePowerStep = [&] { ++bought; };
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    ASSERT_TRUE(bike && bike->isOwned && bike->powerUpgradeCur < bike->powerUpgradeMax);
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        buttonEnabled = enabled;
        MenuGlobals.menuMode = MenuMode::Garage;
        MenuGlobals.isGarageActive = true;
        Ready();
        tutorials_->ShowTutorial(T::PowerUpgradeOnMission);
        Ready();
        tutorials_->ApplyTutorialClicked();
        StepSeconds(0.7f);
        EXPECT_EQ(Open(), "none");
    }
    EXPECT_EQ(bought, 1);
}

TEST_F(MenuTutorials, TheBackKeyDismissesWithoutApplying) {
    StartWithRides(5);
    TouchToStart();
    StepSeconds(0.6f);
    ASSERT_EQ(Open(), "Profile");
    hub_->HandleBackKey();  // the gate is still closed from the spotlight: lost
    EXPECT_EQ(Open(), "Profile");
    Ready();
    hub_->HandleBackKey();
    EXPECT_EQ(Open(), "none");
    StepSeconds(1);
    EXPECT_FALSE(MenuGlobals.isProfileActive);
    EXPECT_FALSE(tutorials_->panelTutorialMask->activeSelf());
}

TEST_F(MenuTutorials, ATutorialWhoseScreenWasLeftDuringItsWaitIsDroppedUnseen) {
    StartWithRides(5);
    TouchToStart();
    StepSeconds(0.42f);  // the gate is open again, the tutorial not yet up
    ASSERT_TRUE(MenuGlobals.IsButtonsReady());
    hub_->OnMainSettingsButtonClicked();
    StepSeconds(0.3f);
    EXPECT_EQ(Open(), "none");
    EXPECT_FALSE(PlayerStats.everShownTutorialProfile);
    // The next touch-to-start offers it again.
    Ready();
    hub_->OnSettingsCloseButtonClicked();
    Ready();
    MenuGlobals.isOnStartingScreen = true;
    hub_->OnTouchToStartButtonClicked();
    StepSeconds(0.6f);
    EXPECT_EQ(Open(), "Profile");
}

TEST_F(MenuTutorials, OneTutorialAtATimeAndANewSpotlightKeepsItsMask) {
    StartWithRides(5);
    TouchToStart();
    tutorials_->RunStartScreenTrigger();  // a second trigger in the same moment
    StepSeconds(0.6f);
    EXPECT_EQ(Open(), "Profile");
    int open = 0;
    for (bool flag : {MenuGlobals.isTutorialProfileActive, MenuGlobals.isTutorialCloudActive,
                      MenuGlobals.isTutorialCareerActive})
        open += flag;
    EXPECT_EQ(open, 1);

    // Dismissed, and another spotlight comes in before the first has switched its mask off.
    Ready();
    tutorials_->CloseTutorial(T::Profile);
    StepSeconds(0.1f);
    tutorials_->ShowTutorial(T::Cloud);
    StepSeconds(1);
    EXPECT_TRUE(tutorials_->panelTutorialMask->activeSelf());
    EXPECT_EQ(Open(), "Cloud");
}
