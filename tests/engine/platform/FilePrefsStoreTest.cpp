#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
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

// A read that fails (no permission, a disk error) says nothing about the bytes: they must survive
// the run untouched, however often the game saves.
TEST_F(FilePrefsStoreTest, AFileThatCannotBeReadIsNeverWrittenOverInThatRun) {
    {
        engine::FilePrefsStore store(dir_.Path());
        store.SetString("cash", "100");
        ASSERT_TRUE(store.Flush());
    }
    const std::string before = ReadFile(PrefsPath());
    for (const char* reason : {"Permission denied", "Input/output error"}) {
        SCOPED_TRACE(reason);
        LogCapture log;
        engine::FilePrefsStore store(dir_.Path(), [&](const fs::path&) {
            return engine::PrefsFileRead{engine::PrefsFileRead::Outcome::Unreadable, {}, reason};
        });
        EXPECT_FALSE(store.HasKey("cash"));
        store.SetString("cash", "0");
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        ASSERT_EQ(log.Lines().size(), 1u);  // said once, not at every save
        EXPECT_NE(log.Lines()[0].find(reason), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("saving nothing"), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(ReadFile(PrefsPath()), before);
        EXPECT_EQ(FileNames(dir_.Path()), std::set<std::string>{"prefs"});
    }
    // Once the file reads again, the profile is all there.
    EXPECT_EQ(engine::FilePrefsStore(dir_.Path()).GetString("cash", ""), "100");
}

// Whatever sits at the profile's path, the start neither blocks nor reads without end: anything
// but a regular file of sane size is kept aside and the game starts with an empty profile.
TEST_F(FilePrefsStoreTest, APipeADeviceOrAHugeFileIsKeptAsideWithoutBlockingOrReadingItAll) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } cases[] = {
        // clang-format off
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a named pipe"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "a device"},
        {"link to /dev/urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); }, "a device"},
        // clang-format on
        {"file over the bound",
         [](const fs::path& p) { WriteFile(p, std::string(engine::kMaxPrefsFileBytes + 1, 'x')); },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir.Path() / "prefs";
        c.make(prefs);
        const fs::file_type kind = fs::symlink_status(prefs).type();
        LogCapture log;
        engine::FilePrefsStore store(dir.Path());

        EXPECT_FALSE(store.HasKey("x"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.reason), std::string::npos) << log.Lines()[0];
        const fs::path aside = dir.Path() / "prefs.damaged-20261227-135713";
        EXPECT_EQ(FileNames(dir.Path()), std::set<std::string>{aside.filename().string()});
        EXPECT_EQ(fs::symlink_status(aside).type(), kind);  // the thing itself, moved, not followed

        store.SetString("fresh", "1");
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs)));
        EXPECT_EQ(engine::FilePrefsStore(dir.Path()).GetString("fresh", ""), "1");
    }
}

// A save killed between making its temporary file and renaming it leaves the whole file behind.
TEST_F(FilePrefsStoreTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    {
        engine::FilePrefsStore store(dir_.Path());
        store.SetString("cash", "100");
        ASSERT_TRUE(store.Flush());
        store.SetString("cash", "200");
    }
    // What the killed save had written: a complete newer file under its temporary name.
    const std::string newer = "lanesplit-prefs 1\ncash\t200\n";
    WriteFile(dir_.Path() / "prefs.tmp-Ab12Cd", newer);
    WriteFile(dir_.Path() / "prefs.tmp-zz99zz", "");
    WriteFile(dir_.Path() / "notes.tmp-Ab12Cd", "not ours");
    // A game killed between making its start-up write probe and removing it leaves that too.
    WriteFile(dir_.Path() / ".write-check-4242", "");
    LogCapture log;
    engine::FilePrefsStore store(dir_.Path());

    EXPECT_EQ(store.GetString("cash", ""), "100");  // the rename never happened: the old file counts
    EXPECT_EQ(FileNames(dir_.Path()), (std::set<std::string>{"notes.tmp-Ab12Cd", "prefs"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("removed 3 temporary"), std::string::npos) << log.Lines()[0];
}

TEST_F(FilePrefsStoreTest, ASecondStoreOnAHeldFolderReadsButNeverWrites) {
    engine::FilePrefsStore first(dir_.Path());
    EXPECT_FALSE(first.InUseByAnotherGame());
    first.SetString("cash", "100");
    ASSERT_TRUE(first.Flush());
    const std::string saved = ReadFile(PrefsPath());
    // The first game is saving right now: its temporary file must survive the second start.
    WriteFile(dir_.Path() / "prefs.tmp-Ab12Cd", "being written");
    {
        LogCapture log;
        engine::FilePrefsStore second(dir_.Path());
        EXPECT_TRUE(second.InUseByAnotherGame());
        EXPECT_EQ(second.GetString("cash", ""), "100");
        second.SetString("cash", "5");
        EXPECT_FALSE(second.Flush());
        EXPECT_EQ(ReadFile(PrefsPath()), saved);
        EXPECT_TRUE(fs::exists(dir_.Path() / "prefs.tmp-Ab12Cd"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("in use by another running game"), std::string::npos) << log.Lines()[0];
    }
    // The lock goes with the store that held it.
    EXPECT_TRUE(first.Flush());
    fs::remove(dir_.Path() / "prefs.tmp-Ab12Cd");
}

TEST_F(FilePrefsStoreTest, TheLockIsFreeOnceItsHolderIsGone) {
    { engine::FilePrefsStore first(dir_.Path()); }
    engine::FilePrefsStore next(dir_.Path());
    EXPECT_FALSE(next.InUseByAnotherGame());
}

// A flipped bit that leaves a well-formed file is caught by the checksum: the file is copied aside
// exactly as it was and every entry that still reads is kept, so one bad bit costs one value.
TEST_F(FilePrefsStoreTest, AFlippedBitIsCaughtKeptAsideAndTheRestStillLoads) {
    {
        engine::FilePrefsStore store(dir_.Path());
        store.SetString("cash", "100");
        store.SetString("gold", "7");
        store.SetString("keys", "3");
        ASSERT_TRUE(store.Flush());
    }
    std::string bytes = ReadFile(PrefsPath());
    const size_t at = bytes.find("gold\t7") + 5;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);  // "7" becomes "6"
    WriteFile(PrefsPath(), bytes);

    {
        LogCapture log;
        engine::FilePrefsStore store(dir_.Path());
        const fs::path aside = dir_.Path() / "prefs.damaged-20261227-135713";
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_EQ(ReadFile(PrefsPath()), bytes);  // a copy: the file stays until the next save replaces it
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("checksum"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(aside.string()), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(store.GetString("cash", ""), "100");
        EXPECT_EQ(store.GetString("keys", ""), "3");
        EXPECT_EQ(store.GetString("gold", ""), "6");  // the typed store's two copies catch this one
        ASSERT_TRUE(store.Flush());
    }
    LogCapture quiet;
    EXPECT_EQ(engine::FilePrefsStore(dir_.Path()).GetString("cash", ""), "100");
    EXPECT_TRUE(quiet.Lines().empty());  // the saved file checks out again
}

TEST_F(FilePrefsStoreTest, AFileWithoutTheChecksumFromAnEarlierBuildStillLoads) {
    WriteFile(PrefsPath(), "lanesplit-prefs 1\ncash\t100\n");
    LogCapture log;
    engine::FilePrefsStore store(dir_.Path());
    EXPECT_EQ(store.GetString("cash", ""), "100");
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadFile(PrefsPath()).rfind("lanesplit-prefs 2\n", 0), 0u);  // saved in today's form
}
