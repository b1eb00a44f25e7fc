// The ride's screen layer: readouts, on-screen controls, countdown, overlays, the end of a ride
// and the results. The ride calls its entry points; this header is where they are declared.
#pragma once
#include "core/GameStateManager.h"
#include "core/SceneSingleton.h"

class InGameHUDManager : public SceneSingleton<InGameHUDManager> {
public:
    // The results panel is up (the bike rides on behind it).
    bool isPanelGameOverActive = false;

    // The only way a ride ends; acts once per end. On return the ride is Finished.
    virtual void HandleGameOver() { GameStateManager.gameState = GameState::Finished; }
    // The crash overlay.
    virtual void StartCrashEffect() {}
    // The horn, from the key R.
    virtual void OnHornPressed() {}
    virtual void OnHornReleased() {}
};
