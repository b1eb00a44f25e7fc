/*
 * Checks the career mission table: its starting states, the grading of missions against the
 * selected bike's power, the moves between missions and the goal texts. The fixture resets the
 * shared holders, makes a roster of one bike and then adds the manager, which builds the table of
 * 42 and 36 missions. Tests change mission states or the selection directly and then call the
 * manager, so they can set up cases that play would not reach. Goal texts also depend on the
 * language and speed unit, which are set before each call.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FreshHolders.h"
#include "TestRoster.h"
#include "core/MissionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"

namespace {

struct MissionManagerTest : FreshHolders {
    testing_support::EngineFixture fx;
    MissionManager* missions = nullptr;
    MotorManager* roster = nullptr;

    // The base reset must run first, so that the roster and the mission table are built on fresh
    // holders.
    void SetUp() override {
        FreshHolders::SetUp();
        // The selected bike: power 10 + 2 bought steps of 5 = 20.
        roster = testing_support::MakeRoster({{.id = 1, .owned = true, .power = 10, .powerSteps = 2}});
        missions =
            engine::CreateObject("MissionManager")->AddComponent<MissionManager>();  // builds the table
    }
    // Gives a reference into the manager's own table, so writes change the live mission and
    // addresses can be compared with returned pointers. The indexes aren't checked; use Select for
    // ones outside the table.
    Mission& At(int world, int index) { return missions->missionList[world][index]; }
    // Clears the bought steps as well, so that the power is exactly the number given. With the
    // fixture's two steps of 5 left in, SetPower(25) would give 35.
    void SetPower(float power) {
        roster->motorProperties[0]->powerBase = power;
        roster->motorProperties[0]->powerUpgradeCur = 0;
    }
    // Stores the indexes unchecked, which lets tests select places outside the table.
    void Select(int world, int index) {
        missions->selectedWorldIndex = world;
        missions->selectedMissionIndex = index;
    }
};

TEST_F(MissionManagerTest, AFreshTableHasOnlyTheFirstMissionReady) {
    // Stops the test if a world is missing, since the lines below index both.
    ASSERT_EQ(missions->missionList.size(), 2u);
    EXPECT_EQ(missions->missionList[0].size(), 42u);
    EXPECT_EQ(missions->missionList[1].size(), 36u);
    for (size_t w = 0; w < 2; ++w)
        for (size_t i = 0; i < missions->missionList[w].size(); ++i)
            EXPECT_EQ(missions->missionList[w][i].missionState,
                      w == 0 && i == 0 ? MissionState::ReadyEasy : MissionState::LockedHard)
                << w << "/" << i;
    // Compares addresses: the selection has to be the mission in the table, not an equal copy.
    EXPECT_EQ(missions->GetSelectedMission(), &At(0, 0));
}

TEST_F(MissionManagerTest, PowerThresholdsRoundUpToMultiplesOfFive) {
    struct Case {
        float difficulty;
        int recommended, needed;
    };
    // The distance from the difficulty grows with it. At 15 the two thresholds lie 5 above and 10
    // below, at 320 they lie 20 above and 30 below, so a fixed offset would fail here.
    for (const Case c : {Case{15, 20, 5}, {20, 25, 10}, {135, 145, 125}, {235, 250, 215}, {320, 340, 290}}) {
        EXPECT_EQ(MissionManager::GetRecommendedPowerFromDifficulty(c.difficulty), c.recommended)
            << c.difficulty;
        EXPECT_EQ(MissionManager::GetNeededPowerFromDifficulty(c.difficulty), c.needed) << c.difficulty;
    }
}

TEST_F(MissionManagerTest, GradingAtTheThresholds) {
    // Difficulty 135: recommended 145, needed 125.
    struct Case {
        float power;
        MissionState fromLocked, fromReady;
        bool easy, impossible;
    };
    // Both thresholds belong to the better grade: 145 is already easy and 125 still normal, while
    // 144.9 and 124.9 fall one grade lower.
    const Case cases[] = {
        {145.0f, MissionState::LockedEasy, MissionState::ReadyEasy, true, false},
        {144.9f, MissionState::LockedNormal, MissionState::ReadyNormal, false, false},
        {125.0f, MissionState::LockedNormal, MissionState::ReadyNormal, false, false},
        {124.9f, MissionState::LockedHard, MissionState::ReadyHard, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power);
        // A mission of its own, outside the table, so the power and difficulty here depend on
        // nothing in the fixture.
        Mission m;
        m.missionDifficulty = 135;
        // The old grade must not matter, only whether the mission was locked or ready. At power
        // 145, LockedHard becomes LockedEasy in one call. The state is set anew each time because
        // the call overwrites it.
        for (const MissionState s :
             {MissionState::LockedEasy, MissionState::LockedNormal, MissionState::LockedHard}) {
            m.missionState = s;
            missions->CalculateDifficultyForMission(c.power, m);
            EXPECT_EQ(m.missionState, c.fromLocked) << "from " << EnumName(s);
        }
        for (const MissionState s :
             {MissionState::ReadyEasy, MissionState::ReadyNormal, MissionState::ReadyHard}) {
            m.missionState = s;
            missions->CalculateDifficultyForMission(c.power, m);
            EXPECT_EQ(m.missionState, c.fromReady) << "from " << EnumName(s);
        }
        // Finished missions keep their state at any of these powers; grading them would lose the
        // completion or its star.
        for (const MissionState s : {MissionState::Completed, MissionState::CompletedWithStar}) {
            m.missionState = s;
            missions->CalculateDifficultyForMission(c.power, m);
            EXPECT_EQ(m.missionState, s);
        }
        EXPECT_EQ(MissionManager::IsDifficultyEasy(c.power, 135), c.easy);
        // "Impossible" starts just below the needed power, the same border at which the grade
        // turns hard.
        EXPECT_EQ(MissionManager::IsDifficultyImpossible(c.power, 135), c.impossible);
    }
}

TEST_F(MissionManagerTest, GradingTheTableUsesTheSelectedBikesPower) {
    // Set before the grading, to show that the pass over the whole table leaves finished missions
    // alone too.
    At(0, 2).missionState = MissionState::Completed;
    At(0, 3).missionState = MissionState::CompletedWithStar;
    missions->CalculateDifficulties();                          // power 20 from the base and two bought steps
    EXPECT_EQ(At(0, 0).missionState, MissionState::ReadyEasy);  // difficulty 15, recommended 20
    EXPECT_EQ(At(0, 1).missionState, MissionState::LockedNormal);  // difficulty 20, recommended 25, needed 10
    EXPECT_EQ(At(0, 2).missionState, MissionState::Completed);
    EXPECT_EQ(At(0, 3).missionState, MissionState::CompletedWithStar);
    // The last mission needs far more than power 20, so it stays in the hardest grade.
    EXPECT_EQ(At(1, 35).missionState, MissionState::LockedHard);

    // Exactly the recommended power of mission 1, so it becomes easy but remains locked: more
    // power never unlocks a mission by itself.
    SetPower(25);
    missions->CalculateDifficulties();
    EXPECT_EQ(At(0, 1).missionState, MissionState::LockedEasy);
    EXPECT_EQ(At(0, 0).missionState, MissionState::ReadyEasy);

    // Below the needed 5 of mission 0.
    SetPower(0);
    missions->CalculateDifficulties();
    EXPECT_EQ(At(0, 0).missionState, MissionState::ReadyHard);  // stays ready
}

TEST_F(MissionManagerTest, NextMissionCrossesIntoTheNextWorldAndEndsAfterTheLast) {
    struct Case {
        int world, index;
        // Points into the manager's table, so it holds only while the mission lists aren't
        // resized.
        Mission* next;
    };
    const Case cases[] = {
        {0, 5, &At(0, 6)},   {0, 41, &At(1, 0)}, {1, 0, &At(1, 1)},
        {1, 34, &At(1, 35)}, {1, 35, nullptr},  // the last mission has no next one
        {0, 42, nullptr},    {1, 36, nullptr},   {2, 0, nullptr},
        {-1, 0, nullptr},    {0, -1, nullptr},
    };
    // Index -1 shows why the selection itself must be valid: adding one would give 0, a real
    // mission, yet the answer has to be null. Likewise 0/42 must not roll over into world 1 as
    // 0/41 does.
    for (const Case& c : cases) {
        Select(c.world, c.index);
        EXPECT_EQ(missions->GetNextMission(), c.next) << c.world << "/" << c.index;
    }
}

TEST_F(MissionManagerTest, SelectedMissionIsNoneForIndexesOutsideTheTable) {
    for (const auto& [world, index] : {std::pair{0, 42}, {1, 36}, {2, 0}, {-1, 0}, {0, -1}}) {
        Select(world, index);
        EXPECT_EQ(missions->GetSelectedMission(), nullptr) << world << "/" << index;
    }
    Select(1, 35);
    EXPECT_EQ(missions->GetSelectedMission(), &At(1, 35));
    // GetMission takes its indexes as arguments and gives null past the end in the same way,
    // whatever is selected.
    EXPECT_EQ(missions->GetMission(1, 36), nullptr);
}

TEST_F(MissionManagerTest, LastAndFirstOvertakeMissionQueries) {
    struct Case {
        int world, index;
        bool last, firstOvertake;
    };
    // Both queries depend on the world as well as the index. 0/41 ends its world but not the
    // career, and 1/4 shares its index with the first overtake mission without being it.
    for (const Case c : {Case{1, 35, true, false},
                         {1, 34, false, false},
                         {0, 41, false, false},
                         {0, 4, false, true},
                         {1, 4, false, false},
                         {0, 3, false, false}}) {
        Select(c.world, c.index);
        EXPECT_EQ(missions->IsSelectedMissionLastMission(), c.last) << c.world << "/" << c.index;
        EXPECT_EQ(missions->IsSelectedMissionFirstOvertakeMission(), c.firstOvertake)
            << c.world << "/" << c.index;
    }
}

TEST_F(MissionManagerTest, AllMissionsCompletedFollowsTheLastMissionAlone) {
    EXPECT_FALSE(missions->AreAllMissionsCompleted());
    for (auto& world : missions->missionList)
        for (Mission& m : world) m.missionState = MissionState::CompletedWithStar;
    // One open mission at the very end outweighs all the finished ones before it.
    At(1, 35).missionState = MissionState::ReadyEasy;
    EXPECT_FALSE(missions->AreAllMissionsCompleted());
    for (auto& world : missions->missionList)
        for (Mission& m : world) m.missionState = MissionState::LockedHard;
    for (const MissionState s : {MissionState::Completed, MissionState::CompletedWithStar}) {
        // The reverse case: everything else is locked again, and finishing the last mission alone
        // is enough, with or without a star.
        At(1, 35).missionState = s;
        EXPECT_TRUE(missions->AreAllMissionsCompleted()) << EnumName(s);
    }
}

TEST_F(MissionManagerTest, ActiveIndexIsTheFirstReadyMissionOfTheReachedWorld) {
    missions->CalculateActiveIndex();
    EXPECT_EQ(missions->activeWorldIndex, 0);
    EXPECT_EQ(missions->activeMissionIndex, 0);

    // With 0 to 9 finished, the search must pass over them and stop at the ready mission 10. World
    // 0 stays active because its last mission is not done.
    for (int i = 0; i < 10; ++i) At(0, i).missionState = MissionState::Completed;
    At(0, 10).missionState = MissionState::ReadyNormal;
    missions->CalculateActiveIndex();
    EXPECT_EQ(missions->activeWorldIndex, 0);
    EXPECT_EQ(missions->activeMissionIndex, 10);

    // The last mission of world 0 done opens world 1 even with earlier ones left; no ready
    // mission there puts the active one at its last index.
    At(0, 41).missionState = MissionState::Completed;
    missions->CalculateActiveIndex();
    EXPECT_EQ(missions->activeWorldIndex, 1);
    EXPECT_EQ(missions->activeMissionIndex, 35);

    // Any ready grade counts, even hard, and a ready mission takes the place of the fallback index
    // 35.
    At(1, 3).missionState = MissionState::ReadyHard;
    missions->CalculateActiveIndex();
    EXPECT_EQ(missions->activeMissionIndex, 3);
}

TEST_F(MissionManagerTest, MissionToPreselectIsTheFirstNotCompleted) {
    for (int i = 0; i < 10; ++i) At(0, i).missionState = MissionState::Completed;
    // Mission 10 is still locked here, yet it is the answer: unlike the active index, this search
    // asks just whether a mission is unfinished. World 1 is all locked and so gives 0.
    EXPECT_EQ(missions->GetLastAvailableMissionForWorld(0), 10);
    EXPECT_EQ(missions->GetLastAvailableMissionForWorld(1), 0);
    for (Mission& m : missions->missionList[0]) m.missionState = MissionState::CompletedWithStar;
    // With nothing left to finish, the last index is given, so the result still names a mission. A
    // world that doesn't exist gives -1.
    EXPECT_EQ(missions->GetLastAvailableMissionForWorld(0), 41);
    EXPECT_EQ(missions->GetLastAvailableMissionForWorld(2), -1);
    EXPECT_EQ(missions->GetLastAvailableMissionForWorld(-1), -1);
}

TEST_F(MissionManagerTest, GoalTextsAreLocalisedWithTheirNumbers) {
    struct Case {
        int world, index;
        SpeedUnit unit;
        const char* language;
        const char* text;
    };
    // Distances are kept in km and rounded to one decimal as miles: 2 km is 1.24 and shows 1.2, 22
    // km is 13.67 and shows 13.7. The unit must leave goals without a distance unchanged. Chinese
    // names the seconds before the distance, so the numbers can't simply be filled in by their
    // English order.
    const Case cases[] = {
        // clang-format off
        {0, 0, SpeedUnit::Kmh, "English", "Reach the finish in time"},
        {0, 4, SpeedUnit::Kmh, "English", "Overtake 10 times in 40 seconds"},
        {0, 15, SpeedUnit::Kmh, "English", "Reach a 8 combo in 45 seconds"},
        {0, 6, SpeedUnit::Kmh, "English", "Ride 2 km in 50 seconds"},
        {0, 6, SpeedUnit::Mph, "English", "Ride 1.2 miles in 50 seconds"},  // 2 km
        {1, 22, SpeedUnit::Mph, "English", "Ride 13.7 miles in 210 seconds"},  // 22 km
        {0, 4, SpeedUnit::Mph, "English", "Overtake 10 times in 40 seconds"},
        {0, 6, SpeedUnit::Kmh, "Chinese", "50 秒内骑行 2 公里"},
        {0, 6, SpeedUnit::Mph, "Chinese", "50 秒内骑行 1.2 英里"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.world << "/" << c.index << " " << EnumName(c.unit) << " " << c.language);
        // Language and unit are shared state that the static description call reads, so both must
        // be set before it.
        engine::Localization::SetLanguage(c.language);
        Globals.speedUnit = c.unit;
        EXPECT_EQ(MissionManager::GetMissionDescription(At(c.world, c.index)), c.text);
    }
    Mission unknown;
    // A type with no text of its own gives an empty description.
    unknown.missionType = static_cast<MissionType>(9);
    EXPECT_EQ(MissionManager::GetMissionDescription(unknown), "");

    // The star goes to a goal reached with at least the star seconds still on the clock (15 on
    // mission 2), which the text must say rather than "within 15 seconds".
    engine::Localization::SetLanguage("English");
    EXPECT_EQ(MissionManager::GetMissionBonusDescription(At(0, 1)), "Finish with at least 15 seconds left");
    engine::Localization::SetLanguage("Chinese");
    EXPECT_EQ(MissionManager::GetMissionBonusDescription(At(0, 1)), "完成时至少剩余 15 秒");
    // Without this, Chinese would still be the language set when the test body ends.
    engine::Localization::SetLanguage("");
}

}  // namespace
