// The desktop's saved-games service: answers on a later frame, names that can never reach a path,
// files read with bounds and refused with a reason when damaged, and writes that a kill cannot
// leave half done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Crc32.h"
#include "engine/platform/LocalSavedGamesService.h"
#include "support/TempDir.h"

namespace {

using engine::LocalSavedGamesService;
using engine::SavedGameEvent;
using Kind = SavedGameEvent::Kind;

// gtest builds a new fixture object for each test, so the tests share no temporary folder. What
// they would share is the global frame counter, which they advance by hand in NextFrame to make
// the service release its answers.
class LocalSavedGamesTest : public ::testing::Test {
  protected:
    // frameCount is global to the process. Putting it back in TearDown keeps the frames counted
    // here from leaking into other tests.
    void SetUp() override { savedFrame_ = engine::Time::frameCount; }
    void TearDown() override { engine::Time::frameCount = savedFrame_; }

    // The events the service hands over on the next frame.
    std::vector<SavedGameEvent> NextFrame(LocalSavedGamesService& service) {
        // The counter has to move before DeliverEvents is called, because the service holds back
        // whatever was queued under the current frame number.
        ++engine::Time::frameCount;
        std::vector<SavedGameEvent> events;
        service.DeliverEvents([&](const SavedGameEvent& e) { events.push_back(e); });
        return events;
    }
    SavedGameEvent OnlyEvent(LocalSavedGamesService& service) {
        auto events = NextFrame(service);
        // This is EXPECT and not ASSERT because gtest's ASSERT macros return without a value and
        // so compile only in void functions. The empty check below then keeps front() from being
        // called on an empty vector.
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? SavedGameEvent{} : events.front();
    }
    // The service's folder is one level below the temporary directory, so a test can also look
    // beside it for a file that escaped through a name such as "../prefs".
    std::filesystem::path Folder() const { return temp_.Path() / "snapshots"; }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(Folder());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the service can read it.
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }

    TempDir temp_;

  private:
    long savedFrame_ = 0;
};

TEST_F(LocalSavedGamesTest, SaveLoadAndDeleteAnswerOnTheNextFrame) {
    LocalSavedGamesService service(Folder());
    service.SaveSnapshot("A1", "QUJD", "cash: 5");
    // Nothing is handed over in the frame of the call.
    int sameFrame = 0;
    service.DeliverEvents([&](const SavedGameEvent&) { ++sameFrame; });
    EXPECT_EQ(sameFrame, 0);
    EXPECT_EQ(OnlyEvent(service).kind, Kind::SaveSucceeded);
    EXPECT_TRUE(service.HasSnapshot("A1"));

    service.LoadSnapshot("A1");
    const SavedGameEvent loaded = OnlyEvent(service);
    EXPECT_EQ(loaded.kind, Kind::LoadSucceeded);
    EXPECT_EQ(loaded.name, "A1");
    EXPECT_EQ(loaded.data, "QUJD");

    // Saving again replaces it.
    service.SaveSnapshot("A1", "WFla", "cash: 6");
    // Takes the save's event out of the queue. Left there, it would arrive together with the
    // load's and OnlyEvent would count two.
    NextFrame(service);
    service.LoadSnapshot("A1");
    EXPECT_EQ(OnlyEvent(service).data, "WFla");

    service.DeleteSnapshot("A1");
    EXPECT_EQ(OnlyEvent(service).kind, Kind::DeleteSucceeded);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "A1.snapshot"));
    // Deleting a name that is no longer there is reported as a failure with its reason, not as a
    // success that had nothing to do.
    service.DeleteSnapshot("A1");
    const SavedGameEvent again = OnlyEvent(service);
    EXPECT_EQ(again.kind, Kind::DeleteFailed);
    EXPECT_NE(again.error.find("no snapshot named A1"), std::string::npos);
    service.LoadSnapshot("A1");
    EXPECT_EQ(OnlyEvent(service).kind, Kind::LoadFailed);
}

TEST_F(LocalSavedGamesTest, NamesAreLettersAndDigitsOnly) {
    // The lengths 64 and 65 pin the upper limit, and the empty string the lower one. The last case
    // passes its length of 3 explicitly: built from the bare literal, the string would end at the
    // NUL and become "a", which is valid.
    const std::pair<std::string, bool> cases[] = {
        {"2026030302050942", true},
        {"a", true},
        {std::string(64, 'Z'), true},
        {"", false},
        {std::string(65, 'Z'), false},
        {"..", false},
        {"../prefs", false},
        {"a/b", false},
        {"/tmp/x", false},
        {"a.b", false},
        {"a b", false},
        {"\xC3\xA4", false},
        {std::string("a\0b", 3), false},
    };
    LocalSavedGamesService service(Folder());
    for (const auto& [name, valid] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LocalSavedGamesService::IsValidName(name), valid);
        // Valid names stop here and are never saved, otherwise the check at the end that the
        // folder is missing or empty would fail.
        if (valid) continue;
        service.SaveSnapshot(name, "QUJD", "");
        service.LoadSnapshot(name);
        service.DeleteSnapshot(name);
        // All three refusals are queued in the same frame and arrive in the order of the calls,
        // which the indexes below rely on.
        const auto events = NextFrame(service);
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].kind, Kind::SaveFailed);
        EXPECT_EQ(events[1].kind, Kind::LoadFailed);
        EXPECT_EQ(events[2].kind, Kind::DeleteFailed);
        for (const auto& e : events) EXPECT_NE(e.error.find("is not a snapshot name"), std::string::npos);
    }
    // Nothing was written anywhere, in the folder or beside it.
    std::error_code ec;
    EXPECT_TRUE(!std::filesystem::exists(Folder()) || std::filesystem::is_empty(Folder(), ec));
    // This is where "../prefs" would land if the name were joined to the folder unchecked.
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "prefs.snapshot"));
}

TEST_F(LocalSavedGamesTest, DamagedOrOversizedFilesAreRefusedWithTheReason) {
    const std::string good = LocalSavedGamesService::FormatFile({1'700'000'000'000'000, "cash: 1", "QUJD"});
    std::string flipped = good;
    // Turns the data into "RUJD". The length still fits and the layout is intact, so the checksum
    // is what gives the change away.
    flipped[flipped.find("QUJD")] = 'R';
    std::string longer = good;
    // The stated length goes from 4 to 9 while the old checksum line stays, so the file is refused
    // for its checksum and not for its length.
    longer.replace(longer.find("data 4"), 6, "data 9");
    // Each reason is a substring to look for in the error. Half of the good file no longer reaches
    // its closing crc32 line, so it is not recognised as a snapshot at all, while the last case is
    // one byte over the size limit.
    const std::pair<std::string, std::string> cases[] = {
        {flipped, "checksum does not match"},
        {good.substr(0, good.size() / 2), "not a snapshot file"},
        {"junk", "not a snapshot file"},
        {longer, "checksum"},
        {std::string(LocalSavedGamesService::kMaxFileBytes + 1, 'x'), "larger than a snapshot can be"},
    };
    LocalSavedGamesService service(Folder());
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteFile("B2.snapshot", bytes);
        service.LoadSnapshot("B2");
        const SavedGameEvent e = OnlyEvent(service);
        EXPECT_EQ(e.kind, Kind::LoadFailed);
        EXPECT_NE(e.error.find(reason), std::string::npos) << e.error;
    }
    // Lengths that do not fit the contents, under a checksum that matches them.
    std::string body = good.substr(0, good.rfind("crc32 "));
    // The data is still 4 bytes long but now claims 7. As the checksum is computed afresh over
    // this altered body, the layout check has to catch it.
    body.replace(body.find("data 4"), 6, "data 7");
    // Eight hex digits and the terminating NUL. The zero padding in the format keeps the width at
    // eight for small checksums too.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(engine::Crc32(body)));
    std::string error;
    EXPECT_FALSE(LocalSavedGamesService::ParseFile(body + "crc32 " + hex + "\n", error));
    EXPECT_NE(error.find("not laid out"), std::string::npos) << error;

    // Not a regular file at all: a folder, a pipe.
    std::filesystem::remove(Folder() / "B2.snapshot");
    std::filesystem::create_directories(Folder() / "C3.snapshot");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // A service that simply opened the file would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((Folder() / "D4.snapshot").c_str(), 0600), 0);
    for (const char* name : {"C3", "D4"}) {
        service.LoadSnapshot(name);
        const SavedGameEvent e = OnlyEvent(service);
        EXPECT_EQ(e.kind, Kind::LoadFailed);
        EXPECT_NE(e.error.find("cannot read snapshot"), std::string::npos) << e.error;
    }
    // Too much data to keep is refused before anything is written.
    service.SaveSnapshot("E5", std::string(LocalSavedGamesService::kMaxDataBytes + 1, 'A'), "");
    EXPECT_EQ(OnlyEvent(service).kind, Kind::SaveFailed);
    EXPECT_FALSE(service.HasSnapshot("E5"));
}

TEST_F(LocalSavedGamesTest, TheListIsNewestFirstAndSkipsWhatIsNoSnapshot) {
    // The stored times decide the order: 2000 comes before 1000. The file with the space in its
    // name has valid contents and the newest time, 3000, so it would head the list if its name
    // were not checked.
    WriteFile("old.snapshot", LocalSavedGamesService::FormatFile({1000, "first", "QQ=="}));
    WriteFile("new.snapshot", LocalSavedGamesService::FormatFile({2000, "second", "Qg=="}));
    WriteFile("bad name.snapshot", LocalSavedGamesService::FormatFile({3000, "", "Qw=="}));
    WriteFile("notes.txt", "x");
    LocalSavedGamesService service(Folder());
    std::vector<engine::SavedGameEntry> shown;
    // The callback runs inside ShowSavedGamesUI, so the entries can be checked without advancing a
    // frame.
    service.presentList = [&](const std::vector<engine::SavedGameEntry>& entries) { shown = entries; };
    service.ShowSavedGamesUI();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "new");
    EXPECT_EQ(shown[0].description, "second");
    EXPECT_EQ(shown[1].name, "old");
    // The list's answers come back as events.
    service.ChooseFromList("old");
    service.RequestNewFromList();
    service.CancelList();
    // Exactly three events also shows that presenting the list queued none of its own.
    const auto events = NextFrame(service);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::SnapshotChosen);
    EXPECT_EQ(events[0].name, "old");
    EXPECT_EQ(events[1].kind, Kind::NewSnapshotRequested);
    EXPECT_EQ(events[2].kind, Kind::ListCanceled);
}

TEST_F(LocalSavedGamesTest, AKilledSaveLeavesTheOldSnapshotOrTheNewOneNeverPartOfOne) {
    // The two versions differ in both length and letter, so a truncated or mixed file equals
    // neither of them.
    const std::string oldData(400'000, 'O');
    const std::string newData(900'000, 'N');
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        {
            // Each round starts from the old data again, whichever version the previous kill left.
            // This service is gone before the fork.
            LocalSavedGamesService service(Folder());
            service.SaveSnapshot("K1", oldData, "old");
        }
        const pid_t child = ::fork();
        // Stopping here matters for the kill below: a failed fork returns -1, and kill(-1,
        // SIGKILL) would signal every process this user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            LocalSavedGamesService service(Folder());
            // The child never leaves this loop, so it cannot run the rest of the test or the
            // fixture's cleanup. The parent kills it after 2000 microseconds in round 0 and up to
            // 18500 in round 11, to hit different moments of a save.
            for (;;) service.SaveSnapshot("K1", newData, "new");
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The next start removes what the killed save left and reads one whole snapshot.
        LocalSavedGamesService service(Folder());
        // waitpid has returned by now, so the child is dead and nothing else is writing to the
        // folder.
        service.LoadSnapshot("K1");
        const SavedGameEvent e = OnlyEvent(service);
        ASSERT_EQ(e.kind, Kind::LoadSucceeded) << e.error;
        // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of thousands of
        // characters, as EXPECT_EQ would.
        EXPECT_TRUE(e.data == oldData || e.data == newData);
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            EXPECT_EQ(entry.path().filename(), "K1.snapshot");
    }
}

}  // namespace
