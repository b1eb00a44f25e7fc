#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunProgram.h"

namespace {
using Result = testing_support::ProgramResult;
Result RunGame(const std::string& args) { return testing_support::RunProgram(LANESPLIT_BINARY, args); }
}  // namespace

TEST(HeadlessRun, StartsThroughLogoMainAndLoadingIntoTheMenuThenExits) {
    const auto dir = std::filesystem::temp_directory_path() / "lanesplit-e2e-startup";
    std::filesystem::remove_all(dir);
    const Result r = RunGame("--headless --seconds 6 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    size_t at = 0;
    for (const char* line : {"scene: logoScene", "scene: mainScene", "scene: loadingScene", "scene: menuScene"}) {
        const size_t found = r.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order in:\n" << r.output;
        at = found;
    }
}

TEST(HeadlessRun, BadArgumentsAreAClearErrorWithUsage) {
    const Result r = RunGame("--seconds soon");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--seconds"), std::string::npos);
    EXPECT_NE(r.output.find("usage:"), std::string::npos);
}
