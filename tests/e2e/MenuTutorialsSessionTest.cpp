// The menu tutorials and the profile panel as a player meets them, on profiles prepared with
// profile-tool. The start screen shows only on a run's first visit to the menu, so each session
// is a run of its own. The frames are drawn and kept under build/test-screenshots/.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}

// A profile of its own, with the values set as profile-tool sets them.
class MenuTutorialsSession : public ::testing::Test {
  protected:
    // Has to come before Play, as it sets the data folder both use. The values are given as
    // "name=value" pairs with blanks between them and go to the tool in a single command.
    void Prepare(const std::string& values) {
        options_.dataDir = dir_.Path().string();
        // The ASSERT macros need a method that returns void, and on failure they leave this method
        // only.
        ASSERT_EQ(testing_support::RunScript("6.5 expect scene menuScene\n", options_, 20).failure, "");
        const auto set =
            testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, dir_.Path().string() + " set " + values);
        ASSERT_EQ(set.exitCode, 0) << set.output;
    }
    // Every call is a new run on the same folder, so a second Play in one test meets what the
    // first one saved.
    void Play(const std::string& script, double seconds = 40) {
        auto run = testing_support::RunScript(script, options_, seconds, true);
        ASSERT_EQ(run.parseError, "");
        EXPECT_EQ(run.failure, "");
    }
    // The career map, from the start screen through the game-mode screen.
    static std::string ToCareerMap() {
        // These steps fill 7.0 to 9.4, so a caller puts its menu check before them and times its
        // own steps after 9.4. The first btnPlay opens the game modes and the second, with Career
        // chosen, the map.
        return "7.0  tapon btnTouchToStart\n"
               "8.0  tapon btnPlay\n"
               "8.8  tapon btnCareer\n"
               "9.4  tapon btnPlay\n";
    }
    // The first `completed` missions of the first world done, the next one open.
    static std::string Missions(int completed) {
        // Gives all 42 missions of world 0 a state. Missions(4) sets 3 for missions 0 to 3, 5 for
        // mission 4 and 2 for missions 5 to 41; with 42 completed, none would be left open.
        std::string values = "missionsEverSaved#0=true";
        for (int i = 0; i < 42; ++i)
            values += " mission#0_" + std::to_string(i) + "=" +
                      (i < completed    ? "3"
                       : i == completed ? "5"
                                        : "2");
        return values;
    }
    // GoogleTest builds a new fixture object for each test, so no test sees another's profile.
    TempDir dir_;
    // Its dataDir is filled in by Prepare.
    GameSessionOptions options_;
};
}  // namespace

TEST_F(MenuTutorialsSession, FiveRidesBringTheProfileTutorialWhoseApplyOpensTheProfile) {
    // Two flags are told apart here: everShownTutorialProfile is set once the tutorial is open,
    // everOpenedProfileMenu is checked after Apply has led to the panel. The 5 set here is also
    // the play count the panel must show.
    Prepare("lifetimePlayCount=5");
    Play(
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "7.45 expect MenuTutorialManager.openTutorial = None\n"
        "7.68 shot " +
        Shot("menu-tutorial-flyin.png") +
        "\n"
        "7.6  expect MenuTutorialManager.openTutorial = Profile\n"
        "7.6  expect PlayerStats.everShownTutorialProfile = true\n"
        "8.2  shot " +
        Shot("menu-tutorial-profile.png") +
        "\n"
        "8.3  tapon btnTutorialProfileApply\n"
        "9.2  expect MenuTutorialManager.openTutorial = None\n"
        "9.2  expect MenuGlobals.isProfileActive = true\n"
        "9.2  expect PlayerStats.everOpenedProfileMenu = true\n"
        "9.2  expect text lblProfilePlayCountValue = 5\n");
}

TEST_F(MenuTutorialsSession, AfterOneRideTheCareerHelpTutorialOpensTheHelp) {
    Prepare("lifetimePlayCount=1");
    Play("6.5  expect scene menuScene\n" + ToCareerMap() +
         "10.0 expect MenuTutorialManager.openTutorial = Career\n"
         "10.6 shot " +
         Shot("menu-tutorial-career.png") +
         "\n"
         "10.7 tapon btnTutorialCareerApply\n"
         "11.5 expect MenuGlobals.isCareerHelpActive = true\n"
         "11.5 expect PlayerStats.everOpenedCareerHelpMenu = true\n");
}

TEST_F(MenuTutorialsSession, BackPressedAsSoonAsTheGateReopensLeavesNothingOpen) {
    Prepare("lifetimePlayCount=1");
    // The key goes down at 9.78, between the tap that opens the map at 9.4 and 10.0, when the test
    // above finds the Career tutorial open on the same profile. Going back in that gap must leave
    // no mask behind and must not use the tutorial up, so everShownTutorialCareer stays false.
    Play("6.5  expect scene menuScene\n" + ToCareerMap() +
         "9.78 key down escape\n"
         "9.8  key up escape\n"
         "10.5 expect MenuManager.menuMode = GameMode\n"
         "10.5 expect MenuTutorialManager.openTutorial = None\n"
         "10.5 expect MenuTutorialManager.isMaskActive = false\n"
         "10.5 expect PlayerStats.everShownTutorialCareer = false\n");
}

TEST_F(MenuTutorialsSession, AHardMissionBringsTheImpossibleTutorialInEveryRun) {
    Prepare(Missions(8));
    // Prepare runs once, outside the loop, so the second run starts from the profile the first one
    // left and must still bring the tutorial. Only the first run takes the picture.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Play("6.5  expect scene menuScene\n" + ToCareerMap() +
             "10.0 expect MenuTutorialManager.openTutorial = ImpossibleMission\n" +
             (run == 0 ? "10.6 shot " + Shot("menu-tutorial-impossible.png") + "\n" : std::string()) +
             "10.7 tapon btnTutorialImpossibleMissionApply\n"
             "11.4 expect MenuTutorialManager.openTutorial = None\n"
             "11.4 expect MenuManager.menuMode = Career\n");
    }
}

TEST_F(MenuTutorialsSession, TheUpgradeButtonOfANormalMissionSpotsThePowerUpgrade) {
    Prepare(Missions(4));
    // The warning's upgrade button leads from the map back to the garage, where the tutorial
    // opens. It is closed here and not applied, and still has to count as shown.
    Play("6.5  expect scene menuScene\n" + ToCareerMap() +
         "10.0 expect MenuCareerManager.isWarningShown = true\n"
         "10.1 tapon btnMissionWarningUpgrade\n"
         "10.8 expect MenuManager.menuMode = Garage\n"
         "10.8 expect MenuTutorialManager.openTutorial = PowerUpgradeOnMission\n"
         "11.4 shot " +
         Shot("menu-tutorial-power.png") +
         "\n"
         "11.5 tapon btnTutorialPowerUpgradeOnMissionClose\n"
         "12.2 expect MenuTutorialManager.openTutorial = None\n"
         "12.2 expect PlayerStats.everShownTutorialPowerUpgradeOnMission = true\n");
}

TEST_F(MenuTutorialsSession, ThirteenRidesBringTheCloudTutorialWhoseApplyOpensTheSettings) {
    // Five rides without everOpenedProfileMenu bring the Profile tutorial in the first test of
    // this class; with the flag set and 13 rides, Cloud is the one expected.
    Prepare("lifetimePlayCount=13 everOpenedProfileMenu=true");
    Play(
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "7.7  expect MenuTutorialManager.openTutorial = Cloud\n"
        "8.0  shot " +
        Shot("menu-tutorial-cloud.png") +
        "\n"
        "8.1  tapon btnTutorialCloudApply\n"
        "9.0  expect MenuGlobals.isSettingsActive = true\n");
}

TEST_F(MenuTutorialsSession, TheProfileShowsInKmhThenInMphWithTheSameGrade) {
    // 13 km in 125 seconds would average 374.4 km/h, more than the top speed of 260. The panel is
    // expected to show 3 minutes instead, the time 13 km takes at 260 km/h, which makes the
    // average 260 too. In miles that is 161.56 MPH and 8.08 MI., and the grade must not move with
    // the unit.
    Prepare(
        "lifetimePlayCount=3 lifetimePlayTime=125 lifetimeDistanceTraveled=13 lifetimeMaxSpeed=260 "
        "experience=2665");
    Play(
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "7.8  tapon btnProfile\n"
        "8.5  expect MenuGlobals.isProfileActive = true\n"
        "8.5  expect text lblProfileAverageSpeedValue = 260.00 KMH\n"
        "8.5  expect text lblProfileMaxSpeedValue = 260.00 KMH\n"
        "8.5  expect text lblProfileTotalDistanceValue = 13.00 KM\n"
        "8.5  expect text lblProfilePlayTimeValue = 00:03:00\n"
        "8.5  expect text lblProfileGradeValue = A\n"
        "8.6  shot " +
        Shot("menu-profile-kmh.png") +
        "\n"
        "8.8  tapon btnProfileClose\n"
        "9.5  tapon btnMainSettings\n"
        "10.2 tapon btnSettingsAdvanced\n"
        "10.9 choose comboSpeedUnit Mph\n"
        "11.8 expect Globals.speedUnit = Mph\n"
        "11.8 tapon btnAdvancedClose\n"
        "12.5 tapon btnSettingsClose\n"
        "13.2 tapon btnProfile\n"
        "13.9 expect text lblProfileAverageSpeedValue = 161.56 MPH\n"
        "13.9 expect text lblProfileTotalDistanceValue = 8.08 MI.\n"
        "13.9 expect text lblProfileGradeValue = A\n"
        "14.0 shot " +
        Shot("menu-profile-mph.png") + "\n");
}

TEST_F(MenuTutorialsSession, EveryMissionDoneShowsTheMissionsCompletedNoteOnce) {
    // Both worlds have to be complete: 42 missions in world 0 and 36 in world 1, each with the
    // state 3 that Missions gives a finished one. No mission is left open, and no tutorial may
    // stand beside the note.
    std::string values = "missionsEverSaved#0=true missionsEverSaved#1=true";
    for (int i = 0; i < 42; ++i) values += " mission#0_" + std::to_string(i) + "=3";
    for (int i = 0; i < 36; ++i) values += " mission#1_" + std::to_string(i) + "=3";
    Prepare(values);
    Play("6.5  expect scene menuScene\n" + ToCareerMap() +
         "10.2 expect MenuGlobals.hasShownMissionsFinishedMessage = true\n"
         "10.2 expect MenuTutorialManager.openTutorial = None\n"
         "10.3 shot " +
         Shot("menu-missions-completed.png") + "\n");
}
