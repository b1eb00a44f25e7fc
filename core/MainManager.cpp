#include "core/MainManager.h"

#include <algorithm>

#include "core/ADManager.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/PopupAddManager.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

float MainManager::SmartRealTime() {
    if (Utility::IsGamePaused()) return std::min(0.1f, realtime);
    return engine::Time::deltaTime;
}

void MainManager::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    PopupAddManager::CacheAdmobInterstitial();
    Globals.InitializeSettings();
    // Stamped last, so the first frame's realtime does not include the set-up above.
    lastRealTime = engine::Time::realtimeSinceStartup;
}

void MainManager::Start() {
    // Every group of the start-up has loaded by now (the mission table and the roster load in
    // their Awake): repaired values are written back before anything else can be played.
    SaveManager::SaveRepairsOfStartupLoad();
    Utility::LoadScene("menuScene");
}

void MainManager::Update() {
    const float now = engine::Time::realtimeSinceStartup;
    // Must precede the SmartRealTime calls below, which read it while the game is paused.
    realtime = now - lastRealTime;
    lastRealTime = now;
    if (!MenuGlobals.IsButtonsReady()) {
        MenuGlobals.animationTimer -= SmartRealTime();
        if (MenuGlobals.animationTimer < 0) MenuGlobals.UnblockButtons();
    }
    Globals.timeElapsedSinceLastMenuAd += SmartRealTime();
}
