// The settings panels as a player uses them: graphics, weather and controls changed, the panels
// closed, and a second run finding every value again, in the game and in the saved file. The
// frames are drawn and kept under build/test-screenshots/.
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

// Looks a value up by its whole name in a dump of "name = value" lines. A name that is absent
// gives "(missing)", which fails a comparison with a readable text instead of an empty one.
std::string ProfileValue(const std::string& dump, const std::string& name) {
    const std::string key = "\n" + name + " = ";
    // The line break in front of the key ties the name to the start of a line, so it can't match
    // the tail of a longer name. The dump gets one as well, or its first line could never be
    // found.
    const size_t at = ("\n" + dump).find(key);
    if (at == std::string::npos) return "(missing)";
    // The position was found in a text one character longer than dump, hence the minus 1. With
    // "graphics = 1" as the first line, at is 0 and the key has 12 characters, so start is 11, the
    // place of the "1". On a last line without a break, substr simply stops at the end of the
    // text.
    const size_t start = at + key.size() - 1;
    return dump.substr(start, dump.find('\n', start) - start);
}
}  // namespace

TEST(MenuSettingsSession, ChangedSettingsAreThereInTheNextRun) {
    TempDir dir;
    GameSessionOptions options;
    options.dataDir = dir.Path().string();
    // Values are changed in ways that drag others along: High turns the weather effects on, Medium
    // turns them off and disables their box, and Buttons disables inverting and calibrating.
    // Calibration therefore has to come before Buttons is chosen. A tilt of 0.8 is expected to
    // give an offset of 0.5, not 0.8. The tap at 60 620, with the steering list open, must leave
    // Buttons chosen.
    const std::string first =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSettings\n"
        "8.8  shot " +
        Shot("menu-settings-main.png") +
        "\n"
        "9.0  tapon btnSettingsAdvanced\n"
        "9.7  choose comboGraphics High\n"
        "10.6 expect Globals.graphicsQuality = High\n"
        "10.6 expect Globals.showWeatherEffects = true\n"
        "10.6 expect enabled cbWeatherEffects = true\n"
        "10.7 shot " +
        Shot("menu-settings-advanced-high.png") +
        "\n"
        "10.8 choose comboGraphics Medium\n"
        "11.7 expect Globals.graphicsQuality = Medium\n"
        "11.7 expect Globals.showWeatherEffects = false\n"
        "11.7 expect enabled cbWeatherEffects = false\n"
        "11.7 expect text lblComboGraphics = 中\n"
        "11.8 shot " +
        Shot("menu-settings-advanced-medium.png") +
        "\n"
        "11.9 tapon btnAdvancedClose\n"
        "12.6 tapon btnSettingsControls\n"
        "13.3 shot " +
        Shot("menu-settings-controls-default.png") +
        "\n"
        "13.4 expect active btnLeftBigBrakeET = true\n"
        "13.4 expect active btnRightBigThrottleET = true\n"
        "13.5 tapon btnCalibrate\n"
        "14.1 tilt 0.8\n"
        "14.3 tapon btnCalibrationCalibrate\n"
        "14.6 expect ControllerStates.calibrationOffset = 0.5\n"
        "14.6 expect active lblCalibrationSuccess = true\n"
        "14.7 shot " +
        Shot("menu-settings-calibration.png") +
        "\n"
        "16.0 expect active lblCalibrationSuccess = false\n"
        "16.0 expect active lblCalibrationDescription = true\n"
        "16.1 tilt 0\n"
        "16.2 tapon btnCalibrationClose\n"
        "16.9 choose comboSteering Buttons\n"
        "17.8 choose comboThrottle Auto\n"
        "18.7 expect ControllerStates.steeringType = Buttons\n"
        "18.7 expect ControllerStates.throttleType = Auto\n"
        "18.7 expect ControllerStates.invertControls = false\n"
        "18.7 expect ControllerStates.detachBrakes = false\n"
        "18.7 expect enabled cbInvertControls = false\n"
        "18.7 expect enabled btnCalibrate = false\n"
        "18.7 expect active btnBottomBrakeET = true\n"
        "18.7 expect text lblComboSteering = 按钮\n"
        "18.8 shot " +
        Shot("menu-settings-controls-buttons-auto.png") +
        "\n"
        "18.9 tapon comboSteering\n"
        "19.3 shot " +
        Shot("menu-settings-steering-list.png") +
        "\n"
        "19.4 tap 60 620\n"
        "19.8 expect ControllerStates.steeringType = Buttons\n"
        "19.9 tapon btnControlsClose\n"
        "20.6 tapon btnSettingsClose\n"
        "21.3 quit\n";
    auto run = testing_support::RunScript(first, options, 40, true);
    ASSERT_EQ(run.parseError, "");
    // Fatal, because the saved values below mean something only if every step up to the quit at
    // 21.3 went through.
    ASSERT_EQ(run.failure, "");

    // Without "set" the tool prints the profile. It runs after the game has quit, so it shows what
    // reached the file and not what the game held in memory.
    const auto dump = testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string());
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // The file holds choices as numbers and switches as True or False with a capital, unlike the
    // names used in the scripts: Medium is 1, Buttons is 1 and Auto is 0.
    EXPECT_EQ(ProfileValue(dump.output, "graphics"), "1");
    EXPECT_EQ(ProfileValue(dump.output, "showWeatherEffects"), "False");
    EXPECT_EQ(ProfileValue(dump.output, "steeringType"), "1");
    EXPECT_EQ(ProfileValue(dump.output, "throttleType"), "0");
    EXPECT_EQ(ProfileValue(dump.output, "invertControls"), "False");
    EXPECT_EQ(ProfileValue(dump.output, "detachBrakes"), "False");
    EXPECT_EQ(ProfileValue(dump.output, "calibrationOffset"), "0.5");

    // Nothing is chosen in this run, so each value can only come from the saved profile. The panel
    // is opened as well, to see that its labels and disabled box follow the loaded values.
    const std::string second =
        "6.5  expect scene menuScene\n"
        "6.5  expect Globals.graphicsQuality = Medium\n"
        "6.5  expect Globals.showWeatherEffects = false\n"
        "6.5  expect ControllerStates.steeringType = Buttons\n"
        "6.5  expect ControllerStates.throttleType = Auto\n"
        "6.5  expect ControllerStates.invertControls = false\n"
        "6.5  expect ControllerStates.detachBrakes = false\n"
        "6.5  expect ControllerStates.calibrationOffset = 0.5\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSettings\n"
        "8.7  tapon btnSettingsControls\n"
        "9.4  expect text lblComboSteering = 按钮\n"
        "9.4  expect text lblComboThrottle = 自动\n"
        "9.4  expect enabled cbInvertControls = false\n";
    // The same options point to the same data folder; fresh ones would lose the link between the
    // two runs.
    run = testing_support::RunScript(second, options, 20, false);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
}
