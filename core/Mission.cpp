/*
 * Holds a mission's data, answers questions about its state and works out its cash and difficulty.
 * The state queries compare the start or end of the enumeration value's name, so renaming a
 * MissionState value changes their answers. GetCashReward depends on the same state, and a
 * negative difficulty passed to the constructor is replaced by one computed from the goal.
 */
#include "core/Mission.h"

#include <algorithm>
#include <string_view>

#include "core/PlayerStats.h"

namespace {

// The state queries read the state's name, so the grade and progress sets follow the names.
bool NameStartsWith(MissionState state, std::string_view prefix) {
    return EnumName(state).starts_with(prefix);
}
bool NameEndsWith(MissionState state, std::string_view suffix) { return EnumName(state).ends_with(suffix); }

}  // namespace

Mission::Mission(MissionType goal, int distanceInKm, int checkpointCount, int checkpointTimeIncrement,
                 int durationSeconds, int target, Location where, DifficultyMode roadKind, TimeOfDay when,
                 int gold, int cash, int starSeconds, float difficulty)
    : missionType(goal),
      totalDistanceInMeters(static_cast<float>(distanceInKm) * 1000),
      totalDistanceInKm(distanceInKm),
      cpCount(checkpointCount),
      cpTimeIncrement(checkpointTimeIncrement),
      duration(durationSeconds),
      targetCount(target),
      goldReward(gold),
      cashReward(cash),
      timeForGold(starSeconds),
      location(where),
      difficultyMode(roadKind),
      timeOfDay(when),
      missionDifficulty(difficulty) {
    // Runs after the initialiser list, because the formula reads the members set there.
    if (difficulty < 0) CalculateDifficulty();
}

bool Mission::IsCompleted() const { return NameStartsWith(missionState, "Completed"); }
bool Mission::IsLocked() const { return NameStartsWith(missionState, "Locked"); }
bool Mission::IsReady() const { return NameStartsWith(missionState, "Ready"); }
bool Mission::IsEasy() const { return NameEndsWith(missionState, "Easy"); }
bool Mission::IsNormal() const { return NameEndsWith(missionState, "Normal"); }
bool Mission::IsHard() const { return NameEndsWith(missionState, "Hard"); }

int Mission::GetCashReward() const {
    const int factor = PlayerStats.hasPermanentDoubleCash ? 2 : 1;
    // The state decides between first and repeat pay, so ask for the cash before marking the
    // mission completed.
    if (!IsCompleted()) return cashReward * factor;
    // A reward of 3000 pays 150 on a replay and one of 600 pays 50, as 30 is below the minimum.
    // Doubling comes after the limits, so up to 2000 is possible.
    return std::clamp(cashReward / 20, 50, 1000) * factor;
}

int Mission::GetGoldReward() const { return goldReward; }

void Mission::CalculateDifficulty() {
    // Single precision like the table's ratings; the integer sums are taken before converting.
    const auto f = [](int value) { return static_cast<float>(value); };
    float d = 0;
    switch (missionType) {
        case MissionType::Finish_in_Time:
            // Rates the average speed needed, with the checkpoint seconds counted in: 6 km in 60 s
            // plus 2 checkpoints of 10 s gives 7200 / 80 = 90, then (90 - 84) * 1.5 + 40 = 49.
            d = ((totalDistanceInMeters * 1.2f) / f(duration + cpCount * cpTimeIncrement) - 84) * 1.5f + 40;
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            // The duration must be above 5 s, or the divisor is not positive. 24 overtakes in 45 s
            // give 24 / 40 * 700 - 330 = 90.
            d = std::max(20.0f, f(targetCount) / f(duration - 5) * 700 - 330);
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // Needs a duration above 8 s; a combo of 10 in 48 s gives 2000 / 40 = 50.
            d = f(targetCount) * 200 / f(duration - 8);
            break;
        case MissionType::Y_Distance_in_X_Secs:
            d = ((totalDistanceInMeters * 1.2f) / f(duration) - 84) * 1.5f + 40;
            break;
    }
    // Applied after the overtake minimum of 20, which therefore becomes 24 on a two-way road.
    if (difficultyMode == DifficultyMode::TwoWay) d *= 1.2f;
    missionDifficulty = d;
}
