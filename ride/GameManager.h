// The ride rules of the ride scene: score, timers, statistics and the end rules. Other ride code
// reads the ride's phase here.
#pragma once
#include "core/SceneSingleton.h"

class GameManager : public SceneSingleton<GameManager> {
public:
    // The ride's first countdown is running (the HUD clears it at its "Go"); the pedals do
    // nothing meanwhile.
    bool isOnFirstCountdown = false;
};
