/*
 * Feeds tab-separated text straight to the table parser, without files or global state. One test
 * reads a valid table with many format variations and queries it by key and language index; the
 * other runs malformed inputs and compares the error text, which starts with the given name and a
 * line number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LocalizationTable.h"

namespace {

using engine::LocalizationTable;

TEST(LocalizationTable, ReadsCommentsBlankLinesCrLfAByteOrderMarkAndEscapes) {
    // The text starts with a UTF-8 byte order mark and mixes CRLF with LF endings. A doubled
    // backslash here is a single one in the parsed text, so \\n reaches the parser as an escape,
    // whereas \n ends a row.
    const std::string text =
        "\xEF\xBB\xBF# texts\r\n"
        "\r\n"
        "Key\tChinese\tEnglish\r\n"
        "# ride\n"
        "Ok\t确定\tOK\n"
        "ok\t好\tfine\n"
        "Lines\t第一行\\n第二行\tone\\ttab \\\\ slash\n"
        "Blank\t\t\n"
        "Last\t最后\tlast";  // no final newline
    // A successful parse has to clear whatever the string held before.
    std::string error = "stale";
    const auto table = LocalizationTable::Parse(text, "strings.tsv", error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(table->Languages(), (std::vector<std::string>{"Chinese", "English"}));
    // Indexes count the language columns without the key column, and names are matched by case; -1
    // means not found.
    EXPECT_EQ(table->LanguageIndex("English"), 1);
    EXPECT_EQ(table->LanguageIndex("english"), -1);
    EXPECT_EQ(*table->Find("Ok", 0), "确定");
    EXPECT_EQ(*table->Find("ok", 1), "fine");  // keys are case-sensitive
    EXPECT_EQ(*table->Find("Lines", 0), "第一行\n第二行");
    EXPECT_EQ(*table->Find("Lines", 1), "one\ttab \\ slash");
    // A row with an empty text is found and gives an empty string; null is kept for an unknown key
    // or a language index outside 0 to 1.
    EXPECT_EQ(*table->Find("Blank", 1), "");
    EXPECT_EQ(*table->Find("Last", 1), "last");
    EXPECT_EQ(table->Find("Missing", 0), nullptr);
    EXPECT_EQ(table->Find("Ok", 2), nullptr);
    EXPECT_EQ(table->Find("Ok", -1), nullptr);
    // Sorted by byte value, not in file order, hence "Ok" before "ok".
    EXPECT_EQ(table->Keys(), (std::vector<std::string>{"Blank", "Last", "Lines", "Ok", "ok"}));
}

TEST(LocalizationTable, AMalformedTableIsRejectedWithTheLineAndTheReason) {
    const std::string header = "Key\tChinese\tEnglish\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "strings.tsv:1: no header line"},
        {"# only a comment\n\n", "strings.tsv:2: no header line"},
        {"Ok\t确定\tOK\n", "strings.tsv:1: the header must start with \"Key\""},
        {"# texts\nKey\n", "strings.tsv:2: the header names no language"},
        {"Key\tChinese\t\n", "strings.tsv:1: language column 2 has no name"},
        {"Key\tChinese\tChinese\n", "strings.tsv:1: language \"Chinese\" appears twice in the header"},
        {header + "Ok\t确定\n",
         "strings.tsv:2: expected 3 tab-separated columns (key and 2 languages), found 2"},
        {header + "Ok\t确定\tOK\tmore\n",
         "strings.tsv:2: expected 3 tab-separated columns (key and 2 languages), found 4"},
        {header + "Ok 确定 OK\n",
         "strings.tsv:2: expected 3 tab-separated columns (key and 2 languages), found 1"},
        {header + "\t确定\tOK\n", "strings.tsv:2: the key is empty"},
        {header + "Ok\t确定\tOK\n# again\nOk\t好\tfine\n", "strings.tsv:4: key \"Ok\" is already on line 2"},
        {header + "Ok\t确定\tO\\K\n", "strings.tsv:2: English text of \"Ok\": unknown escape \\K"},
        {header + "Ok\t确定\\\tOK\n", "strings.tsv:2: Chinese text of \"Ok\": a backslash ends the text"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LocalizationTable::Parse(c.text, "strings.tsv", error)) << c.text;
        // Compares the beginning only, so a message may go on after the expected words.
        EXPECT_TRUE(error.starts_with(c.error)) << "text:\n" << c.text << "\nerror: " << error;
    }
}

}  // namespace
