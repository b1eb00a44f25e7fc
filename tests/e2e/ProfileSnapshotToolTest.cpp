// profile-tool's snapshot and restore on a real data folder: a snapshot replays the profile it
// came from, and a snapshot that cannot be applied whole leaves the profile byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cloud/CloudSnapshot.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::RunProgram;
using testing_support::RunProgramSplit;

namespace {

// Binary mode keeps line endings as stored, so two reads can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void WriteAll(const fs::path& file, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // tool is started on it.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(ProfileSnapshotTool, ASnapshotReplaysItsProfileAndABadOneChangesNothing) {
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    const std::string d = dir.string();
    ASSERT_EQ(RunProgram(LANESPLIT_PROFILE_TOOL, d + " set totalCash=5000 level=7 experience=42").exitCode,
              0);

    const auto snapshot = RunProgramSplit(LANESPLIT_PROFILE_TOOL, d + " snapshot");
    ASSERT_EQ(snapshot.exitCode, 0) << snapshot.errors;
    cloud::StringPairs table;
    std::string error;
    std::string text = snapshot.output;
    ASSERT_TRUE(text.ends_with("\n"));
    // The closing newline belongs to the tool's output, not to the text parsed here. good.txt
    // below keeps it, so restore has to accept it.
    text.pop_back();
    ASSERT_TRUE(CloudSnapshot::ConvertToObject(text, table, error)) << error;
    // A key that is absent gives "(none)", so a failed check prints that instead of reading past
    // the end of the table.
    const auto value = [&table](const std::string& key) {
        const auto it =
            std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
        return it == table.end() ? std::string("(none)") : it->second;
    };
    EXPECT_EQ(value("1"), "5000");
    EXPECT_EQ(value("6"), "7");
    WriteAll(temp.Path() / "good.txt", snapshot.output);

    // "abc" under key "5": refused, with the reason, and the file not touched.
    std::replace_if(
        table.begin(), table.end(), [](const auto& e) { return e.first == "5"; },
        std::pair<std::string, std::string>{"5", "abc"});
    WriteAll(temp.Path() / "bad.txt", CloudSnapshot::ConvertToString(table));
    // The cash moves off 5000 while bad.txt still holds 5000 under key 1. A restore that applied
    // some values before refusing would therefore change the bytes, and the 5000 expected at the
    // end can only come from good.txt.
    ASSERT_EQ(RunProgram(LANESPLIT_PROFILE_TOOL, d + " set totalCash=1").exitCode, 0);
    const std::string before = ReadAll(dir / "prefs");
    const auto refused =
        RunProgram(LANESPLIT_PROFILE_TOOL, d + " restore " + (temp.Path() / "bad.txt").string());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(
        refused.output.find("snapshot refused: \"abc\" under key 5 is not a whole number; nothing changed"),
        std::string::npos)
        << refused.output;
    EXPECT_EQ(ReadAll(dir / "prefs"), before);

    // The good one brings the cash back.
    const auto restored =
        RunProgram(LANESPLIT_PROFILE_TOOL, d + " restore " + (temp.Path() / "good.txt").string());
    EXPECT_EQ(restored.exitCode, 0) << restored.output;
    const auto dump = RunProgram(LANESPLIT_PROFILE_TOOL, d);
    // The newline in the pattern ends the number, so 50001 would not match.
    EXPECT_NE(dump.output.find("totalCash = 5000\n"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("experience = 42\n"), std::string::npos);

    // A missing file is refused too.
    EXPECT_EQ(
        RunProgram(LANESPLIT_PROFILE_TOOL, d + " restore " + (temp.Path() / "none.txt").string()).exitCode,
        1);
}
