// The saved profile file must stay readable by every later build: a change to a key text, the
// scrambler's alphabet or keys, a value's text form or the file layout would make every player's
// profile load as defaults. Committed files written from a known profile pin all of that.
//
// To write the files anew after a deliberate format change (never for a key or alphabet change):
// LANESPLIT_WRITE_FIXTURES=1 lanesplit_tests --gtest_filter='SavedProfileFile.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "KnownProfile.h"
#include "SaveProfileFixture.h"
#include "core/Mission.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "engine/platform/PrefsFileFormat.h"

using namespace save_profile_test;
namespace fs = std::filesystem;

namespace {

// The file today's build writes, and the older layouts it must still read.
constexpr const char* kCurrentFile = "profile-v2.prefs";
constexpr const char* kReadableFiles[] = {"profile-v2.prefs", "profile-v1.prefs"};

fs::path FixturePath(const char* name) { return fs::path(LANESPLIT_FIXTURE_DIR) / name; }

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SavedProfileFile : public SaveProfileTest {
  protected:
    static constexpr int kWorld = 1;
    static constexpr int kMission = 7;

    // The known profile in the holders, with a counted ride so the first-launch date is read back.
    void SetKnownProfile() {
        ChangeEverySavedField();
        PlayerStats.firstTimeTheGameOpened = LocalAt(1'705'000'000);
        mission_.missionState = MissionState::CompletedWithStar;
        mission_.highestScore = 4321;
    }

    // Every key the known profile has, written into the empty store.
    void SaveKnownProfile() {
        SetKnownProfile();
        SaveAllGroups();
        SaveHelper::SaveDateTime(SaveConstants::firstTimeTheGameOpened, PlayerStats.firstTimeTheGameOpened);
        SaveManager::SaveMission(mission_, kWorld, kMission);
        SaveManager::SaveMissionsEverSaved(kWorld);
    }

    Mission mission_;
};

}  // namespace

TEST_F(SavedProfileFile, EachCommittedFileLoadsAsTheKnownProfile) {
    SetKnownProfile();
    const ProfileDump known = Dump();
    for (const char* name : kReadableFiles) {
        SCOPED_TRACE(name);
        engine::PrefsEntries entries;
        std::string error;
        ASSERT_TRUE(engine::PrefsFileFormat::Read(ReadBytes(FixturePath(name)), entries, error)) << error;
        store_.DeleteAll();
        for (const auto& [storedName, value] : entries) store_.SetString(storedName, value);

        ResetProfile();
        LoadAllGroups();
        ExpectSameProfile(Dump(), known);
        Mission loaded;
        ASSERT_TRUE(SaveManager::LoadMissionsEverSaved(kWorld));
        SaveManager::LoadMission(loaded, kWorld, kMission);
        EXPECT_EQ(loaded.missionState, MissionState::CompletedWithStar);
        EXPECT_EQ(loaded.highestScore, 4321);
    }
}

TEST_F(SavedProfileFile, TheKnownProfileIsWrittenByteForByteAsTheCommittedFile) {
    SaveKnownProfile();
    const std::string written = engine::PrefsFileFormat::Write(store_.Entries());
    if (std::getenv("LANESPLIT_WRITE_FIXTURES")) {
        std::ofstream(FixturePath(kCurrentFile), std::ios::binary) << written;
        GTEST_SKIP() << "wrote " << FixturePath(kCurrentFile);
    }
    // Line by line, so a changed key shows as the few lines it changed.
    const std::vector<std::string> want = Lines(ReadBytes(FixturePath(kCurrentFile)));
    const std::vector<std::string> got = Lines(written);
    EXPECT_EQ(got.size(), want.size());
    int shown = 0;
    for (size_t i = 0; i < std::min(got.size(), want.size()) && shown < 8; ++i) {
        if (got[i] == want[i]) continue;
        ++shown;
        ADD_FAILURE() << "line " << i + 1 << " is\n  " << got[i] << "\nbut the committed file has\n  "
                      << want[i];
    }
}
