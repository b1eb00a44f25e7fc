// Whole start-ups through the game's scenes on a data folder of their own: the roster and the
// career are loaded in "mainScene" and are still there, with their saved states, in the menu.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FreshHolders.h"
#include "TestRoster.h"
#include "core/BikeTable.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/SaveHelper.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FilePrefsStore.h"
#include "scenes/GameScenes.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// The data folder belongs to the test and not to a single run, so a second StartGame in the same
// test finds what the first one wrote.
struct ProgressionStartup : FreshHolders {
    TempDir dataDir;

    void SetUp() override {
        FreshHolders::SetUp();
        testing_support::ResetRosterStatics();
    }
    void TearDown() override {
        // StartGame detaches its store itself, but a failed ASSERT there returns early and would
        // leave the pointer aimed at a destroyed local store.
        engine::SetPrefs(nullptr);
        testing_support::ResetRosterStatics();
        FreshHolders::TearDown();
    }

    // One run of the game from its first scene to the menu; `inMenu` looks around there.
    template <class F>
    void StartGame(F&& inMenu) {
        // Clears the global holders, so values seen in a later run have to come from the data
        // folder and not from memory.
        ResetAllHolders();
        engine::FilePrefsStore prefs(dataDir.Path());
        // The store is installed before the engine exists and removed after the inner block has
        // destroyed it, so the game has a valid store for its whole life, shutdown included.
        engine::SetPrefs(&prefs);
        {
            testing_support::EngineFixture fx;
            RegisterGameScenes(fx.engine());
            fx.engine().LoadScene(kFirstScene);
            // The frame limit ends the loop if the menu is never reached; the check after it then
            // reports the scene where the game got stuck.
            for (int frame = 0; frame < 1200 && fx.engine().activeScene().name() != "menuScene"; ++frame)
                fx.Step();
            ASSERT_EQ(fx.engine().activeScene().name(), "menuScene");
            // A failed ASSERT inside the callback leaves only the callback, so the engine and the
            // store are still taken down in order.
            inMenu();
        }
        engine::SetPrefs(nullptr);
    }
};

TEST_F(ProgressionStartup, AFreshStartLoadsTheRosterAndTheCareerAndKeepsThemInTheMenu) {
    StartGame([] {
        // The expected roster is read from the same table as the game's, so adding or reordering
        // bikes does not by itself break the comparison. Only the three landmark ids and the
        // selected bike's id are fixed here.
        const BikeTable table = ReadBikeTable(BikeTablePath());
        ASSERT_TRUE(table.ok()) << table.error;
        auto* roster = engine::FindObjectOfType<MotorManager>();
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(roster->gameObject().parent()->name, "MainManager");
        ASSERT_EQ(MotorManager::GetMotorCount(), static_cast<int>(table.rows.size()));
        for (size_t i = 0; i < table.rows.size(); ++i) {
            // The list can keep its length while a bike in it is gone, so each entry is checked
            // for null before it is read.
            const MotorProperties* bike = roster->motorProperties[i].Get();
            ASSERT_NE(bike, nullptr) << "bike " << i << " did not survive the scene loads";
            EXPECT_EQ(bike->uniqueId, table.rows[i].uniqueId);
            EXPECT_EQ(bike->isOwned, table.rows[i].isOwned);
        }
        EXPECT_EQ(MotorManager::indexNinja300, MotorManager::GetSelectionIndexByMotorId(8));
        EXPECT_EQ(MotorManager::indexYamahaR1, MotorManager::GetSelectionIndexByMotorId(18));
        EXPECT_EQ(MotorManager::indexMultistrada, MotorManager::GetSelectionIndexByMotorId(22));
        // An unknown id also maps to index 0, so the equality above would hold even with no bike 8
        // in the table. An index above 0 proves that the bike was found.
        EXPECT_GT(MotorManager::indexNinja300, 0);
        EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanNinja300);
        EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanYamahaR1);
        EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanMultistrada);
        EXPECT_EQ(MotorManager::GetSelectedMotor()->uniqueId, 1);

        MissionManager* missions = MissionManager::Instance();
        EXPECT_EQ(missions->gameObject().parent()->name, "MainManager");
        ASSERT_EQ(missions->missionList.size(), 2u);
        // A fresh career opens just one mission, the first of the first world, at easy. All the
        // others in both worlds are LockedHard.
        for (size_t w = 0; w < 2; ++w)
            for (size_t i = 0; i < missions->missionList[w].size(); ++i)
                EXPECT_EQ(missions->missionList[w][i].missionState,
                          w == 0 && i == 0 ? MissionState::ReadyEasy : MissionState::LockedHard)
                    << w << "/" << i;
    });
}

TEST_F(ProgressionStartup, ASecondStartKeepsTheMissionAndBikeStatesSavedByTheFirst) {
    StartGame([] {
        MissionManager* missions = MissionManager::Instance();
        // The states are set directly instead of by riding, since only saving and loading matter
        // here. The values differ from those of a fresh career, so a second run that ignored the
        // file would fail.
        missions->missionList[0][0].missionState = MissionState::CompletedWithStar;
        missions->missionList[0][0].highestScore = 4321;
        missions->missionList[0][1].missionState = MissionState::ReadyNormal;
        SaveManager::SaveMissions();
        MotorManager::GetSelectedMotor()->powerUpgradeCur = 2;
        SaveManager::SaveMotorStats();
        // The two saves change the store; this call writes it out, and its result is checked
        // because the rest of the test depends on the file.
        ASSERT_TRUE(SaveHelper::WriteToDisc());
    });
    // A maintainer sees the same in the file.
    const auto dump = testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, dataDir.Path().string());
    EXPECT_NE(dump.output.find("mission#0_0 = 4\n"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("missionScore#0_0 = 4321\n"), std::string::npos) << dump.output;
    StartGame([] {
        const auto& world0 = MissionManager::Instance()->missionList[0];
        EXPECT_EQ(world0[0].missionState, MissionState::CompletedWithStar);
        EXPECT_EQ(world0[0].highestScore, 4321);
        EXPECT_EQ(world0[1].missionState, MissionState::ReadyNormal);
        // Missions that were not changed must come back as they were, in the same world and in the
        // other one.
        EXPECT_EQ(world0[2].missionState, MissionState::LockedHard);
        EXPECT_EQ(MissionManager::Instance()->missionList[1][0].missionState, MissionState::LockedHard);
        EXPECT_EQ(MotorManager::GetSelectedMotor()->powerUpgradeCur, 2);
    });
}

}  // namespace
