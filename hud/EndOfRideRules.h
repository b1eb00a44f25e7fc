// The end-of-ride decisions as plain rules: what follows an end event in each mode, when a
// continue is offered and how much time a continue adds.
#pragma once
#include "core/Enums.h"

// Seconds without the throttle after which an Endless ride with manual throttle ends.
inline constexpr float kNoThrottleTimeOut = 180;

struct EndOfRideStep {
    bool putBikeBack = false;  // else: the continue offer or the results
    float waitSeconds = 0;     // game time before it happens
};

// Relax always puts the bike back; Career and Time Trial do so after a crash with more than
// 0.1 s left; Endless always ends.
EndOfRideStep DecideEndOfRide(GameMode mode, float timeLeft);
bool ShouldOfferContinue(GameMode mode, bool missionCompleted, int lifeCount, float endlessNonThrottleTime);
float ContinueTimeAdded(GameMode mode, MissionType missionType);
