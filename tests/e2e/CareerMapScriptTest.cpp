// The career map as a player meets it after a first star: the bubble's star condition, the tick
// beside the struck-through star of mission 1, and the back button in the corner it shares with
// the world tabs; and the warning of that tough mission 2 where the Play button stood, under the
// ride's info column.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"
#include "support/FreshShotPath.h"
#include "support/RunProgram.h"
#include "support/ShotPixels.h"
#include "support/TempDir.h"

using testing_support::FreshShotPath;
using testing_support::RunProgram;

TEST(CareerMapScript, TheStarredMissionTheStarConditionAndTheBackButtonAsAPlayerSeesThem) {
    TempDir dir;
    const auto set =
        RunProgram(LANESPLIT_PROFILE_TOOL,
                   dir.Path().string() +
                       " set hasAgreedTerms=TRUE missionsEverSaved#0=true mission#0_0=4 mission#0_1=6");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const std::string starred = FreshShotPath("career-map-starred-mission.png");
    const std::string bubble = FreshShotPath("career-map-star-condition.png");
    const std::string script = std::string() +
                               "6.5  expect scene menuScene\n"
                               "7.5  tapon btnTouchToStart\n"
                               "8.5  tapon btnPlay\n"
                               "9.2  tapon btnCareer\n"
                               "9.8  tapon btnPlay\n"
                               "10.8 expect MenuManager.menuMode = Career\n"
                               "11.0 tapon PinWorld0M_1\n"
                               "11.8 expect active imgTick = true\n"
                               "11.8 shot " +
                               starred +
                               "\n"
                               "12.0 tapon PinWorld0M_2\n"
                               "12.8 expect text lblCareerInfoGoldMission = 完成时至少剩余 15 秒\n"
                               "12.8 expect active imgTick = false\n"
                               "12.8 shot " +
                               bubble +
                               "\n"
                               "13.0 tapon btnWorld1\n"
                               "13.8 expect MenuCareerManager.selectedWorldIndex = 1\n"
                               "14.0 tapon btnWorld0\n"
                               "14.8 expect MenuCareerManager.selectedWorldIndex = 0\n"
                               "15.0 tapon btnBack\n"
                               "15.8 expect MenuManager.menuMode = GameMode\n"
                               "15.9 quit\n";
    GameSessionOptions options;
    options.dataDir = dir.Path();
    const auto run = testing_support::RunScript(script, options, 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(std::filesystem::exists(starred));
    EXPECT_TRUE(std::filesystem::exists(bubble));

    // Mission 2 is tough for the first bike: its warning stands in the right column's foot, on
    // its own dark panel (no green of the hidden Play button's frame around its text), and the
    // column's last row, the time of day, stays whole above it.
    const testing_support::ShotPixels shot(bubble);
    ASSERT_TRUE(shot.loaded());
    using testing_support::ShotPixel;
    const int orange =
        shot.CountIn(440, -226, 200, 14, [](ShotPixel p) { return p.r > 200 && p.g > 110 && p.b < 80; });
    EXPECT_GT(orange, 20);
    const int green =
        shot.CountIn(440, -254, 230, 14, [](ShotPixel p) { return p.g > 120 && p.g > p.r + 40 && p.b < 90; });
    EXPECT_LT(green, 5);
    const int eveningText =
        shot.CountIn(465, -134, 64, 30, [](ShotPixel p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(eveningText, 20);
}
