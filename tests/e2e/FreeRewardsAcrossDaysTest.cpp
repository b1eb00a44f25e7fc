// The daily bonus played across several days, each day a run of the game of its own on a profile
// written as the day before would have left it (the values that differ from a new player's), each
// run starting its calendar where the player's visit would fall (--start-time), with the follow
// reward tapped twice and rate-me on the way. The days run side by side. The shots are written
// under build/test-screenshots/ for looking at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/CalendarTime.h"
#include "support/RunProgram.h"
#include "support/ShotPixels.h"
#include "support/TempDir.h"

namespace {
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}

// The ticks the probe prints for a local time (the runs keep their zone at UTC).
std::string Ticks(int year, int month, int day, int hour) {
    return std::to_string(
        engine::ToDateTime({year, month, day, hour, 0, 0}, engine::DateTimeKind::Local).Ticks());
}

// A local time of a run kept at UTC as the profile stores it (DateTime::ToBinary of a local date).
std::string Stored(int year, int month, int day, int hour) {
    const auto ticks = static_cast<uint64_t>(
        engine::ToDateTime({year, month, day, hour, 0, 0}, engine::DateTimeKind::Local).Ticks());
    return std::to_string(static_cast<int64_t>(ticks | (2ULL << 62)));
}

// What the runs before a day leave in the profile. The first run saves the language a first start
// picks; the daily bonus and the daily video award both wait for the next 03:00.
const std::string kAfterTheFirstRun = "lifetimePlayCount=1 language=Chinese";
std::string AfterATake(int day, int gold, int cash, int nextDay) {
    const std::string next = Stored(2027, 1, nextDay, 3);
    return kAfterTheFirstRun + " everLikedFacebook=true lastTakenDailyBonusDay=" + std::to_string(day) +
           " totalGold=" + std::to_string(gold) + " lifetimeGold=" + std::to_string(gold) +
           " totalCash=" + std::to_string(cash) + " lifetimeCash=" + std::to_string(cash) +
           " nextDailyBonusTime=" + next + " timeForNextDailyVideoAward=" + next;
}
// Day 1 taken on the 2nd (a gold) with the follow reward (two gold); day 2 on the 3rd (1000 cash
// and a gold).
std::string AfterDayOneTaken() { return AfterATake(1, 3, 0, 3); }
std::string AfterDayTwoTaken() { return AfterATake(2, 4, 1000, 4); }

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class FreeRewardsAcrossDays : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(Data()); }
    // One run of the game on the profile; its output, with the script's failure if any.
    testing_support::ProgramResult Play(const std::string& script, const std::string& startTime = {}) {
        const auto file = dir_.Path() / "session.txt";
        std::ofstream(file) << script;
        std::string args = "--headless --data-dir '" + Data() + "' --script '" + file.string() + "'";
        if (!startTime.empty()) args += " --start-time " + startTime;
        return testing_support::RunProgramSplit(std::string("TZ=UTC ") + LANESPLIT_BINARY, args);
    }
    void SetProfile(const std::string& values) {
        const auto r = testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, "'" + Data() + "' set " + values);
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::string Data() const { return (dir_.Path() / "profile").string(); }
    TempDir dir_;
};

using testing_support::ShotPixel;
bool IsGreen(ShotPixel p) { return p.g > p.r + 40 && p.g > p.b + 60; }
bool IsOrange(ShotPixel p) { return p.r > 180 && p.g > 90 && p.g < 190 && p.b < 90; }
// Where each day's Take button (or its countdown) sits on the daily panel.
float DayX(int day) { return -344 + 172.0f * static_cast<float>(day - 1); }
constexpr float kTakeY = -110;
}  // namespace

// 2027-01-01 00:00: the streak is empty and its first step comes at 03:00 today (nothing has
// stored a next time yet), so the panel stays shut.
TEST_F(FreeRewardsAcrossDays, TheFirstNightThePanelStaysShutUntilThree) {
    SetProfile("lifetimePlayCount=1");
    const auto run = Play(
        "6.5 expect scene menuScene\n"
        "7.2 expect MenuGlobals.isDailyBonusActive = false\n"
        "7.2 expect MenuFreeCashManager.isDailyBonusReady = false\n"
        "7.2 expect PlayerStats.lastTakenDailyBonusDay = 0\n"
        "7.2 expect PlayerStats.nextDailyBonusTime = " +
        Ticks(2027, 1, 1, 3) +
        "\n"
        "7.3 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The next day at 04:00: the panel opens by itself and day 1 pays its gold. Then the follow
// reward, tapped twice.
TEST_F(FreeRewardsAcrossDays, TheNextMorningDayOnePaysAndTheFollowRewardPaysOnce) {
    SetProfile(kAfterTheFirstRun);
    const auto run = Play(
        "6.5 expect scene menuScene\n"
        "7.2 expect MenuGlobals.isDailyBonusActive = true\n"
        "7.2 expect active btnDay1Take = true\n"
        "7.3 shot " +
            Shot("daily-bonus-day1-ready.png") +
            "\n"
            "7.5 tapon btnDay1Take\n"
            "7.8 expect PlayerStats.totalGold = 1\n"
            "7.8 expect PlayerStats.lastTakenDailyBonusDay = 1\n"
            "7.8 expect active btnDay1Take = false\n"
            "7.8 expect PlayerStats.nextDailyBonusTime = " +
            Ticks(2027, 1, 3, 3) +
            "\n"
            "7.9 tapon btnDailyBonusClose\n"
            "8.6 expect MenuGlobals.isDailyBonusActive = false\n"
            "8.7 tapon btnTouchToStart\n"
            "9.8 tapon panelFreeCashButtonButton\n"
            "10.6 expect MenuGlobals.isFreeCashPanelActive = true\n"
            "10.6 shot " +
            Shot("free-cash-panel.png") +
            "\n"
            "10.8 tapon btnFacebook\n"
            "10.85 tapon btnFacebook\n"
            "11.0 expect PlayerStats.totalGold = 3\n"
            "12.5 expect active PanelMessageBox = true\n"
            "12.5 expect active imgFacebookThick = true\n"
            "12.6 tapon ButtonOK\n"
            "13.3 tapon btnFacebook\n"
            "13.6 expect PlayerStats.totalGold = 3\n"
            "13.7 quit\n",
        "2027-01-02T04:00");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Count(run.output + run.errors, "url: would open https://lanesplit.example/facebook"), 1);

    const testing_support::ShotPixels ready(Shot("daily-bonus-day1-ready.png"));
    ASSERT_TRUE(ready.loaded());
    EXPECT_TRUE(IsGreen(ready.AtCanvas(DayX(1), kTakeY))) << "day 1's Take";
    EXPECT_FALSE(IsGreen(ready.AtCanvas(DayX(2), kTakeY))) << "day 2 counts down";
    const testing_support::ShotPixels freeCash(Shot("free-cash-panel.png"));
    ASSERT_TRUE(freeCash.loaded());
    for (const float y : {110.0f, 25.0f, -60.0f})
        EXPECT_TRUE(IsGreen(freeCash.AtCanvas(250, y))) << "follow button at " << y;
}

// 25 hours after the day-1 take: day 2 pays 1000 cash and a gold.
TEST_F(FreeRewardsAcrossDays, TwentyFiveHoursLaterDayTwoPaysCashAndAGold) {
    SetProfile(AfterDayOneTaken());
    const auto run = Play(
        "6.5 expect scene menuScene\n"
        "7.2 expect MenuGlobals.isDailyBonusActive = true\n"
        "7.2 expect active btnDay2Take = true\n"
        "7.4 tapon btnDay2Take\n"
        "7.7 expect PlayerStats.totalCash = 1000\n"
        "7.7 expect PlayerStats.totalGold = 4\n"
        "7.7 expect PlayerStats.lifetimeCash = 1000\n"
        "7.7 expect PlayerStats.lastTakenDailyBonusDay = 2\n"
        "7.7 expect PlayerStats.nextDailyBonusTime = " +
            Ticks(2027, 1, 4, 3) +
            "\n"
            "7.8 quit\n",
        "2027-01-03T05:00");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The day-2 profile three days in, looked at that evening: day 4 counts down to 03:00.
TEST_F(FreeRewardsAcrossDays, ThreeDaysInThatEveningDayFourCountsDown) {
    SetProfile(AfterDayTwoTaken());
    SetProfile("lastTakenDailyBonusDay=3");
    const auto run = Play(
        "6.5 expect scene menuScene\n"
        "7.0 tapon btnTouchToStart\n"
        "8.0 tapon btnDailyBonusButton\n"
        "8.8 expect MenuGlobals.isDailyBonusActive = true\n"
        "8.8 expect active btnDay4Take = false\n"
        "8.8 expect active imgDay3Thick = true\n"
        "8.8 expect active imgDay4Thick = false\n"
        "8.8 shot " +
            Shot("daily-bonus-day4-waiting.png") +
            "\n"
            "8.9 quit\n",
        "2027-01-03T20:00");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const testing_support::ShotPixels waiting(Shot("daily-bonus-day4-waiting.png"));
    ASSERT_TRUE(waiting.loaded());
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(IsGreen(waiting.AtCanvas(DayX(day), kTakeY))) << "no Take";
        // The done ticks of days 1 to 3 over their cards.
        const int tick = waiting.CountIn(DayX(day), -55, 70, 70, IsGreen);
        if (day <= 3) {
            EXPECT_GT(tick, 50);
        } else {
            EXPECT_EQ(tick, 0);
        }
    }
}

// 49 hours after the day-2 take: a whole day was missed, so the streak starts again and its
// first step waits for 03:00 tomorrow. World 0's 13th mission is cleared, so rate-me shows.
TEST_F(FreeRewardsAcrossDays, AMissedDayStartsTheStreakAgainAndRateMeShows) {
    SetProfile(AfterDayTwoTaken());
    SetProfile("missionsEverSaved#0=true mission#0_12=3");
    const auto run = Play(
        "6.5 expect scene menuScene\n"
        "7.2 expect MenuGlobals.isDailyBonusActive = false\n"
        "7.2 expect PlayerStats.lastTakenDailyBonusDay = 0\n"
        "7.2 expect PlayerStats.nextDailyBonusTime = " +
            Ticks(2027, 1, 6, 3) +
            "\n"
            "7.5 tapon btnTouchToStart\n"
            "8.6 expect MenuFreeCashManager.isRateMeButtonInside = true\n"
            "8.7 tapon btnRateMeButton\n"
            "9.5 expect MenuGlobals.isRateMeActive = true\n"
            "9.5 shot " +
            Shot("rate-me-panel.png") +
            "\n"
            "9.7 tapon btnRateMeRateNow\n"
            "9.9 expect PlayerStats.everRatedMe = true\n"
            "11.0 expect MenuGlobals.isRateMeActive = false\n"
            "11.0 expect MenuFreeCashManager.isRateMeButtonInside = false\n"
            "11.6 tapon btnDailyBonusButton\n"
            "12.4 expect MenuGlobals.isDailyBonusActive = true\n"
            "12.4 expect active btnDay1Take = false\n"
            "12.4 expect active lblDay1CountDown = true\n"
            "12.5 quit\n",
        "2027-01-05T06:00");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Count(run.output + run.errors, "url: would open https://lanesplit.example/store"), 1);

    const testing_support::ShotPixels rateMe(Shot("rate-me-panel.png"));
    ASSERT_TRUE(rateMe.loaded());
    EXPECT_TRUE(IsGreen(rateMe.AtCanvas(0, -100))) << "rate now";
    EXPECT_TRUE(IsOrange(rateMe.AtCanvas(0, 55))) << "the middle star";
}
