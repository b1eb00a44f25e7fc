/*
 * Maps each mission goal to a fixed key string. Only Distance has a choice, made by the current
 * speed unit; the arguments do not affect the result.
 */
#include "core/MissionGoalTexts.h"

#include "core/Globals.h"

namespace MissionGoalTexts {

std::string FinishInTime() { return "Finish_in_Time"; }
std::string Overtakes(int, int) { return "Y_Overtakes_in_X_Secs"; }
std::string MaxCombo(int, int) { return "Y_MaxCombo_in_X_Secs"; }

std::string Distance(int, int) {
    return Globals.speedUnit == SpeedUnit::Mph ? "Y_Distance_in_X_Secs_Miles" : "Y_Distance_in_X_Secs";
}

std::string CompleteEarly(int) { return "Complete_Early"; }

}  // namespace MissionGoalTexts
