// The home view's modal panels (settings, store, game services, exit), the host's cash and gold
// gifts and the links. The game-services panel's buttons are in MenuManagerGameServices.cpp.
#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/sequence/Sequence.h"
#include "menu/MenuManager.h"
#include "menu/MenuSettingsManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;

// Opens and closes the home view's modal panels by switching one shared background flag, sliding
// the panel and setting that panel's own flag through a reference. Because the background flag is
// shared, closing one panel clears it for all, so only one may be open at a time. The exit panel
// sets the same flags by hand, since its two halves arrive one after the other. Video offers work
// in two steps: the Add methods request a video and pass on the name of the Gift method that
// credits and saves the reward.
void MenuManager::OpenModal(H<MenuItemTweener> panel, bool& flag) {
    MenuGlobals.isModalBackgroundLevel1Active = true;
    MoveIn(panel, 0, true);
    flag = true;
}

void MenuManager::CloseModal(H<MenuItemTweener> panel, bool& flag) {
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MoveOut(panel);
    flag = false;
}

void MenuManager::OnMainSettingsButtonClicked() {
    ADManager::ShowYS();
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // The garage closes first, which puts back a selectable bike and saves, so the settings open
    // over the home view.
    if (MenuGlobals.isGarageActive) CloseGarage();
    OpenModal(panelSettingsTweener, MenuGlobals.isSettingsActive);
    if (auto* settings = engine::FindObjectOfType<MenuSettingsManager>()) settings->RefreshComboTexts();
}

void MenuManager::OnSettingsCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // Settings and language are written when the panel closes.
    SaveManager::SaveSettings();
    SaveManager::SaveLanguage();
    SaveManager::SaveAllGameData();
    CloseModal(panelSettingsTweener, MenuGlobals.isSettingsActive);
}

void MenuManager::OnMainStoreButtonClicked() {
    ADManager::ShowYS();
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    OpenModal(panelStoreTweener, MenuGlobals.isStoreActive);
}

void MenuManager::OnStoreCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    CloseModal(panelStoreTweener, MenuGlobals.isStoreActive);
}

void MenuManager::OnMainSocialButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (MenuGlobals.isGarageActive) CloseGarage();
    OpenModal(panelGooglePlayTweener, MenuGlobals.isSocialActive);
}

// Has no readiness test, so the panel can be closed even while a sign-in click has the buttons
// blocked.
void MenuManager::OnSocialCloseButtonClicked() {
    CloseModal(panelGooglePlayTweener, MenuGlobals.isSocialActive);
}

void MenuManager::OnMainMoreGamesButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    MenuGlobals.BlockButtons();
    ADManager::ShowAD("MoreGame");
}

void MenuManager::StartExitPanel() {
    // exitSequenceRunning_ covers the 0.3 second wait, in which a second call would start a second
    // sequence.
    if (!MenuGlobals.IsButtonsReady() || exitSequenceRunning_) return;
    exitSequenceRunning_ = true;
    MenuGlobals.isModalBackgroundLevel1Active = true;
    MenuGlobals.isExitPanelActive = true;
    MoveIn(panelExitTopTweener, 0, true);
    StartSequence([](MenuManager* self) -> engine::Sequence {
        co_await engine::WaitSeconds(0.3f);
        // Cleared before the early exit below; otherwise a panel closed within the wait could not
        // be opened again.
        self->exitSequenceRunning_ = false;
        // Closed again within the wait: the bottom half stays away.
        if (!MenuGlobals.isExitPanelActive) co_return;
        // Buttons are blocked while the bottom half slides in, so a press cannot land on it
        // halfway.
        MenuGlobals.BlockButtons();
        MoveIn(self->panelExitBottomTweener, 0, false);
        self->SaveOfferTimers();
    }(this));
}

void MenuManager::OnExitPanelNoClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    MenuGlobals.isModalBackgroundLevel1Active = false;
    // If the wait in StartExitPanel is still running, this flag is what keeps the bottom half from
    // arriving after the panel has closed.
    MenuGlobals.isExitPanelActive = false;
    MoveOut(panelExitTopTweener);
    MoveOut(panelExitBottomTweener);
}

void MenuManager::OnExitPanelYesClicked() { engine::Application::Quit(); }

// No store app on the desktop: the pages are named in the log.
void MenuManager::OnDownloadCorsanto() {
    engine::Log::Write("menu: store page " + Globals.googlePlayLinkCorsanto);
}
void MenuManager::OnDownloadPlumevast() {
    engine::Log::Write("menu: store page " + Globals.googlePlayLinkPlumevast);
}

void MenuManager::OnChangeLanguage() {
    // These texts were set from code, so they are fetched again in the new language.
    SetPlayCaptionNext(true);
    SetText(lblSocialButton, LanguageHelper::GetTextFromKey("GooglePlay"));
}

void MenuManager::ShowNext() { ADManager::ShowNext(); }

void MenuManager::AddCash() {
    // Reset before the request, so nothing left from an earlier offer is taken for this one.
    pendingVideos[static_cast<int>(VideoOffer::Cash)] = PendingVideo{};
    // The receiver and its method are passed as text: renaming GiftCash means changing this string
    // too, and the compiler will not notice.
    ADManager::ShowVideo("CashAD", "MenuManager", "GiftCash");
}

void MenuManager::AddGold() {
    pendingVideos[static_cast<int>(VideoOffer::Gold)] = PendingVideo{};
    ADManager::ShowVideo("GoldAD", "MenuManager", "GiftGold");
}

// A watched video's gift is saved at once, so quitting right after keeps it.
void MenuManager::GiftCash() {
    // A balance of 5000 becomes 7000. The labels are refreshed before the two saves.
    AddSaturating(PlayerStats.totalCash, 2000);
    UpdateBalances();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
}

void MenuManager::GiftGold() {
    AddSaturating(PlayerStats.totalGold, 20);
    UpdateBalances();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
}
