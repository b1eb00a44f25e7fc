// Process-wide engine settings the game may change: quality level, target frame rate, screen
// size and sleep time-out. The window and renderer read them; headless runs keep them as values.
#pragma once

namespace engine {

struct QualitySettings {
    static inline int qualityLevel = 1;
    static void SetQualityLevel(int level) { qualityLevel = level; }
};

struct Application {
    static inline int targetFrameRate = 60;
    // Set by the app when the window asks to close or the game calls Quit.
    static inline bool quitRequested = false;
    static void Quit() { quitRequested = true; }
};

struct Screen {
    static constexpr int kNeverSleep = -1;
    static inline int width = 1280;
    static inline int height = 720;
    // Seconds of no input before the display may sleep; kNeverSleep keeps it on.
    static inline int sleepTimeout = kNeverSleep;
};

}  // namespace engine
