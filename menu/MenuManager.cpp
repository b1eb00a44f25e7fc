#include "menu/MenuManager.h"

#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"

void MenuManager::Start() {
    SaveManager::SaveStarterKitTime();
    SaveManager::SaveCashPromTime();
    SaveManager::SaveGoldPromTime();
    SaveManager::SaveBikePromTime();
    MenuGlobals.menuMode = MenuMode::Garage;
    MenuGlobals.isGarageActive = false;
    AudioManager* audio = AudioManager::Instance();
    audio->StopAll(true, false);
    audio->FadeIn();
    audio->PlayMenuMusic();
    // A ride left from its pause panel arrives paused: the menu always runs at full speed.
    Utility::ResumeGame();
}
