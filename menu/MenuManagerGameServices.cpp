// The game-services panel: sign-in and sign-out keep their flags and swap the two buttons; the
// platform's sign-in answers on a later frame (OnGPGSAuthSuccess, OnGPGSAuthFail). Leaderboards
// and achievements only click: no screen of theirs exists on this edition.
#include <cctype>
#include <string>

#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/UrlOpener.h"
#include "menu/MenuManager.h"
#include "menu/MenuWidgets.h"
#include "widgets/MenuMessageManager.h"

using namespace menu_widgets;

namespace {
// "Cancelled", " CANCEL " and the like: the player stopped the sign-in.
bool ReasonIsCancel(std::string reason) {
    // The cast to unsigned char comes first because std::tolower is undefined for negative values,
    // which any non-ASCII byte has where char is signed.
    for (char& c : reason) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return reason.find("cancel") != std::string::npos;
}
}  // namespace

// Exactly one of the two buttons is left on. Only the display changes here, so callers keep
// tryToConnectGPGSAtStart in step themselves.
void MenuManager::ShowSignedIn(bool signedIn) {
    SetActive(btnGooglePlaySignIn, !signedIn);
    SetActive(btnGooglePlaySignOut, signedIn);
}

void MenuManager::OnGooglePlaySignInClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // Set before SignIn, because OnGPGSAuthFail reads it to tell a sign-in the player asked for
    // from one that started without the button.
    MenuGlobals.showGooglePlayServicesPopup = true;
    MenuGlobals.BlockButtons();
    // Saved before the answer is known; OnGPGSAuthFail turns it back to false and saves again. The
    // buttons are not swapped until OnGPGSAuthSuccess.
    PlayerStats.tryToConnectGPGSAtStart = true;
    SaveManager::SavePlayerActions();
    if (auto* services = engine::GameServices::Current()) services->SignIn(kHostObjectName);
}

void MenuManager::OnGooglePlaySignOutClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    MenuGlobals.showGooglePlayServicesPopup = false;
    MenuGlobals.BlockButtons();
    PlayerStats.tryToConnectGPGSAtStart = false;
    SaveManager::SavePlayerActions();
    if (auto* services = engine::GameServices::Current()) services->SignOut();
    // Sign-out waits for no answer, so the sign-in button comes back in the same call.
    ShowSignedIn(false);
}

void MenuManager::OnGooglePlayLeaderboardsClicked() {
    if (auto* audio = AudioManager::Find(); audio && MenuGlobals.IsButtonsReady()) audio->PlayButtonClick();
}

void MenuManager::OnGooglePlayAchievementsClicked() {
    if (auto* audio = AudioManager::Find(); audio && MenuGlobals.IsButtonsReady()) audio->PlayButtonClick();
}

void MenuManager::OnGooglePlayQuestsClicked() {}

void MenuManager::OnAvatarInfoChanged() {}

void MenuManager::OnGPGSAuthSuccess() {
    engine::Log::Write("GPGS Success...");
    // Written here as well as in the click handler, so a success that did not start from the
    // button is remembered too.
    PlayerStats.tryToConnectGPGSAtStart = true;
    SaveManager::SavePlayerActions();
    ShowSignedIn(true);
    MenuGlobals.showGooglePlayServicesPopup = false;
}

void MenuManager::OnGPGSAuthFail(const std::string& reason) {
    PlayerStats.tryToConnectGPGSAtStart = false;
    SaveManager::SavePlayerActions();
    ShowSignedIn(false);
    engine::Log::Write("GPGS Failed... Reason: " + reason);
    MenuMessageManager* box = MenuMessageManager::Find();
    // The flag picks the box and is cleared only afterwards. With it set, any reason brings up the
    // GPGS box.
    if (MenuGlobals.showGooglePlayServicesPopup) {
        // The player asked to sign in: say it failed and offer the services' own page.
        if (box)
            box->Show(MessageBoxType::GPGS, LanguageHelper::GetMessage_GGS_ErrorText(),
                      LanguageHelper::GetInspectText(), true, true, MessageBoxImage::None, "");
        MenuGlobals.showGooglePlayServicesPopup = false;
    } else if (ReasonIsCancel(reason)) {
        // Without the player's request, only a cancel is shown, in a shorter box with just an OK
        // text. For example "Sign-in CANCELED" contains "cancel" once lowercased and gets the box,
        // while "network error" leaves only the log entry.
        if (box)
            box->Show(MessageBoxType::Info, LanguageHelper::GetMessage_GGS_Error_ShortText(),
                      LanguageHelper::GetOkText(), true, false, MessageBoxImage::None, "");
    }
}

void MenuManager::OnGooglePlayGameServicesInspectClicked() {
    engine::UrlOpener::OpenLink(Globals.gameServicesStoreLink);
}
