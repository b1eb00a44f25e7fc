// Process-wide engine settings the game may change: quality level, target frame rate, screen
// size and sleep time-out. The window and renderer read them; headless runs keep them as values.
#pragma once

namespace engine {

struct QualitySettings {
    static constexpr int kDefaultLevel = 1;
    static inline int qualityLevel = kDefaultLevel;
    static void SetQualityLevel(int level) { qualityLevel = level; }
};

struct Application {
    static constexpr int kDefaultFrameRate = 60;
    static inline int targetFrameRate = kDefaultFrameRate;
    // Set by the app when the window asks to close or the game calls Quit.
    static inline bool quitRequested = false;
    static void Quit() { quitRequested = true; }
};

struct Screen {
    static constexpr int kNeverSleep = -1;
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;
    // Seconds of no input before the display may sleep; kNeverSleep keeps it on.
    static inline int sleepTimeout = kNeverSleep;
};

// Every setting above back to its start-up value (a test's end, in a run of many tests).
inline void ResetApplicationSettings() {
    QualitySettings::qualityLevel = QualitySettings::kDefaultLevel;
    Application::targetFrameRate = Application::kDefaultFrameRate;
    Application::quitRequested = false;
    Screen::width = Screen::kDefaultWidth;
    Screen::height = Screen::kDefaultHeight;
    Screen::sleepTimeout = Screen::kNeverSleep;
}

}  // namespace engine
