#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/FilePrefsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// 2026-12-27 13:57:13 UTC.
constexpr int64_t kNowMicros = 1'798'379'833'000'000;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> FileNames(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

class FilePrefsStoreTest : public testing::Test {
protected:
    void SetUp() override { engine::SetWallClock(&clock_); }
    void TearDown() override { engine::SetWallClock(nullptr); }

    fs::path PrefsPath() const { return dir_.Path() / "prefs"; }

    TempDir dir_;
    engine::ManualWallClock clock_{kNowMicros};
};

}  // namespace

TEST_F(FilePrefsStoreTest, FirstStartIsEmptyAndQuiet) {
    LogCapture log;
    engine::FilePrefsStore store(dir_.Path());
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FileNames(dir_.Path()).empty());
}

TEST_F(FilePrefsStoreTest, FlushedEntriesComeBackInTheNextProcess) {
    const std::pair<std::string, std::string> entries[] = {
        {"plain", "value"},
        {"tab\tname", "line\nbreak"},
        {"back\\slash\\", "\\n is not a newline"},
        {std::string("\0\r\n\t", 4), std::string("\xFF\0", 2)},
        {"", ""},
    };
    {
        engine::FilePrefsStore store(dir_.Path());
        for (const auto& [name, value] : entries) store.SetString(name, value);
        store.SetString("deleted", "x");
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
    }
    engine::FilePrefsStore reloaded(dir_.Path());
    for (const auto& [name, value] : entries) {
        ASSERT_TRUE(reloaded.HasKey(name));
        EXPECT_EQ(reloaded.GetString(name, "missing"), value);
    }
    EXPECT_FALSE(reloaded.HasKey("deleted"));
    EXPECT_EQ(FileNames(dir_.Path()), std::set<std::string>{"prefs"});
}

TEST_F(FilePrefsStoreTest, FlushCreatesAMissingDataFolder) {
    const fs::path nested = dir_.Path() / "a" / "b";
    engine::FilePrefsStore store(nested);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::FilePrefsStore(nested).GetString("k", ""), "v");
}

TEST_F(FilePrefsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "",
        "not a prefs file\n",
        "lanesplit-prefs 1\nname\tvalue",  // cut off: no final newline
        "lanesplit-prefs 1\nname\t\\q\n",
        "lanesplit-prefs 9\nname\tvalue\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(testing::PrintToString(text));
        TempDir dir;
        WriteFile(dir.Path() / "prefs", text);
        LogCapture log;
        engine::FilePrefsStore store(dir.Path());

        EXPECT_FALSE(store.HasKey("name"));
        const fs::path aside = dir.Path() / "prefs.damaged-20261227-135713";
        EXPECT_EQ(FileNames(dir.Path()), std::set<std::string>{aside.filename().string()});
        EXPECT_EQ(ReadFile(aside), text);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("could not read " + (dir.Path() / "prefs").string()), std::string::npos)
            << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(aside.string()), std::string::npos) << log.Lines()[0];

        // The next save writes a fresh file next to the kept one.
        store.SetString("fresh", "1");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(engine::FilePrefsStore(dir.Path()).GetString("fresh", ""), "1");
        EXPECT_EQ(ReadFile(aside), text);
    }
}

TEST_F(FilePrefsStoreTest, UnreadableFileIsKeptAsideWithoutOverwritingAnEarlierOne) {
    WriteFile(dir_.Path() / "prefs.damaged-20261227-135713", "kept from before");
    fs::create_directory(PrefsPath());  // reading a folder fails
    LogCapture log;
    engine::FilePrefsStore store(dir_.Path());

    EXPECT_EQ(ReadFile(dir_.Path() / "prefs.damaged-20261227-135713"), "kept from before");
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "prefs.damaged-20261227-135713-2"));
    EXPECT_FALSE(fs::exists(PrefsPath()));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A write that fails half-way (here: the file size limit, as a full disk would) must leave the old
// file whole, leave no temporary file behind and say so.
TEST_F(FilePrefsStoreTest, FailedWriteKeepsTheOldFile) {
    engine::FilePrefsStore store(dir_.Path());
    store.SetString("cash", "100");
    ASSERT_TRUE(store.Flush());
    const std::string before = ReadFile(PrefsPath());

    store.SetString("cash", "200");
    store.SetString("padding", std::string(64 * 1024, 'x'));
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 4096;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    const bool flushed = store.Flush();
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(ReadFile(PrefsPath()), before);
    EXPECT_EQ(FileNames(dir_.Path()), std::set<std::string>{"prefs"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("could not save " + PrefsPath().string()), std::string::npos)
        << log.Lines()[0];
    // The entries stay in memory and a later flush can still succeed.
    EXPECT_EQ(store.GetString("cash", ""), "200");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::FilePrefsStore(dir_.Path()).GetString("cash", ""), "200");
}

TEST_F(FilePrefsStoreTest, FolderThatCannotBeCreatedFailsTheFlush) {
    WriteFile(dir_.Path() / "file", "in the way");
    LogCapture log;
    engine::FilePrefsStore store(dir_.Path() / "file" / "data");
    store.SetString("k", "v");
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("could not save"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(ReadFile(dir_.Path() / "file"), "in the way");
}
