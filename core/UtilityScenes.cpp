/*
 * Changes scenes by leaving the target's name in Globals and loading the loading scene, and pauses
 * by shrinking the engine's time scale. PauseGame and ResumeGame are joined by hasFadeOutMusic,
 * which tells the resume which fade to undo. No paused flag exists; IsGamePaused reads the time
 * scale.
 */
#include "core/UtilityScenes.h"

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Utility {

void LoadScene(const std::string& scene) {
    Globals.sceneToBeLoaded = scene;
    engine::Engine::Current().LoadScene("loadingScene");
}

std::string RideSceneName() {
    std::string name = "game";
    switch (GameStateManager.location) {
        case Location::Highway:
            name += "Highway";
            break;
        case Location::Desert:
            name += "Desert";
            break;
        case Location::City:
            name += "City";
            break;
        case Location::Winter:
            name += "Winter";
            break;
    }
    name += GameStateManager.timeOfDay == TimeOfDay::Night ? "Night" : "Day";
    return name;
}

void StartGame() {
    const std::string scene = RideSceneName();
    if (auto* audio = AudioManager::Find()) audio->StopAll(true, true);
    LoadScene(scene);
}

void PauseGame(bool fadeOutMusic) {
    engine::Time::timeScale = 0.0000001f;
    // Recorded before the audio lookup, so it is set even when no AudioManager is found.
    hasFadeOutMusic = fadeOutMusic;
    AudioManager* audio = AudioManager::Find();
    if (!audio) return;
    if (fadeOutMusic)
        audio->FadeOut();
    else
        audio->FadeOutOnlySfx();
}

void ResumeGame() {
    engine::Time::timeScale = 1;
    if (hasFadeOutMusic) {
        if (auto* audio = AudioManager::Find()) audio->FadeIn();
        // Cleared so that a later resume without a new pause takes the effects-only branch.
        hasFadeOutMusic = false;
    } else {
        if (auto* audio = AudioManager::Find()) audio->FadeInOnlySfx();
    }
}

bool IsGamePaused() { return engine::Time::timeScale < 0.1f; }

}  // namespace Utility
