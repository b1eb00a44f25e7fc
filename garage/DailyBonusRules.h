// The rules of the daily bonus and of the rate-me button, kept apart from the panels so each
// reads as a table. Dates are the game's local dates (wall-clock time in the player's zone):
// "later days" keep the wall time (tomorrow at the same hour), while readiness and countdowns
// compare instants, so a change to or from summer time neither moves the 03:00 of the daily
// times nor puts an hour into a countdown.
#pragma once
#include <array>
#include <cstdint>

#include "core/Enums.h"
#include "engine/core/DateTime.h"

// What one step of the streak pays, with D steps already taken.
struct DailyBonusPayout {
    int day;  // 1 to 5, the day shown
    int cash;
    int gold;
};
DailyBonusPayout DailyBonusPayoutFor(int takenDays);

// The same wall time `days` calendar days later.
engine::DateTime SameTimeDaysLater(const engine::DateTime& date, int days);
// 03:00 on the calendar day after now's.
engine::DateTime NextDayAtThree(const engine::DateTime& now);
// Whole seconds from `from` to `to` as instants (the fraction dropped; negative when to is earlier).
int64_t WholeSecondsBetween(const engine::DateTime& from, const engine::DateTime& to);
// Whether a comes after b as instants.
bool IsLater(const engine::DateTime& a, const engine::DateTime& b);

// A step is ready once now is past N; the streak breaks once now is past N and a whole day more.
bool IsDailyBonusReady(const engine::DateTime& now, const engine::DateTime& next);
bool IsDailyStreakBroken(const engine::DateTime& now, const engine::DateTime& next);

// How the five days of the panel show.
struct DailyBonusDayView {
    enum class Kind { Taken, Take, Countdown };
    Kind kind = Kind::Countdown;
    int64_t seconds = 0;  // the countdown, for Kind::Countdown
    bool tick = false;    // the day's done tick (days 1 to 4 have one)
};
struct DailyBonusView {
    std::array<DailyBonusDayView, 5> days;
    bool redMark = false;  // the button's mark: a step is ready
};
// The panel for D steps taken, the next step at N and the time now (after any streak break).
DailyBonusView DailyBonusViewFor(int takenDays, const engine::DateTime& next, const engine::DateTime& now);

// Everything the rate-me button's place depends on.
struct RateMeButtonState {
    bool everRatedMe = false;
    bool missionCleared = false;  // world 0's mission index 12
    MenuMode menuMode = MenuMode::Garage;
    bool isGarageActive = false;
    bool isOnStartingScreen = false;
    bool isShareScreenActive = false;
};
// In on the home view (garage closed) or the career screen, once the mission is cleared, until
// the player rated; never over the start or share screens.
bool IsRateMeButtonShown(const RateMeButtonState& s);
