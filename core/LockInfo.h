// The unlock table: the levels from which the horn, wheelie and looking around work; per game
// mode the level and owned flag of each road kind; per location and time of day (highway at noon
// is always open) the owned flag, cash price and level. Only the owned flags are saved.
#pragma once
#include "core/Enums.h"
#include "core/HolderFields.h"

// clang-format off
#define LOCK_INFO_FIELDS(FIELD)                                  \
    /* player level from which a ride feature works */           \
    FIELD(int, hornLevelRequirement, 4)                          \
    FIELD(int, wheelieLevelRequirement, 8)                       \
    FIELD(int, lookLevelRequirement, 26)                         \
    /* road kinds per game mode: owned by a key unlock, or open from a level */ \
    FIELD(bool, endlessOneWayLevelOwned, false)                  \
    FIELD(int, endlessOneWayLevelRequirement, 2)                 \
    FIELD(bool, endlessTwoWayLevelOwned, false)                  \
    FIELD(int, endlessTwoWayLevelRequirement, 20)                \
    FIELD(bool, timeTrialOneWayLevelOwned, false)                \
    FIELD(int, timeTrialOneWayLevelRequirement, 6)               \
    FIELD(bool, timeTrialTwoWayLevelOwned, false)                \
    FIELD(int, timeTrialTwoWayLevelRequirement, 24)              \
    FIELD(bool, relaxOneWayLevelOwned, false)                    \
    FIELD(int, relaxOneWayLevelRequirement, 14)                  \
    FIELD(bool, relaxTwoWayLevelOwned, false)                    \
    FIELD(int, relaxTwoWayLevelRequirement, 32)                  \
    /* locations and times of day: owned flag, cash price, level */ \
    FIELD(bool, highwayEveningOwned, false)                      \
    FIELD(int, highwayEveningPrice, 3000)                        \
    FIELD(int, highwayEveningLevelRequirement, 10)               \
    FIELD(bool, highwayNightOwned, false)                        \
    FIELD(int, highwayNightPrice, 10000)                         \
    FIELD(int, highwayNightLevelRequirement, 16)                 \
    FIELD(bool, desertNoonOwned, false)                          \
    FIELD(int, desertNoonPrice, 5000)                            \
    FIELD(int, desertNoonLevelRequirement, 12)                   \
    FIELD(bool, desertEveningOwned, false)                       \
    FIELD(int, desertEveningPrice, 10000)                        \
    FIELD(int, desertEveningLevelRequirement, 18)                \
    FIELD(bool, desertNightOwned, false)                         \
    FIELD(int, desertNightPrice, 20000)                          \
    FIELD(int, desertNightLevelRequirement, 28)                  \
    FIELD(bool, cityNoonOwned, false)                            \
    FIELD(int, cityNoonPrice, 12000)                             \
    FIELD(int, cityNoonLevelRequirement, 22)                     \
    FIELD(bool, cityEveningOwned, false)                         \
    FIELD(int, cityEveningPrice, 25000)                          \
    FIELD(int, cityEveningLevelRequirement, 30)                  \
    FIELD(bool, cityNightOwned, false)                           \
    FIELD(int, cityNightPrice, 50000)                            \
    FIELD(int, cityNightLevelRequirement, 36)                    \
    FIELD(bool, winterNoonOwned, false)                          \
    FIELD(int, winterNoonPrice, 20000)                           \
    FIELD(int, winterNoonLevelRequirement, 34)                   \
    FIELD(bool, winterEveningOwned, false)                       \
    FIELD(int, winterEveningPrice, 40000)                        \
    FIELD(int, winterEveningLevelRequirement, 38)                \
    FIELD(bool, winterNightOwned, false)                         \
    FIELD(int, winterNightPrice, 80000)                          \
    FIELD(int, winterNightLevelRequirement, 40)
// clang-format on

struct LockInfoHolder {
    HOLDER_FIELDS(LOCK_INFO_FIELDS)

    // A road kind of Endless, Time Trial or Relax is open once the player's level reached its
    // requirement or a key unlock set its owned flag. Career has no road-kind lock.
    bool IsRoadKindOpen(GameMode mode, DifficultyMode roadKind, int playerLevel) const;
    // Highway at noon is always open; every other location and time of day only once owned.
    bool IsLocationTimeOwned(Location location, TimeOfDay timeOfDay) const;
};

inline LockInfoHolder LockInfo;
