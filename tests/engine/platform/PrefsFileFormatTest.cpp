#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PrefsFileFormat.h"

using engine::PrefsEntries;
using engine::PrefsFileFormat;

namespace {

// Names and values that would break a naive line format.
const PrefsEntries& OddEntries() {
    static const PrefsEntries entries = {
        {"", "empty name"},
        {"empty value", ""},
        {"tab\tinside", "a\tb\t"},
        {"new\nline", "\nleading and trailing\n"},
        {"back\\slash", "C:\\path\\"},
        {"looks escaped \\t \\n", "\\\\t"},
        {"carriage\rreturn", "\r\n"},
        {std::string("nul\0byte", 8), std::string("\0", 1)},
        {"lanesplit-prefs 1", "header text as a name"},
        {"utf-8 \xE6\x97\xA5\xE6\x9C\xAC", "\xC3\xA9\xFF\x80"},
        {"= ; # [section]", "  spaces kept  "},
    };
    return entries;
}

}  // namespace

TEST(PrefsFileFormat, OddNamesAndValuesRoundTrip) {
    const std::string text = PrefsFileFormat::Write(OddEntries());
    PrefsEntries read;
    std::string error;
    ASSERT_TRUE(PrefsFileFormat::Read(text, read, error)) << error;
    EXPECT_EQ(read, OddEntries());
}

// The file format outlives any one build: these bytes must stay readable.
TEST(PrefsFileFormat, WritesHeaderThenOneEscapedLinePerEntryInNameOrder) {
    const PrefsEntries entries = {{"b", "2\t\\"}, {"a", "1\n"}};
    // The checksums are CRC-32 as zlib computes it over every byte before the checksum line.
    EXPECT_EQ(PrefsFileFormat::Write(entries), "lanesplit-prefs 2\na\t1\\n\nb\t2\\t\\\\\ncrc32 c13c68d3\n");
    EXPECT_EQ(PrefsFileFormat::Write({}), "lanesplit-prefs 2\ncrc32 73b9f94d\n");
}

TEST(PrefsFileFormat, RejectsDamagedText) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"other header", "lanesplit-prefs 3\na\t1\n"},
        {"checked format without checksum", "lanesplit-prefs 2\na\t1\n"},
        {"no header", "a\t1\n"},
        {"header without newline", "lanesplit-prefs 1"},
        {"cut-off last line", "lanesplit-prefs 1\na\t1\nb\t2"},
        {"line without tab", "lanesplit-prefs 1\nab\n"},
        {"empty line", "lanesplit-prefs 1\n\n"},
        {"two tabs", "lanesplit-prefs 1\na\t1\t2\n"},
        {"unknown escape", "lanesplit-prefs 1\na\t\\x\n"},
        {"lone backslash at end", "lanesplit-prefs 1\na\\\t1\n"},
        {"repeated name", "lanesplit-prefs 1\na\t1\na\t2\n"},
    };
    for (const auto& c : cases) {
        PrefsEntries read = {{"stale", "entry"}};
        std::string error;
        EXPECT_FALSE(PrefsFileFormat::Read(c.text, read, error)) << c.what;
        EXPECT_TRUE(read.empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// CRC-32 catches every single-bit error: no flipped bit anywhere in a file reads as valid.
TEST(PrefsFileFormat, NoSingleFlippedBitPassesAsAValidFile) {
    const std::string text = PrefsFileFormat::Write({{"cash", "100"}, {"name", "rider"}, {"x", ""}});
    int damaged = 0;
    for (size_t bit = 0; bit < text.size() * 8; ++bit) {
        std::string flipped = text;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        PrefsEntries read;
        std::string error;
        const PrefsFileFormat::Status status = PrefsFileFormat::Load(flipped, read, error);
        ASSERT_NE(status, PrefsFileFormat::Status::Valid) << "bit " << bit;
        EXPECT_FALSE(error.empty()) << "bit " << bit;
        if (status == PrefsFileFormat::Status::Damaged) ++damaged;
    }
    // Only the header's bits make a file unusable; everything else is salvaged entry by entry.
    EXPECT_EQ(damaged, static_cast<int>((text.size() - PrefsFileFormat::kHeader.size() - 1) * 8));
}

TEST(PrefsFileFormat, ADamagedLineCostsOnlyItsOwnEntry) {
    std::string text = PrefsFileFormat::Write({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    text.replace(text.find("b\t2"), 3, "b 2");  // the tab gone
    PrefsEntries read;
    std::string error;
    EXPECT_EQ(PrefsFileFormat::Load(text, read, error), PrefsFileFormat::Status::Damaged);
    EXPECT_EQ(read, (PrefsEntries{{"a", "1"}, {"c", "3"}}));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(PrefsFileFormat::Read(text, read, error));  // the strict reader takes none of it
    EXPECT_TRUE(read.empty());
}
