// The README's example script, read from the README itself, plays through without a failure:
// the commands a new user copies from it must work as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/ScriptFixture.h"
#include "engine/core/SourceDir.h"
#include "support/TempDir.h"

namespace {

// The first indented block after the "## Scripted sessions" heading, without its indent.
std::string ReadmeExampleScript() {
    std::ifstream in(engine::SourceDir() / "README.md");
    std::string line, script;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            if (inSection && !script.empty()) break;
            inSection = line == "## Scripted sessions";
            continue;
        }
        if (!inSection) continue;
        if (line.rfind("    ", 0) == 0)
            script += line.substr(4) + "\n";
        else if (!script.empty())
            break;
    }
    return script;
}

TEST(ReadmeScript, TheExampleScriptPlaysAsWritten) {
    const std::string script = ReadmeExampleScript();
    ASSERT_NE(script.find("quit"), std::string::npos) << "no example script found in the README:\n" << script;
    TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());  // its shot lands here
    const auto run = testing_support::RunScript(script, {}, 60, true);
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    EXPECT_FALSE(run.probes.empty());
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const size_t shot = line.find(" shot ");
        if (shot == std::string::npos) continue;
        std::istringstream words(line.substr(shot + 6));
        std::string file;
        words >> file;
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / file)) << file;
    }
}

}  // namespace
