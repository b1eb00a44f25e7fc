// A saved profile on disk prepared by profile-tool, as a maintainer sets one up: the values are
// written into the folder (made when missing) and a game run on it starts from them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "support/RunProgram.h"

namespace testing_support {

// Options of a game on the folder after `profile-tool DIR set VALUES`; the test fails when the
// tool refuses the values.
inline GameSessionOptions ProfileSetByTool(const std::filesystem::path& dir, const std::string& values) {
    std::filesystem::create_directories(dir);
    const auto set = RunProgram(LANESPLIT_PROFILE_TOOL, dir.string() + " set " + values);
    EXPECT_EQ(set.exitCode, 0) << set.output;
    GameSessionOptions options;
    options.dataDir = dir.string();
    return options;
}

}  // namespace testing_support
