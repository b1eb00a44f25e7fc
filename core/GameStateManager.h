// The ride selection (mode, road kind, location, time of day, bike, Relax density), the state of
// the current ride (running or finished, lives, weather and crossroad flags, road borders) and the
// speed unit factors. The selection is saved; Reset prepares the ride state at every ride start.
#pragma once
#include "core/Enums.h"
#include "core/HolderFields.h"

// clang-format off
#define GAME_STATE_MANAGER_FIELDS(FIELD)                                        \
    /* selection */                                                             \
    FIELD(GameMode, gameMode, GameMode::Endless)                                \
    FIELD(DifficultyMode, difficultyMode, DifficultyMode::OneWay)               \
    FIELD(Location, location, Location::Highway)                                \
    FIELD(TimeOfDay, timeOfDay, TimeOfDay::Noon)                                \
    FIELD(int, selectedMotorIndex, 0)           /* roster index */              \
    FIELD(int, trafficDensityForRelaxMode, 30)                                  \
    /* current ride */                                                          \
    FIELD(GameState, gameState, GameState::Running)                             \
    FIELD(MotorState, motorState, MotorState::Going)                            \
    FIELD(int, lifeCount, 0)                                                    \
    FIELD(int, usedLifeCount, 0)                /* continues used this ride */  \
    FIELD(bool, isInCrossroad, false)                                           \
    FIELD(bool, isLensFlareActive, false)                                       \
    FIELD(bool, isRaining, false)                                               \
    FIELD(bool, isSnowing, false)                                               \
    FIELD(bool, trafficWarmedUp, false)         /* once per run */              \
    /* x limits of the ridable road; the ride sets them from its lane layout */ \
    FIELD(float, terrainLeftBorder, -9)                                         \
    FIELD(float, terrainRightBorder, 9)                                         \
    /* units */                                                                 \
    FIELD(float, msToKmhFactor, 2.5f)           /* internal speed to km/h */    \
    FIELD(float, oneOverMsToKmhFactor, 0.4f)    /* km/h to internal speed */    \
    FIELD(float, minOvertakeSpeed, 100)         /* km/h */                      \
    /* full-scale braking value the ride camera reads */                        \
    FIELD(float, braking, 100)
// clang-format on

// Lives of the selected bike (roster entry GameStateManager.selectedMotorIndex).
int SelectedMotorLifeCount();

struct GameStateManagerHolder {
    HOLDER_FIELDS(GAME_STATE_MANAGER_FIELDS)

    // Ride start: running, bike going, lives of the selected bike plus the extra lives, no
    // continues used, out of any crossroad, no lens flare. The selection and weather stay.
    void Reset();
};

inline GameStateManagerHolder GameStateManager;
