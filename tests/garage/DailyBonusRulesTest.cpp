// The daily bonus's rules as a player meets them: what each streak day pays, when a step is
// ready and when the streak breaks, how the five days show, the 03:00 of the next day across a
// change of summer time, and where the rate-me button may show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/CalendarTime.h"
#include "engine/platform/Clock.h"
#include "garage/DailyBonusRules.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {
// The fields are resolved as local time when the call runs, so the instant depends on the zone in
// force then. Set up the clock or time zone before calling this; a table built earlier would hold
// other instants for the same wall times.
DateTime Local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return engine::ToDateTime({year, month, day, hour, minute, second}, DateTimeKind::Local);
}
constexpr int64_t kHour = 3600;

// Local dates in UTC, so the tables read in wall-clock hours.
class DailyBonusRules : public ::testing::Test {
  protected:
    void SetUp() override { engine::SetWallClock(&clock_); }
    // gtest runs TearDown before it destroys the fixture, so the global pointer to clock_ is
    // dropped while clock_ still exists.
    void TearDown() override { engine::SetWallClock(nullptr); }
    engine::ManualWallClock clock_{0, 0};
};

// The machine's zone set to one with summer time for one test, and put back after.
class InTimeZone {
  public:
    // The order matters: the old value is saved before setenv replaces it, and tzset makes the C
    // library take up the new TZ before any date is converted. The system clock then replaces
    // whichever wall clock was installed.
    explicit InTimeZone(const char* zone) {
        // Copied into a string of its own, because the buffer getenv returns may change at the
        // next setenv.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
        engine::SetWallClock(&engine::SystemClock());
    }
    ~InTimeZone() {
        // An unset TZ and one set to an empty string are different states, so old_ stays empty for
        // the first and the variable is removed again rather than set to "".
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::SetWallClock(nullptr);
    }

  private:
    std::optional<std::string> old_;
};
}  // namespace

// The payout day is takenDays + 1 held within 1 to 5: 0 taken pays day 1, 4 taken pays day 5, and
// 5 or 7 taken go on paying day 5 with its 3000 cash and 2 gold.
TEST_F(DailyBonusRules, EachStreakDayPaysItsCashAndGold) {
    struct Case {
        int takenDays, day, cash, gold;
    };
    const Case cases[] = {
        {0, 1, 0, 1},    {1, 2, 1000, 1}, {2, 3, 2000, 1}, {3, 4, 2000, 2},
        {4, 5, 3000, 2}, {5, 5, 3000, 2}, {7, 5, 3000, 2}, {-3, 1, 0, 1},  // a damaged count pays as day 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takenDays);
        const DailyBonusPayout pay = DailyBonusPayoutFor(c.takenDays);
        EXPECT_EQ(pay.day, c.day);
        EXPECT_EQ(pay.cash, c.cash);
        EXPECT_EQ(pay.gold, c.gold);
    }
}

// Both limits are exclusive. With the next time at 03:00 on 2 January, 03:00:00 is not ready and
// 03:00:01 is; the streak survives 03:00:00 on 3 January and breaks one second later. A broken
// streak is still ready, so a caller has to ask both questions.
TEST_F(DailyBonusRules, AStepIsReadyOnlyPastNAndTheStreakBreaksOnlyPastADayMore) {
    const DateTime next = Local(2027, 1, 2, 3);
    struct Case {
        const char* what;
        DateTime now;
        bool ready, broken;
    };
    const Case cases[] = {
        {"an hour before", Local(2027, 1, 2, 2), false, false},
        {"exactly N", next, false, false},
        {"a second past N", Local(2027, 1, 2, 3, 0, 1), true, false},
        {"exactly a day past N", Local(2027, 1, 3, 3), true, false},
        {"a second more", Local(2027, 1, 3, 3, 0, 1), true, true},
        {"a week later", Local(2027, 1, 9, 12), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsDailyBonusReady(c.now, next), c.ready);
        EXPECT_EQ(IsDailyStreakBroken(c.now, next), c.broken);
    }
}

// The result depends on the calendar date alone, not on whether 03:00 has already passed today:
// 00:00 and 02:59 on 1 January both lead to 03:00 on 2 January, never to 03:00 the same day.
TEST_F(DailyBonusRules, TheNextTimeIsThreeInTheMorningOfTheNextCalendarDay) {
    for (const DateTime now : {Local(2027, 1, 1, 0), Local(2027, 1, 1, 2, 59), Local(2027, 1, 1, 4),
                               Local(2027, 1, 1, 23, 59, 59)}) {
        const engine::CalendarTime t = engine::ToCalendarTime(NextDayAtThree(now));
        SCOPED_TRACE(engine::ToCalendarTime(now).hour);
        EXPECT_EQ(t.day, 2);
        EXPECT_EQ(t.hour, 3);
        EXPECT_EQ(t.minute, 0);
    }
    // Across a month and a year.
    const engine::CalendarTime newYear = engine::ToCalendarTime(NextDayAtThree(Local(2027, 12, 31, 18)));
    EXPECT_EQ(newYear.year, 2028);
    EXPECT_EQ(newYear.month, 1);
    EXPECT_EQ(newYear.day, 1);
}

// 03:00 of the next day is a wall time: on the night clocks change it is still 03:00, and the
// countdown to it counts the hours that really pass.
TEST(DailyBonusSummerTime, TheNextDayAtThreeStaysAtThreeWhenTheClocksChange) {
    // Declared ahead of the table because each Local call below needs the Berlin rules already in
    // force; its destructor restores the zone when the test ends.
    InTimeZone berlin("Europe/Berlin");
    struct Case {
        const char* what;
        DateTime now;
        int64_t secondsToNext;    // elapsed, from now to 03:00
        // Differs from 24 hours when the change falls between the two mornings: from 03:00 CET on
        // 27 March (02:00 UTC) to 03:00 CEST on 28 March (01:00 UTC) is 23 hours.
        int64_t dayLaterSeconds;  // from that 03:00 to the next day's
    };
    const Case cases[] = {
        // 20:00 CET is 19:00 UTC; 03:00 CEST is 01:00 UTC. Elapsed 27 h from midnight would be 04:00.
        {"clocks go forward", Local(2027, 3, 27, 20), 6 * kHour, 24 * kHour},
        // 20:00 CEST is 18:00 UTC; 03:00 CET is 02:00 UTC. Elapsed 27 h from midnight would be 02:00.
        {"clocks go back", Local(2027, 10, 30, 20), 8 * kHour, 24 * kHour},
        {"the day before the change", Local(2027, 3, 26, 20), 7 * kHour, 23 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DateTime next = NextDayAtThree(c.now);
        EXPECT_EQ(engine::ToCalendarTime(next).hour, 3);
        EXPECT_EQ(WholeSecondsBetween(c.now, next), c.secondsToNext);
        const DateTime dayLater = SameTimeDaysLater(next, 1);
        EXPECT_EQ(engine::ToCalendarTime(dayLater).hour, 3);
        EXPECT_EQ(WholeSecondsBetween(next, dayLater), c.dayLaterSeconds);
    }
}

// A day not yet taken counts down to the next time plus one day for each step before it. With none
// taken at 05:00 on 10 January, day 1 can be taken and day 2 waits until 03:00 on the 11th, 22
// hours away; days 3 to 5 add 24 hours each. Day 5 never shows as taken in these rows: with 5 or 7
// taken it is offered again or counts down.
TEST_F(DailyBonusRules, TheFiveDaysShowTakenTakeOrACountdown) {
    using K = DailyBonusDayView::Kind;
    const DateTime next = Local(2027, 1, 10, 3);
    struct Day {
        K kind;
        int64_t seconds;
        bool tick;
    };
    struct Case {
        const char* what;
        int takenDays;
        DateTime now;
        Day days[5];
        // Expected exactly in the rows where one of the days can be taken now.
        bool redMark;
    };
    const Case cases[] = {
        {"day 1 ready",
         0,
         Local(2027, 1, 10, 5),
         {{K::Take, 0, false},
          {K::Countdown, 22 * kHour, false},
          {K::Countdown, 46 * kHour, false},
          {K::Countdown, 70 * kHour, false},
          {K::Countdown, 94 * kHour, false}},
         true},
        {"three taken, day 4 waiting",
         3,
         Local(2027, 1, 9, 23, 30),
         {{K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Countdown, 3 * kHour + 1800, false},
          {K::Countdown, 27 * kHour + 1800, false}},
         false},
        {"past day 5, ready",
         7,
         Local(2027, 1, 10, 4),
         {{K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Take, 0, false}},
         true},
        {"five taken, waiting",
         5,
         Local(2027, 1, 10, 2, 59, 59),
         {{K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Taken, 0, true},
          {K::Countdown, 1, false}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DailyBonusView view = DailyBonusViewFor(c.takenDays, next, c.now);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(view.days[i].kind, c.days[i].kind);
            // The seconds are compared for countdowns alone; the zeros in the Taken and Take
            // entries are fillers and promise nothing about the view.
            if (c.days[i].kind == K::Countdown) {
                EXPECT_EQ(view.days[i].seconds, c.days[i].seconds);
            }
            EXPECT_EQ(view.days[i].tick, c.days[i].tick);
        }
        EXPECT_EQ(view.redMark, c.redMark);
    }
}

TEST(RateMeButton, ShowsOnTheHomeViewOrCareerOnceTheMissionIsClearedUntilRated) {
    struct Case {
        const char* what;
        RateMeButtonState s;
        bool shown;
    };
    // The baseline is a state in which the button shows, so each row that hides it does so through
    // its own change.
    RateMeButtonState home;
    home.missionCleared = true;
    // Each call edits a fresh copy of the baseline, so no row carries over into the next. The last
    // row changes two fields to show that the start screen hides the button even in career mode,
    // which shows it otherwise.
    auto with = [home](auto change) {
        RateMeButtonState s = home;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"home view", home, true},
        {"career screen", with([](auto& s) { s.menuMode = MenuMode::Career; }), true},
        {"mission not cleared", with([](auto& s) { s.missionCleared = false; }), false},
        {"already rated", with([](auto& s) { s.everRatedMe = true; }), false},
        {"garage view", with([](auto& s) { s.isGarageActive = true; }), false},
        {"game-mode screen", with([](auto& s) { s.menuMode = MenuMode::GameMode; }), false},
        {"location screen", with([](auto& s) { s.menuMode = MenuMode::Location; }), false},
        {"start screen", with([](auto& s) { s.isOnStartingScreen = true; }), false},
        {"share screen", with([](auto& s) { s.isShareScreenActive = true; }), false},
        {"career over the start screen",
         with([](auto& s) { s.menuMode = MenuMode::Career, s.isOnStartingScreen = true; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRateMeButtonShown(c.s), c.shown) << c.what;
}
