// The built game and tool as a tester uses them: a profile prepared with profile-tool set, then
// a scripted run entering a ride through --ride.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::RunProgram;

namespace {
// Returns the exact bytes, or an empty string if the file cannot be opened.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(RideEntry, APreparedProfileIsLoadedAndTheRideEntered) {
    TempDir dir;
    const std::string dataDir = " --data-dir " + dir.Path().string();
    // The game runs on the folder first, so set edits a profile folder already in use.
    // AFolderWithNoProfileGetsOneTheGameLoads takes the other order.
    ASSERT_EQ(RunProgram(LANESPLIT_BINARY, "--headless --seconds 6" + dataDir).exitCode, 0);
    const auto set = RunProgram(LANESPLIT_PROFILE_TOOL,
                                dir.Path().string() + " set level=12 totalCash=5000 hasAgreedTerms=TRUE");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const auto dump = RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string());
    // The newlines on both sides pin a whole line: neither a longer name ending in "level" nor a
    // value such as 120 matches.
    EXPECT_NE(dump.output.find("\nlevel = 12\n"), std::string::npos) << dump.output;
    // The value was given as TRUE and is listed as True, so the dump shows the tool's own
    // spelling, not the typed one.
    EXPECT_NE(dump.output.find("\nhasAgreedTerms = True\n"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find(", 0 damaged"), std::string::npos) << dump.output;

    const fs::path script = dir.Path() / "ride.script";
    std::ofstream(script) << "9.0  expect scene gameHighwayDay\n"
                             "9.0  expect PlayerStats.level = 12\n"
                             "9.0  expect PlayerStats.totalCash = 5000\n"
                             "9.0  expect GameStateManager.gameMode = Endless\n";
    const auto run = RunProgram(LANESPLIT_BINARY, "--headless --ride Endless,OneWay,Highway,Noon --script " +
                                                      script.string() + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Each search starts where the previous scene was found, so the scenes must appear in this
    // order, with other output allowed between them. If menuScene were logged only before
    // mainScene, its search would miss. The assertion stops the test before npos could become the
    // next start.
    size_t at = 0;
    for (const char* line : {"scene: logoScene", "scene: mainScene", "scene: menuScene",
                             "scene: loadingScene", "scene: gameHighwayDay"}) {
        const size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order in:\n" << run.output;
        at = found;
    }
}

TEST(RideEntry, BadRideValuesAreAClearErrorPointingToHelp) {
    const auto r = RunProgram(LANESPLIT_BINARY, "--headless --ride Endless,OneWay,Highway,Dawn");
    EXPECT_EQ(r.exitCode, 2);
    // The whole output is compared, so one extra line printed before or after the message fails
    // this.
    EXPECT_EQ(
        r.output,
        "lanesplit: --ride: unknown time of day 'Dawn' (one of Noon|Evening|Night) (see lanesplit --help)\n");
}

TEST(ProfileToolSet, RefusalsLeaveTheFileAsItWas) {
    TempDir dir;
    ASSERT_EQ(
        RunProgram(LANESPLIT_BINARY, "--headless --seconds 6 --data-dir " + dir.Path().string()).exitCode, 0);
    const fs::path prefs = dir.Path() / "prefs";
    const std::string before = FileText(prefs);
    struct Case {
        const char* args;
        const char* message;
    };
    // The first and third cases put a valid value ahead of the bad one. A tool that saved level=12
    // before reaching nothing=1 would be caught by the byte comparison below.
    const Case cases[] = {
        {"set level=12 nothing=1", "no saved value is named 'nothing'"},
        {"set level=twelve", "level holds a whole number, not 'twelve'"},
        {"set language=English totalCash=5000.5", "totalCash holds a whole number, not '5000.5'"},
        {"set level", "not NAME=VALUE: 'level'"},
        {"set", "set needs at least one NAME=VALUE"},
    };
    // The cases share one profile and one baseline, which works because each refusal must leave
    // the file unchanged for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string() + " " + c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("nothing changed"), std::string::npos) << r.output;
        EXPECT_EQ(FileText(prefs), before);
    }

    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << "not a profile\n";
    const auto damaged = RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string() + " set level=12");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.output.find("damaged"), std::string::npos) << damaged.output;
    // A profile that cannot be read is kept as it is, not replaced by a new one holding level 12;
    // only a folder without a profile gets a new one, as the next test checks.
    EXPECT_EQ(FileText(prefs), "not a profile\n");
}

TEST(ProfileToolSet, AFolderWithNoProfileGetsOneTheGameLoads) {
    TempDir dir;
    const auto set = RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string() + " set level=12");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const fs::path script = dir.Path() / "level.script";
    // Level 12 is checked in the menu, inside the running game, so the file written by the tool
    // has to be one the game can load.
    std::ofstream(script) << "6.0  expect scene menuScene\n6.0  expect PlayerStats.level = 12\n";
    const auto run = RunProgram(
        LANESPLIT_BINARY, "--headless --script " + script.string() + " --data-dir " + dir.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
