// Scene flow and pause: every scene change after the main scene goes through the loading scene.
#pragma once
#include <string>

namespace Utility {

// Whether the last pause faded the music too.
inline bool hasFadeOutMusic = false;

// Remembers the scene and loads "loadingScene" at once; the loading scene loads the rest.
void LoadScene(const std::string& scene);
// "game" + location + "Day" (noon and evening) or "Night", from the current ride selection.
std::string RideSceneName();
// Stops every sound and loads the selected ride scene.
void StartGame();
// Time scale 1e-7 (not 0, so physics crawls rather than stops) and sounds faded out.
void PauseGame(bool fadeOutMusic);
void ResumeGame();
bool IsGamePaused();

}  // namespace Utility
