// Opening a locked road kind or time of day (a key, cash, a key plus cash, or a rewarded video
// when those are short), the Relax density panel and the ride start.
#include <string>

#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;

namespace {
// Writes an unlock out in full: the purse, the selection and the lock state go through separate
// savers, so each path that grants something calls this after the selection handlers have run.
void SaveUnlock() {
    SaveManager::SavePlayerStats();
    SaveManager::SaveSelections();
    SaveManager::SaveLockInfo();
    SaveManager::SaveAllGameData();
}

// A road kind other than OneWay counts as TwoWay, so the two values cover the whole choice.
VideoOffer OfferOf(DifficultyMode roadKind) {
    return roadKind == DifficultyMode::OneWay ? VideoOffer::OneWay : VideoOffer::TwoWay;
}
// Night is the remainder: a time that is neither Noon nor Evening gets the Night offer.
VideoOffer OfferOf(TimeOfDay time) {
    return time == TimeOfDay::Noon      ? VideoOffer::Noon
           : time == TimeOfDay::Evening ? VideoOffer::Evening
                                        : VideoOffer::Night;
}
// The host method that plays each offer's video; the host answers with the matching callback.
const char* HostMethodOf(VideoOffer offer) {
    // There is no default case, so a value without a name here falls through to the empty string
    // below. The names follow no common pattern (lockNoon but Evening) and cannot be built from
    // the enum; each one has to stay letter for letter.
    switch (offer) {
        case VideoOffer::OneWay:
            return "OneWay";
        case VideoOffer::TwoWay:
            return "TwoWay";
        case VideoOffer::Noon:
            return "lockNoon";
        case VideoOffer::Evening:
            return "Evening";
        case VideoOffer::Night:
            return "lockNight";
        case VideoOffer::Cash:
            return "CashAD";
        case VideoOffer::Gold:
            return "GoldAD";
    }
    return "";
}
// Passed to ADManager together with the receiver's name, so the spelling is part of the contract.
// Here too the pattern breaks: Night has no AD in its name, and Cash and Gold use the names of the
// gift methods.
const char* CallbackOf(VideoOffer offer) {
    switch (offer) {
        case VideoOffer::OneWay:
            return "YesADOneWayClicked";
        case VideoOffer::TwoWay:
            return "YesADTwoWayClicked";
        case VideoOffer::Noon:
            return "YesADlockNoonClicked";
        case VideoOffer::Evening:
            return "YesADlockEveningClicked";
        case VideoOffer::Night:
            return "YeslockNightClicked";
        case VideoOffer::Cash:
            return "GiftCash";
        case VideoOffer::Gold:
            return "GiftGold";
    }
    return "";
}
// Cash and Gold are in neither group; OnVideoWatched sends them away before it asks these two.
bool IsRoadKindOffer(VideoOffer o) { return o == VideoOffer::OneWay || o == VideoOffer::TwoWay; }
bool IsTimeOffer(VideoOffer o) {
    return o == VideoOffer::Noon || o == VideoOffer::Evening || o == VideoOffer::Night;
}
}  // namespace

// The offer's numeric value indexes both offerPanels and pendingVideos, so the order of the enum
// and the order of the panels have to agree. Filling the slot is what later allows the video to be
// played and to pay out.
void MenuManager::ShowOffer(VideoOffer offer) {
    SetActive(offerPanels[static_cast<int>(offer)], true);
    // The offer stands for what it was shown for, whatever the player chooses meanwhile.
    pendingVideos[static_cast<int>(offer)] =
        PendingVideo{GameStateManager.gameMode, GameStateManager.location};
}

// A road kind costs one key and no cash. Without a key nothing is charged, and the matching video
// offer opens instead.
void MenuManager::OnDifficultyModeUnlockClicked(DifficultyMode roadKind) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (PlayerStats.totalKeys <= 0) {
        ShowOffer(OfferOf(roadKind));
        return;
    }
    PlayerStats.totalKeys -= 1;
    // Ownership is kept per game mode: opening TwoWay in one mode leaves it locked in the others.
    SetRoadKindOwned(GameStateManager.gameMode, roadKind);
    GameStateManager.difficultyMode = roadKind;
    // Runs after the ownership and the selection are set, so that it works from the new state, and
    // before the save.
    HandleGameModeSelection();
    SaveUnlock();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}

// The cash-only way to a time of day. With too little cash it simply stops; the video offer
// belongs to OnTimeOfDayUnlockClicked.
void MenuManager::OnTimeOfDayBuyClicked(TimeOfDay time) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const Location location = GameStateManager.location;
    // Highway at noon is never sold: there is nothing to buy.
    const auto price = TimeOfDayPrice(location, time);
    // The empty price is tested first, because the comparison dereferences it. Cash equal to the
    // price is enough: 500 against a price of 500 leaves 0.
    if (!price || PlayerStats.totalCash < *price) return;
    PlayerStats.totalCash -= *price;
    SetTimeOfDayOwned(location, time);
    GameStateManager.timeOfDay = time;
    HandleLocationSelection();
    SaveUnlock();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}

// The key-plus-cash way. Both are checked before either is taken, so a player with a key but too
// little cash loses nothing here and gets the video offer.
void MenuManager::OnTimeOfDayUnlockClicked(TimeOfDay time) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const Location location = GameStateManager.location;
    const auto price = TimeOfDayPrice(location, time);
    if (!price) return;
    if (PlayerStats.totalKeys > 0 && PlayerStats.totalCash >= *price) {
        PlayerStats.totalKeys -= 1;
        PlayerStats.totalCash -= *price;
        SetTimeOfDayOwned(location, time);
        GameStateManager.timeOfDay = time;
        HandleLocationSelection();
        SaveUnlock();
        if (auto* audio = AudioManager::Find()) audio->PlayBuy();
    } else {
        ShowOffer(OfferOf(time));
    }
}

void MenuManager::OnVideoOfferWatchClicked(VideoOffer offer) {
    if (!pendingVideos[static_cast<int>(offer)]) return;  // its panel was never shown
    // Returns without granting anything; the reward comes through OnVideoWatched once the video
    // has been reported as watched.
    ADManager::ShowVideo(HostMethodOf(offer), "MenuManager", CallbackOf(offer));
}

// Emptying the slot withdraws the offer: a watch click or a video report that comes after this
// finds nothing pending and does nothing.
void MenuManager::OnVideoOfferDeclineClicked(VideoOffer offer) {
    SetActive(offerPanels[static_cast<int>(offer)], false);
    pendingVideos[static_cast<int>(offer)].reset();
}

void MenuManager::OnVideoWatched(VideoOffer offer) {
    auto& slot = pendingVideos[static_cast<int>(offer)];
    // Only the offer that asked, and only once.
    if (!slot) return;
    // Copied before the reset, since the mode and location asked for are still needed below.
    // Clearing the slot first means a second report of the same video pays nothing.
    const PendingVideo asked = *slot;
    slot.reset();
    // The gifts leave here, before the panel is hidden, a key is taken or an unlock is saved.
    if (offer == VideoOffer::Cash) return GiftCash();
    if (offer == VideoOffer::Gold) return GiftGold();
    SetActive(offerPanels[static_cast<int>(offer)], false);
    // The video replaces whatever the player was short of, but a key in hand is still spent: 1 key
    // and too little cash ends with 0 keys and the cash untouched. With 0 keys the count stays at
    // 0.
    if (PlayerStats.totalKeys > 0) PlayerStats.totalKeys -= 1;
    if (IsRoadKindOffer(offer)) {
        const DifficultyMode roadKind =
            offer == VideoOffer::OneWay ? DifficultyMode::OneWay : DifficultyMode::TwoWay;
        SetRoadKindOwned(asked.mode, roadKind);
        // The grant goes to the mode the offer was shown in, while the selection moves only if
        // that mode is still chosen. Asked in Endless and watched after switching to Relax, the
        // road opens in Endless and the Relax choice stays as it is.
        if (GameStateManager.gameMode == asked.mode) GameStateManager.difficultyMode = roadKind;
        HandleGameModeSelection();
    } else if (IsTimeOffer(offer)) {
        // Granted even while the input gate is closed: the player watched the whole video.
        const TimeOfDay time = offer == VideoOffer::Noon      ? TimeOfDay::Noon
                               : offer == VideoOffer::Evening ? TimeOfDay::Evening
                                                              : TimeOfDay::Night;
        SetTimeOfDayOwned(asked.location, time);
        // The same rule by location: the time is owned where it was asked for, and is selected
        // only if the player is still there.
        if (GameStateManager.location == asked.location) GameStateManager.timeOfDay = time;
        HandleLocationSelection();
    }
    SaveUnlock();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}

void MenuManager::OpenTrafficDensityPanel() {
    MenuGlobals.isModalBackgroundLevel1Active = true;
    MoveIn(panelTrafficDensityTweener, 0, true);
    MenuGlobals.isTrafficDensityActive = true;
    // Until the first opening the slider's handler ignores every value, so nothing the slider
    // reports before then can overwrite the saved density. Closing the panel does not clear this
    // again.
    trafficDensityPanelOpened = true;
    const int density = GameStateManager.trafficDensityForRelaxMode;
    SetText(lblTrafficDensityValue, std::to_string(density) + "%");
    if (sldTrafficDensity) {
        // Putting the saved value on the slider is no change by the player.
        settingSliderFromCode_ = true;
        sldTrafficDensity->SetValue(static_cast<float>(density) / 100.0f);
        settingSliderFromCode_ = false;
    }
}

void MenuManager::OnTrafficDensitySliderValueChanged(float value) {
    if (!trafficDensityPanelOpened || settingSliderFromCode_) return;
    // The slider's fraction becomes a whole percentage by cutting off the rest: 0.5 gives 50 and
    // 0.756 gives 75.
    const int density = static_cast<int>(value * 100);
    GameStateManager.trafficDensityForRelaxMode = density;
    SetText(lblTrafficDensityValue, std::to_string(density) + "%");
}

// The density is already in GameStateManager from the slider's handler; it is saved here, before
// the ride start blocks the buttons and leaves the menu.
void MenuManager::OnTrafficDensityPlayClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MenuGlobals.isTrafficDensityActive = false;
    SaveManager::SaveSettings();
    SaveManager::SaveAllGameData();
    PrepareToStartGame();
}

// Unlike Play, this saves nothing. The density chosen so far stays in GameStateManager.
void MenuManager::OnTrafficDensityCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MoveOut(panelTrafficDensityTweener);
    MenuGlobals.isTrafficDensityActive = false;
}

// Blocks the buttons first, so that a second press cannot start another ride during the wait
// below.
void MenuManager::PrepareToStartGame() {
    MenuGlobals.BlockButtons();
    MenuGlobals.isModalBackgroundLevel3Active = true;
    // Index 2 is the level 3 background, made fully opaque so that it hides the menu.
    if (auto* cover = modalBackgroundScript[2].Get()) {
        cover->color = engine::Color{0, 0, 0, 1};
        cover->gameObject().SetActive(true);
    }
    SetActive(lblPleaseWaitObj, true);
    // The short wait leaves time for the cover and the label to be drawn before StartGame takes
    // over. The lambda must stay without captures: its closure is gone at the end of this
    // statement, while the coroutine runs on.
    StartSequence([]() -> engine::Sequence {
        co_await engine::WaitSeconds(0.1f);
        Utility::StartGame();
    }());
}
