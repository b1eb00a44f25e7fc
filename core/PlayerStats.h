// The player's profile: balances, level, best scores, lifetime statistics, bonuses, social and
// visit flags, daily-bonus and video clocks, offer timers and tutorial flags. The defaults are a
// fresh install; the start-up load overwrites the saved fields and the save groups write them back.
// Dates default to the local time when the profile is created.
#pragma once
#include "core/HolderFields.h"
#include "engine/core/DateTime.h"

// clang-format off
#define PLAYER_STATS_FIELDS(FIELD)                                                   \
    /* wallet */                                                                     \
    FIELD(int, totalCash, 0)                                                         \
    FIELD(int, totalGold, 0)                                                         \
    FIELD(int, totalKeys, 0)                                                         \
    /* added to every ride's lives */                                                \
    FIELD(int, extraLifeCount, 0)                                                    \
    /* experience gathered towards the next level */                                 \
    FIELD(int, experience, 0)                                                        \
    FIELD(int, level, 1)                                                             \
    /* best score per mode and road kind */                                          \
    FIELD(int, localMaxScoreEndlessOneWay, 0)                                        \
    FIELD(int, localMaxScoreEndlessTwoWay, 0)                                        \
    FIELD(int, localMaxScoreTimeTrialOneWay, 0)                                      \
    FIELD(int, localMaxScoreTimeTrialTwoWay, 0)                                      \
    /* lifetime statistics */                                                        \
    FIELD(int, lifetimeCash, 0)                                                      \
    FIELD(int, lifetimeGold, 0)                                                      \
    FIELD(int, lifetimePlayCount, 0)                                                 \
    FIELD(int, lifetimePlayTime, 0)              /* whole seconds ridden */          \
    FIELD(int, lifetimeContinued, 0)                                                 \
    FIELD(float, lifetimeDistanceTraveled, 0)    /* km */                            \
    FIELD(float, lifetimeOpposingLaneTimer, 0)   /* s in the oncoming lane */        \
    FIELD(float, lifetimeWheelieTimer, 0)        /* s */                             \
    FIELD(float, lifetimeMaxSpeed, 0)            /* km/h */                          \
    FIELD(int, lifetimeCrashes, 0)                                                   \
    FIELD(int, lifetimeOvertakes, 0)                                                 \
    /* rides on a bike at or after the roster's Multistrada */                       \
    FIELD(int, lifetimePlayCountAboveMultistrada, 0)                                 \
    FIELD(engine::DateTime, firstTimeTheGameOpened, engine::DateTime::Now())         \
    /* terms button pressed in the first scene; not saved */                         \
    FIELD(bool, hasAgreedTerms, false)                                               \
    /* permanent bonuses */                                                          \
    FIELD(bool, hasPermanentDoubleCash, false)                                       \
    FIELD(bool, hasPermanentRemoveAds, false)                                        \
    /* social and rating */                                                          \
    FIELD(bool, everConnectedToFacebook, false)                                      \
    FIELD(bool, everLikedFacebook, false)                                            \
    FIELD(bool, everFollowedInstagram, false)                                        \
    FIELD(bool, everSubscribedYoutube, false)                                        \
    FIELD(bool, everRatedMe, false)                                                  \
    FIELD(bool, everClickedRateMeButton, false)                                      \
    /* visits */                                                                     \
    FIELD(bool, tryToConnectGPGSAtStart, true)                                       \
    FIELD(bool, everOpenedProfileMenu, false)                                        \
    FIELD(bool, everOpenedCareerHelpMenu, false)                                     \
    FIELD(bool, everSavedToCloud, false)                                             \
    /* daily bonus: days of the current streak taken (0 = none) */                   \
    FIELD(int, lastTakenDailyBonusDay, 0)                                            \
    FIELD(engine::DateTime, nextDailyBonusTime, engine::DateTime::Now())             \
    /* seconds left on each offer's countdown */                                     \
    FIELD(float, starterKitTime, 10800)                                              \
    FIELD(float, cashPromTime, 10800)                                                \
    FIELD(float, goldPromTime, 10800)                                                \
    FIELD(float, bikePromTime, 10800)                                                \
    FIELD(bool, hasReceivedStarterKitRewards, false)                                 \
    FIELD(bool, hasReceivedHolidayKitRewards, false)                                 \
    FIELD(bool, hasReceivedPremiumKitRewards, false)                                 \
    FIELD(bool, hasReceivedBestofKitRewards, false)                                  \
    FIELD(bool, hasReceivedCashPromRewards, false)                                   \
    FIELD(bool, hasReceivedGoldPromRewards, false)                                   \
    FIELD(bool, hasReceivedBikePromRewards, false)                                   \
    /* menu tutorials shown */                                                       \
    FIELD(bool, everShownTutorialProfile, false)                                     \
    FIELD(bool, everShownTutorialCloud, false)                                       \
    FIELD(bool, everShownTutorialStarterKit, false)                                  \
    FIELD(bool, everShownTutorialCashProm, false)                                    \
    FIELD(bool, everShownTutorialGoldProm, false)                                    \
    FIELD(bool, everShownTutorialBikeProm, false)                                    \
    FIELD(bool, everShownTutorialPowerUpgradeOnMission, false)                       \
    FIELD(bool, everShownTutorialCareer, false)                                      \
    FIELD(bool, everShownTutorialImpossibleMission, false)   /* this run only */     \
    /* ride tutorials shown */                                                       \
    FIELD(bool, everShownTutorialThrottle, false)                                    \
    FIELD(bool, everShownTutorialBrake, false)                                       \
    FIELD(bool, everShownTutorialTimeLeft, false)                                    \
    FIELD(bool, everShownTutorialHighSpeed, false)                                   \
    FIELD(bool, everShownTutorialWheelie, false)                                     \
    FIELD(bool, everShownTutorialOvertake, false)                                    \
    /* ad statistics */                                                              \
    FIELD(int, lifetimeWatchedVideoCount, 0)                                         \
    FIELD(bool, isDailyVideoAwardActive, true)                                       \
    FIELD(engine::DateTime, timeForNextDailyVideoAward, engine::DateTime::Now())     \
    FIELD(int, gamesPlayedAfterLastAd, 0)        /* rides since the last pop-up ad */ \
    FIELD(int, lastPlayCountWhenMoreAppsClicked, 0)
// clang-format on

struct PlayerStatsHolder {
    HOLDER_FIELDS(PLAYER_STATS_FIELDS)
};

inline PlayerStatsHolder PlayerStats;
