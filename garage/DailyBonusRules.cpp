/*
 * Decides what each streak step pays, when it is ready or lost, and how the five-day panel looks.
 * Dates are moved in their own wall-clock ticks but compared after conversion to universal time.
 * The functions keep no state: the caller supplies the steps taken, the next date and the current
 * time.
 */
#include "garage/DailyBonusRules.h"

#include <algorithm>

using engine::DateTime;

namespace {
constexpr DailyBonusPayout kPayouts[] = {
    {1, 0, 1}, {2, 1000, 1}, {3, 2000, 1}, {4, 2000, 2}, {5, 3000, 2},
};

int64_t InstantTicks(const DateTime& date) { return date.ToUniversalTime().Ticks(); }
}  // namespace

DailyBonusPayout DailyBonusPayoutFor(int takenDays) {
    // Steps taken serve as the index of the next payout: 0 pays day 1, and 4 or more keeps paying
    // day 5.
    const int index = std::clamp(takenDays, 0, 4);
    return kPayouts[index];
}

// A local date holds wall-clock ticks, so whole days of ticks keep the wall time.
DateTime SameTimeDaysLater(const DateTime& date, int days) {
    const int64_t ticks =
        std::clamp<int64_t>(date.Ticks() + int64_t{days} * DateTime::kTicksPerDay, 0, DateTime::kMaxTicks);
    return DateTime(ticks, date.Kind());
}

DateTime NextDayAtThree(const DateTime& now) {
    // Cuts back to midnight before adding three hours and a day. Both 01:00 and 14:20 on a Tuesday
    // give Wednesday 03:00.
    const int64_t startOfToday = now.Ticks() - now.Ticks() % DateTime::kTicksPerDay;
    return SameTimeDaysLater(DateTime(startOfToday + 3 * 3600 * DateTime::kTicksPerSecond, now.Kind()), 1);
}

int64_t WholeSecondsBetween(const DateTime& from, const DateTime& to) {
    return (InstantTicks(to) - InstantTicks(from)) / DateTime::kTicksPerSecond;
}

bool IsLater(const DateTime& a, const DateTime& b) { return InstantTicks(a) > InstantTicks(b); }

bool IsDailyBonusReady(const DateTime& now, const DateTime& next) { return IsLater(now, next); }

bool IsDailyStreakBroken(const DateTime& now, const DateTime& next) {
    return IsLater(now, SameTimeDaysLater(next, 1));
}

DailyBonusView DailyBonusViewFor(int takenDays, const DateTime& next, const DateTime& now) {
    DailyBonusView view;
    // With 2 steps taken k is 3: days 1 and 2 show as taken, day 3 can be taken once ready, and
    // day 4 counts down to a day after next. From 4 steps on k stays 5, so day 5 never shows as
    // taken.
    const int k = std::clamp(takenDays + 1, 1, 5);  // the day to take next
    const bool ready = IsDailyBonusReady(now, next);
    for (int day = 1; day <= 5; ++day) {
        DailyBonusDayView& d = view.days[day - 1];
        if (day < k) {
            d.kind = DailyBonusDayView::Kind::Taken;
            d.tick = day <= 4;
        } else if (day == k && ready) {
            d.kind = DailyBonusDayView::Kind::Take;
        } else {
            d.kind = DailyBonusDayView::Kind::Countdown;
            // Readiness is strict, so at the exact instant of next, day k still shows a countdown
            // of 0.
            d.seconds = std::max<int64_t>(0, WholeSecondsBetween(now, SameTimeDaysLater(next, day - k)));
        }
    }
    view.redMark = ready;
    return view;
}

bool IsRateMeButtonShown(const RateMeButtonState& s) {
    if (s.everRatedMe || !s.missionCleared || s.isOnStartingScreen || s.isShareScreenActive) return false;
    return (s.menuMode == MenuMode::Garage && !s.isGarageActive) || s.menuMode == MenuMode::Career;
}
