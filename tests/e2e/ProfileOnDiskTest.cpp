#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/FilePrefsStore.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::RunProgram;

namespace {
std::string RunToMenu(const fs::path& dir) {
    auto r = RunProgram(LANESPLIT_BINARY, "--headless --seconds 6 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}
}  // namespace

TEST(ProfileOnDisk, TheSecondRunLoadsWhatTheFirstSaved) {
    // A folder of its own: other checkouts may run these tests at the same time.
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    RunToMenu(dir);
    ASSERT_TRUE(fs::exists(dir / "prefs"));
    const auto first = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string());
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_NE(first.output.find("language = Chinese\n"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(", 0 damaged"), std::string::npos) << first.output;

    // The second start finds the language saved and keeps the first start's date.
    RunToMenu(dir);
    const auto second = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string());
    EXPECT_EQ(second.output, first.output);
}

TEST(ProfileOnDisk, ARandomBytesFileIsKeptAsideAndTheGameStillReachesTheMenu) {
    // A folder of its own: other checkouts may run these tests at the same time.
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    fs::create_directories(dir);
    std::mt19937 rng(7);
    std::string junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    std::ofstream(dir / "prefs", std::ios::binary) << junk;

    const std::string out = RunToMenu(dir);
    EXPECT_NE(out.find("scene: menuScene"), std::string::npos) << out;
    int damagedCopies = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.damaged-", 0) != 0) continue;
        ++damagedCopies;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, junk);  // the bad file is kept byte for byte
    }
    EXPECT_EQ(damagedCopies, 1);
    const auto now = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string());
    EXPECT_NE(now.output.find("language = Chinese\n"), std::string::npos) << now.output;
}

TEST(ProfileOnDisk, ToolNamesAMissingOrDamagedFile) {
    // A folder of its own: other checkouts may run these tests at the same time.
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    EXPECT_EQ(RunProgram(LANESPLIT_PROFILE_TOOL, dir.string()).exitCode, 1);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs") << "not a profile\n";
    const auto r = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("damaged"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "prefs"));  // the tool never moves the player's file
}

TEST(ProfileOnDisk, ASecondGameOnTheSameFolderSaysSoAndStops) {
    // A folder of its own: other checkouts may run these tests at the same time.
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    RunToMenu(dir);
    const std::string saved = [&] {
        std::ifstream in(dir / "prefs", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }();
    // This test holds the folder as a running game does.
    engine::FilePrefsStore running(dir);
    ASSERT_FALSE(running.InUseByAnotherGame());

    const auto second = RunProgram(LANESPLIT_BINARY, "--headless --seconds 6 --data-dir " + dir.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("lanesplit: the data folder " + dir.string() +
                                 " is in use by another running game"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("scene: "), std::string::npos) << second.output;  // it never started
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;  // one line
    std::ifstream in(dir / "prefs", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), saved);
}

// Values that mean nothing (a negative balance, an offer timer far below 0) load as their defaults
// and reach the file repaired after a session that only visits the menu, as the README promises.
TEST(ProfileOnDisk, ValuesRepairedAtTheStartAreWrittenBackWithoutAnyGroupBeingSaved) {
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    const auto set = RunProgram(
        LANESPLIT_PROFILE_TOOL,
        dir.string() + " set hasAgreedTerms=true totalCash=-5 totalGold=12 starterKitTime=-3.4e38");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    RunToMenu(dir);
    const auto dump = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string());
    EXPECT_EQ(dump.exitCode, 0);
    for (const char* line :
         {"totalCash = 0\n", "totalGold = 12\n", "starterKitTime = 10800\n", ", 0 damaged"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(dump.output.find(line), std::string::npos) << dump.output;
    }
}
