/*
 * Answers from the unlock table whether a road kind, or a location at a time of day, may be
 * ridden. Both methods only read the holder's fields: road kinds open by flag or player level,
 * locations by flag alone, so a location's price and level play no part here.
 */
#include "core/LockInfo.h"

bool LockInfoHolder::IsRoadKindOpen(GameMode mode, DifficultyMode roadKind, int playerLevel) const {
    const bool oneWay = roadKind == DifficultyMode::OneWay;
    switch (mode) {
        case GameMode::Career:
            return true;
        case GameMode::Endless:
            // The conditional binds last, so each branch is a whole flag-or-level test: by default
            // one-way opens at level 2 and two-way at level 20.
            return oneWay ? endlessOneWayLevelOwned || playerLevel >= endlessOneWayLevelRequirement
                          : endlessTwoWayLevelOwned || playerLevel >= endlessTwoWayLevelRequirement;
        case GameMode::TimeTrial:
            return oneWay ? timeTrialOneWayLevelOwned || playerLevel >= timeTrialOneWayLevelRequirement
                          : timeTrialTwoWayLevelOwned || playerLevel >= timeTrialTwoWayLevelRequirement;
        case GameMode::Relax:
            return oneWay ? relaxOneWayLevelOwned || playerLevel >= relaxOneWayLevelRequirement
                          : relaxTwoWayLevelOwned || playerLevel >= relaxTwoWayLevelRequirement;
    }
    return false;
}

bool LockInfoHolder::IsLocationTimeOwned(Location location, TimeOfDay timeOfDay) const {
    const bool noon = timeOfDay == TimeOfDay::Noon;
    const bool evening = timeOfDay == TimeOfDay::Evening;
    switch (location) {
        case Location::Highway:
            // Highway has no noon flag; a time that is neither noon nor evening reads the night
            // flag.
            return noon || (evening ? highwayEveningOwned : highwayNightOwned);
        case Location::Desert:
            return noon ? desertNoonOwned : evening ? desertEveningOwned : desertNightOwned;
        case Location::City:
            return noon ? cityNoonOwned : evening ? cityEveningOwned : cityNightOwned;
        case Location::Winter:
            return noon ? winterNoonOwned : evening ? winterEveningOwned : winterNightOwned;
    }
    return false;
}
