// The texts of the mission goals and the star condition. Until the localisation table is wired
// in, each returns its localisation key; the arguments are the values the localised text shows.
#pragma once
#include <string>

namespace MissionGoalTexts {

std::string FinishInTime();
std::string Overtakes(int seconds, int overtakes);
std::string MaxCombo(int seconds, int combo);
// The miles text when the speed unit is miles per hour.
std::string Distance(int seconds, int kilometres);
std::string CompleteEarly(int seconds);

}  // namespace MissionGoalTexts
