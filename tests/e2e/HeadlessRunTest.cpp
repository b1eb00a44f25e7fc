#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
struct Result {
    std::string output;
    int exitCode;
};

Result RunGame(const std::string& args) {
    const std::string command = std::string(LANESPLIT_BINARY) + " " + args + " 2>&1";
    Result r{{}, -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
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
