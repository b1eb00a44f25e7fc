// The settlement's arithmetic on exact ride figures: the money rows, the career halving and the
// mission's progress, the evening, night and double-cash totals, experience and the level, the
// best scores and the lifetime statistics.
#include <gtest/gtest.h>

#include <limits>

#include "core/FreshHolders.h"
#include "core/Mission.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/UtilityProgression.h"
#include "hud/RideSettlement.h"

namespace {

// Feeds hand-made ride figures to SettleRide and checks both outputs: the returned
// RideSettlementResult, with the rows and totals a panel would show, and the changes written into
// the shared PlayerStats and the Mission objects the ride points to. FreshHolders supplies the
// starting profile, and the fixture adds a known landmark bike index. Settlements accumulate in
// PlayerStats, so loops that need exact totals assign a blank profile before filling in a case,
// while other tests settle twice on purpose to see the sums grow or stop.
class RideSettlement : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        // The landmark index is set to 1000 after the base set-up, so the tests can place a bike
        // exactly on it (1000) or just below it (999) whatever the real motor list holds.
        MotorManager::indexMultistrada = 1000;
    }
    void TearDown() override {
        // The index is a static member and outlives the fixture object, so it goes back to 0 here
        // instead of leaking into tests that run later in the same process.
        MotorManager::indexMultistrada = 0;
        FreshHolders::TearDown();
    }
    // Builds an open mission that has not been completed. SettleRide writes the new state and best
    // score through RideNumbers' pointer, so a test keeps the returned value in a local that lives
    // as long as the ride using it.
    static Mission ReadyMission(int cash, int gold) {
        Mission m;
        m.missionState = MissionState::ReadyNormal;
        m.cashReward = cash;
        m.goldReward = gold;
        return m;
    }
};

// Pins the order of the arithmetic: a row is cut to a whole number first and halved for Career
// second, with another cut. The overtakes give 13 x 10 = 130, halved to 65, and the total is the
// sum of the rounded rows, 88 + 65 + 52 + 48 = 253. Halving the unrounded sum would give a total
// that disagrees with the rows on screen.
TEST_F(RideSettlement, CareerRowsAreTheRatesTruncatedThenHalved) {
    Mission mission = ReadyMission(1000, 5);
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.road = DifficultyMode::TwoWay;
    ride.mission = &mission;
    ride.distanceInMeters = 2370;
    ride.overtakeCount = 13;
    ride.totalHighSpeedTimer = 20.9f;
    ride.totalOpposingLaneTimer = 11.5f;
    const RideSettlementResult r = SettleRide(ride);
    EXPECT_EQ(r.distanceMoney, 88);  // (int)177.75 = 177, halved
    EXPECT_EQ(r.overtakeMoney, 65);
    EXPECT_EQ(r.highSpeedMoney, 52);  // (int)104.5 = 104
    EXPECT_EQ(r.oppositeMoney, 48);   // (int)97.75 = 97
    EXPECT_EQ(r.missionMoney, 0);     // not completed
    EXPECT_EQ(r.totalMoney, 253);
    EXPECT_EQ(PlayerStats.totalCash, 253);
    // The mission's 1000 cash and its state stay untouched because isMissionCompleted was left
    // false; having a mission attached is not enough.
    EXPECT_EQ(mission.missionState, MissionState::ReadyNormal);
}

// Forty seconds in the oncoming lane would earn money on a two-way road, so a zero here can only
// come from the road type.
TEST_F(RideSettlement, AOneWayRoadPaysNothingForTheOncomingLane) {
    RideNumbers ride;
    ride.road = DifficultyMode::OneWay;
    ride.totalOpposingLaneTimer = 40;
    EXPECT_EQ(SettleRide(ride).oppositeMoney, 0);
}

// The bonus must be worked out so that binary fractions cannot lose a unit: 100 gives exactly 115.
// Real fractions are still cut, as 90 x 1.15 = 103.5 gives 103, while 90 x 1.3 is exactly 117.
TEST_F(RideSettlement, TimeOfDayBonusesAreExactWholeNumbers) {
    struct Case {
        int total, evening, night;
    };
    // Floating point gives 114 for 100 x 1.15 and 116 for 90 x 1.3.
    for (const Case& c : {Case{100, 115, 130}, Case{90, 103, 117}, Case{0, 0, 0}, Case{1000, 1150, 1300}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(EveningBonusTotal(c.total), c.evening);
        EXPECT_EQ(NightBonusTotal(c.total), c.night);
    }
}

// The time-of-day bonus is applied before the doubling, and the lines shown must agree with the
// money paid. The rides carry no score, so no level award mixes into totalCash and it can be
// compared directly with finalMoney.
TEST_F(RideSettlement, BonusLinesByModeTimeOfDayAndDoubleCash) {
    struct Case {
        GameMode mode;
        TimeOfDay time;
        bool doubleCash;
        bool evening, night;
        int final;
    };
    // 100 overtakes: a total of 1000 outside Career.
    const Case cases[] = {
        {GameMode::Endless, TimeOfDay::Evening, true, true, false, 2300},
        {GameMode::Endless, TimeOfDay::Night, false, false, true, 1300},
        {GameMode::TimeTrial, TimeOfDay::Evening, false, true, false, 1150},
        {GameMode::Relax, TimeOfDay::Night, false, false, false, 1000},  // no time-of-day bonus in Relax
        {GameMode::Relax, TimeOfDay::Noon, true, false, false, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.time));
        // Without a blank profile the cash of earlier cases would add up and totalCash would no
        // longer equal this case's final sum. The double-cash flag is part of the profile, so it
        // has to be set after the reset.
        PlayerStats = {};
        PlayerStats.hasPermanentDoubleCash = c.doubleCash;
        RideNumbers ride;
        ride.mode = c.mode;
        ride.timeOfDay = c.time;
        ride.overtakeCount = 100;
        const RideSettlementResult r = SettleRide(ride);
        EXPECT_EQ(r.totalMoney, 1000);
        EXPECT_EQ(r.hasEveningBonusMoney, c.evening);
        EXPECT_EQ(r.hasNightBonusMoney, c.night);
        EXPECT_EQ(r.hasDoubleMoney, c.doubleCash);
        EXPECT_EQ(r.finalMoney, c.final);
        EXPECT_EQ(PlayerStats.totalCash, c.final);
        EXPECT_EQ(PlayerStats.lifetimeCash, c.final);
    }
    // The evening Endless ride with double cash goes through 1150 on its way to 2300.
    PlayerStats = {};
    PlayerStats.hasPermanentDoubleCash = true;
    RideNumbers ride;
    ride.timeOfDay = TimeOfDay::Evening;
    ride.overtakeCount = 100;
    const RideSettlementResult r = SettleRide(ride);
    EXPECT_EQ(r.totalWithEvening, 1150);
    EXPECT_EQ(r.totalWithDouble, 2300);
}

// The mission reward joins the total before doubling, so 1000 becomes 2000; doubling it in its own
// row as well would end at 4000. This first completion also raises the level, and that award is
// paid beside finalMoney without being doubled, which is why the last check adds levelAwardCash
// separately.
TEST_F(RideSettlement, WithDoubleCashTheMissionRewardIsDoubledOnceByTheDoubleLine) {
    PlayerStats.hasPermanentDoubleCash = true;
    Mission mission = ReadyMission(1000, 5);
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.mission = &mission;
    ride.isMissionCompleted = true;
    const RideSettlementResult r = SettleRide(ride);
    EXPECT_EQ(r.missionMoney, 1000);  // the row shows the plain reward
    EXPECT_EQ(r.finalMoney, 2000);    // and the double line doubles it, once
    EXPECT_EQ(PlayerStats.totalCash, 2000 + r.levelAwardCash);
}

// A gain that passes the need moves the level up by one and carries the rest over. For the first
// case 21000 + 50000 - 21850 leaves 49150, more than level 6 needs, so the carry is cut to 0.8 x
// 28380 = 22704 and cannot trigger a second level. In the third case 21000 + 850 meets the need
// exactly, which already counts as a level-up and carries 0.
TEST_F(RideSettlement, ExperienceRaisesOneLevelAtMostAndCapsTheCarry) {
    struct Case {
        float score;  // 0.4 of it is the gain
        int level, experience;
        bool levelUp;
    };
    // At level 5 a level needs 21 850; the profile holds 21 000.
    const Case cases[] = {
        {125000, 6, 22704, true},  // gain 50 000: the carry is capped at 80 % of 28 380
        {1250, 5, 21500, false},   // gain 500
        {2125, 6, 0, true},        // gain 850, exactly the need
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        PlayerStats = {};
        PlayerStats.level = 5;
        PlayerStats.experience = 21000;
        RideNumbers ride;
        ride.score = c.score;
        const RideSettlementResult r = SettleRide(ride);
        EXPECT_EQ(r.expToNextLevel, 21850);
        EXPECT_EQ(r.isLevelUp, c.levelUp);
        // The bar's target stops at the old level's need on a level-up, even though the stored
        // experience has already moved on to the new level.
        EXPECT_EQ(r.expAnimateTo, c.levelUp ? 21850 : 21500);
        EXPECT_EQ(PlayerStats.level, c.level);
        EXPECT_EQ(PlayerStats.experience, c.experience);
        // The need of the level after is filled in only on a level-up; otherwise it stays 0.
        EXPECT_EQ(r.expToNextNextLevel, c.levelUp ? 28380 : 0);
        // Level 6 pays 600 cash and 1 gold on top of the ride.
        EXPECT_EQ(PlayerStats.totalGold, c.levelUp ? 1 : 0);
        EXPECT_EQ(PlayerStats.totalCash, c.levelUp ? 600 : 0);
    }
}

// The score's share would be only 1000 x 0.4 = 400, too little for level 1's need of 5330, so
// reaching level 2 proves that the mission's 5650 was used. What remains is 5650 - 5330 = 320.
TEST_F(RideSettlement, AFirstCompletionEarnsTheMissionsExperienceInsteadOfTheScoresShare) {
    Mission mission = ReadyMission(1000, 5);
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.mission = &mission;
    ride.score = 1000;
    ride.isMissionCompleted = true;
    ride.worldIndex = 0;
    ride.missionIndex = 0;                           // mission 1: 100 + 1050 + 4500 = 5650
    EXPECT_EQ(SettleRide(ride).expAnimateTo, 5330);  // the bar fills to level 1's need
    EXPECT_EQ(PlayerStats.level, 2);
    EXPECT_EQ(PlayerStats.experience, 320);

    // The replay starts from a blank level 1 profile again. The mission state and the flag are
    // changed together, as they would be for a mission finished on an earlier ride.
    PlayerStats = {};
    mission.missionState = MissionState::Completed;
    ride.isMissionAlreadyCompletedBefore = true;
    EXPECT_EQ(SettleRide(ride).expAfter, 400);  // a replay earns the score's share
}

// The gold and the reward panel belong to the first star alone: a completion without the star pays
// no gold, and a star earned again pays none either. A state never moves backwards, so a replay
// without the star leaves CompletedWithStar in place.
TEST_F(RideSettlement, TheMissionsProgressAndItsStar) {
    struct Case {
        const char* what;
        MissionState before;
        bool star;
        MissionState after;
        bool rewardPanel;
        int gold;
    };
    const Case cases[] = {
        {"first star", MissionState::ReadyNormal, true, MissionState::CompletedWithStar, true, 5},
        {"star again", MissionState::CompletedWithStar, true, MissionState::CompletedWithStar, false, 0},
        {"completed, no star", MissionState::ReadyHard, false, MissionState::Completed, false, 0},
        {"replay without the star keeps the star", MissionState::CompletedWithStar, false,
         MissionState::CompletedWithStar, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerStats = {};
        Mission mission = ReadyMission(1000, 5);
        mission.missionState = c.before;
        Mission next;
        next.missionState = MissionState::LockedHard;
        RideNumbers ride;
        ride.mode = GameMode::Career;
        ride.mission = &mission;
        ride.nextMission = &next;
        ride.isMissionCompleted = true;
        ride.isMissionCompletedWithStar = c.star;
        // Taken before SettleRide runs, because the settlement overwrites missionState and the
        // answer would then be true for a first completion too.
        ride.isMissionAlreadyCompletedBefore = mission.IsCompleted();
        const RideSettlementResult r = SettleRide(ride);
        EXPECT_EQ(mission.missionState, c.after);
        EXPECT_EQ(r.missionRewardPanelToBeShown, c.rewardPanel);
        EXPECT_EQ(r.missionRewardGold, c.gold);
        // A first completion can also raise the level, and that pays gold of its own; subtracting
        // it leaves just the mission's gold.
        EXPECT_EQ(PlayerStats.totalGold - r.levelAwardGold, c.gold);
        EXPECT_EQ(next.missionState, MissionState::ReadyNormal);
        EXPECT_TRUE(r.missionsChanged);
    }

    // The mission after it opens unless it is already done, and the last mission has none.
    Mission mission = ReadyMission(1000, 5);
    Mission next;
    next.missionState = MissionState::CompletedWithStar;
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.mission = &mission;
    ride.nextMission = &next;
    ride.isMissionCompleted = true;
    SettleRide(ride);
    EXPECT_EQ(next.missionState, MissionState::CompletedWithStar);
    Mission last = ReadyMission(1000, 5);
    Mission beyond;
    ride.mission = &last;
    ride.nextMission = &beyond;
    // The flag wins over the pointer: nextMission is set here, yet the mission behind it has to
    // stay locked.
    ride.isLastMission = true;
    SettleRide(ride);
    EXPECT_EQ(beyond.missionState, MissionState::LockedHard);
}

// The best score is compared after truncation and must be beaten: 400.9 is below 500 and changes
// nothing, while 600.9 is stored as 600. missionsChanged therefore also reports a new best on a
// ride that failed.
TEST_F(RideSettlement, AFailedCareerRideOnlyRaisesTheMissionsBestScore) {
    Mission mission = ReadyMission(1000, 5);
    mission.highestScore = 500;
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.mission = &mission;
    ride.score = 400.9f;
    EXPECT_FALSE(SettleRide(ride).missionsChanged);
    ride.score = 600.9f;
    EXPECT_TRUE(SettleRide(ride).missionsChanged);
    EXPECT_EQ(mission.highestScore, 600);
}

TEST_F(RideSettlement, BestScoresByModeAndRoadAndOnlyWhenHigher) {
    struct Case {
        GameMode mode;
        DifficultyMode road;
        int* best;
    };
    // The pointers stay valid across the resets in the loop, since assigning a blank value to
    // PlayerStats overwrites the same object in place.
    const Case cases[] = {
        {GameMode::Endless, DifficultyMode::OneWay, &PlayerStats.localMaxScoreEndlessOneWay},
        {GameMode::Endless, DifficultyMode::TwoWay, &PlayerStats.localMaxScoreEndlessTwoWay},
        {GameMode::TimeTrial, DifficultyMode::OneWay, &PlayerStats.localMaxScoreTimeTrialOneWay},
        {GameMode::TimeTrial, DifficultyMode::TwoWay, &PlayerStats.localMaxScoreTimeTrialTwoWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.road));
        PlayerStats = {};
        *c.best = 5000;
        RideNumbers ride;
        ride.mode = c.mode;
        ride.road = c.road;
        ride.score = 5000.7f;  // equal once truncated: not a new best
        EXPECT_FALSE(SettleRide(ride).isNewHighScore);
        ride.score = 5001;
        EXPECT_TRUE(SettleRide(ride).isNewHighScore);
        EXPECT_EQ(*c.best, 5001);
    }
    // Relax keeps no best score, so even 99999 against an empty profile is not reported as one.
    PlayerStats = {};
    RideNumbers relax;
    relax.mode = GameMode::Relax;
    relax.score = 99999;
    EXPECT_FALSE(SettleRide(relax).isNewHighScore);
}

// Two rides with the same figures show how the statistics add up. Play time is cut to whole
// seconds per ride, 61 + 61 = 122, where cutting the sum of 123.8 would give 123. Distance is kept
// in kilometres, 2.5 + 2.5 = 5. The top speed is a maximum, not a sum: 120 leaves 150 standing and
// 180 replaces it.
TEST_F(RideSettlement, LifetimeStatisticsGrowByTheRide) {
    PlayerStats.lifetimeMaxSpeed = 150;
    RideNumbers ride;
    ride.distanceInMeters = 2500;
    ride.gamePlayTime = 61.9f;
    ride.overtakeCount = 7;
    ride.totalOpposingLaneTimer = 3.5f;
    ride.totalWheelieTimer = 2.25f;
    ride.maxSpeedAchieved = 120;
    ride.selectedMotorIndex = 1000;  // the landmark bike itself counts
    SettleRide(ride);
    ride.maxSpeedAchieved = 180;
    ride.selectedMotorIndex = 999;
    SettleRide(ride);
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 2);
    EXPECT_EQ(PlayerStats.lifetimePlayTime, 122);
    EXPECT_FLOAT_EQ(PlayerStats.lifetimeDistanceTraveled, 5);
    EXPECT_EQ(PlayerStats.lifetimeOvertakes, 14);
    EXPECT_FLOAT_EQ(PlayerStats.lifetimeOpposingLaneTimer, 7);
    EXPECT_FLOAT_EQ(PlayerStats.lifetimeWheelieTimer, 4.5f);
    EXPECT_FLOAT_EQ(PlayerStats.lifetimeMaxSpeed, 180);
    EXPECT_EQ(PlayerStats.lifetimePlayCountAboveMultistrada, 1);
}

// Negative figures must not take cash or experience away. NaN needs its own handling before the
// cut to a whole number, because converting it to int is undefined in C++ and a plain "below zero"
// comparison with it is false.
TEST_F(RideSettlement, DamagedFiguresPayNothing) {
    RideNumbers ride;
    ride.distanceInMeters = -500;
    ride.totalHighSpeedTimer = std::numeric_limits<float>::quiet_NaN();
    ride.score = -10;
    const RideSettlementResult r = SettleRide(ride);
    EXPECT_EQ(r.totalMoney, 0);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(PlayerStats.experience, 0);
}

// A profile at the top of every counter: the settlement stops each one at the largest whole
// number instead of wrapping it negative (which the next start would repair to 0).
TEST_F(RideSettlement, BalancesAndCountersNearTheTopStopAtTheLargestNumber) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        // A pointer to a member names the counter without tying it to an object, so one table
        // serves for filling, checking and checking again.
        int PlayerStatsHolder::*field;
    };
    const Case cases[] = {
        {"totalCash", &PlayerStatsHolder::totalCash},
        // clang-format off
                          {"totalGold", &PlayerStatsHolder::totalGold},
                          {"lifetimeCash", &PlayerStatsHolder::lifetimeCash},
                          {"lifetimeGold", &PlayerStatsHolder::lifetimeGold},
                          {"lifetimePlayCount", &PlayerStatsHolder::lifetimePlayCount},
                          {"lifetimePlayTime", &PlayerStatsHolder::lifetimePlayTime},
                          {"lifetimeOvertakes", &PlayerStatsHolder::lifetimeOvertakes},
        // clang-format on
        {"lifetimePlayCountAboveMultistrada", &PlayerStatsHolder::lifetimePlayCountAboveMultistrada}};
    // One below the top means a gain of 1, such as the play count's, lands exactly on the limit,
    // and anything larger would pass it.
    for (const Case& c : cases) PlayerStats.*c.field = kTop - 1;
    // A level-up with its cash and gold, a first star with its gold, and the ride's own money.
    PlayerStats.level = 3;
    // Holding exactly the need for level 3 makes the level-up certain, whatever this ride earns.
    PlayerStats.experience = Utility::CalculateExpToNextLevel(3);
    Mission mission = ReadyMission(1000, 5);
    RideNumbers ride;
    ride.mode = GameMode::Career;
    ride.mission = &mission;
    ride.isMissionCompleted = ride.isMissionCompletedWithStar = true;
    ride.distanceInMeters = 5000;
    ride.gamePlayTime = 90;
    ride.overtakeCount = 40;
    ride.selectedMotorIndex = 1000;
    const RideSettlementResult r = SettleRide(ride);
    // These guard the test itself: a ride that earned too little money, no star gold or no
    // level-up would not push the balances past the limit, and the checks below would prove less.
    ASSERT_GT(r.finalMoney, 1);
    ASSERT_GT(r.missionRewardGold, 0);
    ASSERT_TRUE(r.isLevelUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerStats.*c.field, kTop);
    }
    // A second ride still finds them there.
    ride.mode = GameMode::Endless;
    // The counters now stand at the limit itself, so even the play count's single step would wrap
    // if it were not stopped.
    SettleRide(ride);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerStats.*c.field, kTop);
    }
}

// With both figures at the largest int, adding the gain of 1e6 x 0.4 = 400000 or going up one
// level would overflow. The level has to hold, and the experience must not come out negative.
TEST_F(RideSettlement, ALevelAtTheTopStaysThere) {
    PlayerStats.level = std::numeric_limits<int>::max();
    PlayerStats.experience = std::numeric_limits<int>::max();
    RideNumbers ride;
    ride.score = 1e6f;
    const RideSettlementResult r = SettleRide(ride);
    EXPECT_EQ(PlayerStats.level, std::numeric_limits<int>::max());
    EXPECT_GE(r.expAfter, 0);
}

}  // namespace
