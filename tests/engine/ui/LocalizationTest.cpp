/*
 * Exercises the global localisation service: loading a table file, choosing a language, looking up
 * keys and reporting what is missing. The service is reached through static calls, so the fixture
 * resets it around each test, and tests write their own small tables to a temporary directory. A
 * look-up without a table loads one from the table path by itself; failures show up as log lines,
 * and missing keys come back as their own text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Localization.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Localization;

const char* const kTable =
    "Key\tChinese\tEnglish\n"
    "Ok\t确定\tOK\n"
    "Play\t开始\tPlay\n";

// Each test starts and ends with no table, so the next look-up reads the shipped file again.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The empty path goes back to the default one, which the last test relies on to find the
        // shipped table.
        Localization::SetTablePath({});
        Localization::Unload();
    }
    // The same reset again, so that a test's path, which points into its temporary directory, does
    // not stay behind in the static state.
    void TearDown() override { SetUp(); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir_.Path() / name;
        // Binary mode keeps line endings as written on every platform. The unnamed stream closes
        // at the end of the statement, so the file is complete before its path is used.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void LoadTestTable() {
        std::string error;
        // An ASSERT in a helper leaves just the helper; the calling test carries on and fails at
        // its own checks.
        ASSERT_TRUE(Localization::LoadFile(Write("strings.tsv", kTable), error)) << error;
    }

    TempDir dir_;
};

TEST_F(LocalizationTest, LooksKeysUpInTheDefaultLanguageUntilAnotherIsSet) {
    LoadTestTable();
    EXPECT_EQ(Localization::Language(), "Chinese");
    EXPECT_EQ(Localization::Get("Ok"), "确定");
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(Localization::Get("Ok"), "OK");
    EXPECT_TRUE(Localization::Has("Play"));
    EXPECT_FALSE(Localization::Has("play"));
}

TEST_F(LocalizationTest, ALanguageTheTableLacksFallsBackToTheDefaultLanguage) {
    LoadTestTable();
    // Starting from English shows that an unknown language switches to the default rather than
    // keeping the current one.
    Localization::SetLanguage("English");
    // Created after the load and the first switch, so the single line expected below belongs to
    // the unknown language.
    LogCapture log;
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::Language(), "Chinese");
    EXPECT_EQ(Localization::Get("Play"), "开始");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Klingon"), std::string::npos) << log.Lines()[0];
}

TEST_F(LocalizationTest, AMissingKeyReadsAsItselfAndIsLoggedOncePerKey) {
    LoadTestTable();
    LogCapture log;
    EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(Localization::Get("Other"), "Other");
    // A known key in between adds no line: four look-ups, two missing keys, two lines.
    EXPECT_EQ(Localization::Get("Ok"), "确定");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Localization: no text for key \"NoSuchKey\"",
                                                     "Localization: no text for key \"Other\""}));
}

TEST_F(LocalizationTest, AFailedLoadNamesTheFileAndLineAndKeepsTheTableInUse) {
    LoadTestTable();
    Localization::SetLanguage("English");
    const auto broken = Write("broken.tsv", "Key\tChinese\tEnglish\nOk\t确定\tOK\nOk\t好\tfine\n");
    std::string error;
    EXPECT_FALSE(Localization::LoadFile(broken, error));
    EXPECT_EQ(error, broken.string() + ":3: key \"Ok\" is already on line 2");
    const auto missing = dir_.Path() / "missing.tsv";
    EXPECT_FALSE(Localization::LoadFile(missing, error));
    // No line number here, since the file was never opened.
    EXPECT_EQ(error, missing.string() + ": cannot open the localisation table");
    // After two failed loads both the language and the texts are those of the first table, so a
    // load must not touch the current state until it has succeeded.
    EXPECT_EQ(Localization::Language(), "English");
    EXPECT_EQ(Localization::Get("Ok"), "OK");
}

TEST_F(LocalizationTest, ALookUpBeforeAnyLoadReadsTheTablePath) {
    // Setting the path reads nothing yet; the first Get triggers the load.
    Localization::SetTablePath(Write("strings.tsv", kTable));
    EXPECT_FALSE(Localization::IsLoaded());
    EXPECT_EQ(Localization::Get("Ok"), "确定");
    EXPECT_TRUE(Localization::IsLoaded());
}

TEST_F(LocalizationTest, ATablePathThatCannotBeReadIsLoggedOnceAndKeysReadAsThemselves) {
    const auto missing = dir_.Path() / "missing.tsv";
    Localization::SetTablePath(missing);
    LogCapture log;
    EXPECT_EQ(Localization::Get("Ok"), "Ok");
    // The second look-up must neither log the load failure again nor repeat the line for the key.
    EXPECT_EQ(Localization::Get("Ok"), "Ok");
    EXPECT_EQ(Localization::Language(), "");
    // Choosing a language while no table is loaded adds no log line either.
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Localization: " + missing.string() + ": cannot open the localisation table",
                               "Localization: no text for key \"Ok\""}));
}

TEST_F(LocalizationTest, TheShippedTableIsFoundAndLoads) {
    // Nothing sets a path in this test, so this is the default path after the reset in SetUp.
    EXPECT_TRUE(std::filesystem::is_regular_file(Localization::TablePath())) << Localization::TablePath();
    std::string error;
    EXPECT_TRUE(Localization::Load(error)) << error;
    EXPECT_EQ(Localization::Language(), "Chinese");
}

}  // namespace
