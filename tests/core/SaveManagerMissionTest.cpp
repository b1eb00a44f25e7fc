/*
 * Checks that mission progress survives a save and a load through a preferences store held in
 * memory. Each test gets a fresh store, put in place before the test body and taken away after it,
 * so no saved data passes between tests. Missions are written one by one under their world and
 * mission index, and a separate flag then marks the whole world as saved. The last test follows
 * that flag into the mission table, which takes stored progress only for a flagged world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/SaveManager.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace {

class SaveManagerMissionTest : public testing::Test {
  protected:
    void SetUp() override { engine::SetPrefs(&store_); }
    // The global holds a pointer to this fixture's own member, so it has to be cleared before the
    // store is destroyed with the fixture.
    void TearDown() override { engine::SetPrefs(nullptr); }

    static Mission WithProgress(MissionState state, int score) {
        Mission m;
        m.missionState = state;
        m.highestScore = score;
        return m;
    }

    engine::MemoryPrefsStore store_;
};

}  // namespace

TEST_F(SaveManagerMissionTest, AWorldRoundTripsAndItsFlagIsSetAfterItsMissions) {
    const std::vector<Mission> world = {
        WithProgress(MissionState::CompletedWithStar, 98765), WithProgress(MissionState::Completed, 1200),
        WithProgress(MissionState::ReadyNormal, 0), WithProgress(MissionState::LockedEasy, 0)};
    EXPECT_FALSE(SaveManager::LoadMissionsEverSaved(1));
    for (int j = 0; j < static_cast<int>(world.size()); ++j) SaveManager::SaveMission(world[j], 1, j);
    SaveManager::SaveMissionsEverSaved(1);

    EXPECT_TRUE(SaveManager::LoadMissionsEverSaved(1));
    // The flag belongs to one world: setting it for world 1 must leave world 0 unmarked.
    EXPECT_FALSE(SaveManager::LoadMissionsEverSaved(0));
    for (int j = 0; j < static_cast<int>(world.size()); ++j) {
        SCOPED_TRACE(j);
        // No mission in the list has this state or this score, so a load that left either field
        // untouched would fail the comparison below.
        Mission loaded = WithProgress(MissionState::ReadyHard, -5);
        SaveManager::LoadMission(loaded, 1, j);
        EXPECT_EQ(loaded.missionState, world[j].missionState);
        EXPECT_EQ(loaded.highestScore, world[j].highestScore);
    }
    EXPECT_EQ(store_.FlushCount(), 0);
}

TEST_F(SaveManagerMissionTest, MissingOrUnknownStatesLoadAsLockedHard) {
    // States are stored as numbers: "4" loads as CompletedWithStar, while 8 and -1 lie outside the
    // range and a state's name is not a number.
    const struct {
        const char* stored;  // nullptr: nothing stored
        MissionState expected;
    } cases[] = {{nullptr, MissionState::LockedHard},
                 {"8", MissionState::LockedHard},
                 {"-1", MissionState::LockedHard},
                 {"Completed", MissionState::LockedHard},
                 {"4", MissionState::CompletedWithStar}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing");
        // Emptying the store keeps the text of one case from answering for the next, which matters
        // most for the case that stores nothing.
        store_.DeleteAll();
        if (c.stored)
            SaveHelper::SaveString(SaveConstants::KeyForMission(SaveConstants::mission, 0, 3), c.stored);
        Mission m = WithProgress(MissionState::ReadyEasy, 77);
        SaveManager::LoadMission(m, 0, 3);
        EXPECT_EQ(m.missionState, c.expected);
        // The state's text is the only thing stored here, so the 77 set before the load must give
        // way to the default score of 0.
        EXPECT_EQ(m.highestScore, 0);
    }
}

TEST_F(SaveManagerMissionTest, WorldAndMissionIndexesNeverShareAKey) {
    // "_1_11" and "_11_1" must stay apart.
    SaveManager::SaveMission(WithProgress(MissionState::Completed, 111), 1, 11);
    // Joined without a separator, world 1 with mission 11 and world 11 with mission 1 would both
    // end in 111, and this save would overwrite the one before. The two scores show which record
    // each load found.
    SaveManager::SaveMission(WithProgress(MissionState::ReadyEasy, 222), 11, 1);
    Mission a, b;
    SaveManager::LoadMission(a, 1, 11);
    SaveManager::LoadMission(b, 11, 1);
    EXPECT_EQ(a.highestScore, 111);
    EXPECT_EQ(b.highestScore, 222);
    EXPECT_EQ(b.missionState, MissionState::ReadyEasy);
}

TEST_F(SaveManagerMissionTest, TheTableLoadsOnlyWorldsWhoseMissionsWereSaved) {
    testing_support::EngineFixture fx;
    // States for both worlds, but only world 1 was ever saved as a whole.
    SaveManager::SaveMission(WithProgress(MissionState::Completed, 10), 0, 0);
    SaveManager::SaveMission(WithProgress(MissionState::CompletedWithStar, 20), 1, 0);
    // Marks world 1 alone. World 0 keeps a stored score of 10 that the table must ignore, and all
    // three saves have to come before the table is built, since that is when it loads.
    SaveManager::SaveMissionsEverSaved(1);

    const auto& worlds = MissionManager::Instance()->missionList;  // builds the table and loads it
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0][0].missionState, MissionState::ReadyEasy);  // the table's own start
    EXPECT_EQ(worlds[0][0].highestScore, 0);
    EXPECT_EQ(worlds[1][0].missionState, MissionState::CompletedWithStar);
    EXPECT_EQ(worlds[1][0].highestScore, 20);
    EXPECT_EQ(worlds[1][1].missionState, MissionState::LockedHard);  // saved world, mission never written
}
