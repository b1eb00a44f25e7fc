// Scene start, the free-cash panel with its follow offers and the disabled video offer, and the
// per-step work (video clock, badge, shake, button places, the daily panel's redraw, rate-me).
#include "garage/MenuFreeCashManager.h"

#include <string>

#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "garage/DailyBonusRules.h"
#include "menu/MenuWidgets.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/PanelRotator.h"

using namespace menu_widgets;

namespace {
void SetButtonEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}
bool IsButtonEnabled(const engine::Handle<engine::Button>& button) { return button && button->isEnabled(); }
}  // namespace

// The table is built anew on each call, but flag and link are pointers into PlayerStats and
// Globals, so an offer reads and writes the live values. The order matters: the click handlers
// pick entries 0, 1 and 2 by index.
std::array<MenuFreeCashManager::FollowOffer, 3> MenuFreeCashManager::FollowOffers() {
    return {{
        {btnFacebook, lblFacebookDescription, imgFacebookThick, &PlayerStats.everLikedFacebook,
         "FacebookLikeDesc", &Globals.facebookPageLink},
        {btnInstagram, lblInstagramDescription, imgInstagramThick, &PlayerStats.everFollowedInstagram,
         "InstagramFollowDesc", &Globals.instagramProfileLink},
        {btnYoutube, lblYoutubeDescription, imgYoutubeThick, &PlayerStats.everSubscribedYoutube,
         "YoutubeSubscribeDesc", &Globals.youtubeChannelLink},
    }};
}

// Sets the first state without asking about the network. An offer already taken is disabled here;
// CheckForInternet settles all three buttons again when the panel is opened.
void MenuFreeCashManager::Awake() {
    Command(panelFreeCashButtonMover, false);
    availableItemCount = 0;
    SetActive(panelDailyReward, false);
    SetActive(panelDailyRewardInner, false);
    for (const FollowOffer& offer : FollowOffers()) {
        if (*offer.flag) {
            SetButtonEnabled(offer.button, false);
            SetText(offer.description, LanguageHelper::GetAlreadyAwardedText());
        } else {
            SetActive(offer.tick, false);
            SetText(offer.description, LanguageHelper::GetTextFromKey(offer.openText));
        }
    }
    SetText(lblVideoDescription, LanguageHelper::GetWatchLaterText());
    SetButtonEnabled(btnVideo, false);
}

void MenuFreeCashManager::Start() {
    SetActive(imgDailyBonusRedPoint, false);
    SetActive(imgRateMeRedPoint, !PlayerStats.everClickedRateMeButton);
    Command(btnRateMeMover, false);
    // Later visits only redraw the bonus. On the first one FirstVisitDailyBonusCheck does the
    // redraw, and may open the panel by itself after half a second with the buttons blocked.
    if (Globals.gamesPlayed != 0) {
        UpdateDailyBonusGUI();
        return;
    }
    // The first menu visit of this run.
    StartSequence(FirstVisitDailyBonusCheck());
    StartSequence(ReminderBookkeeping());
}

// A taken offer stays disabled with or without a network; an open one keeps its text offline but
// cannot be clicked. CheckDailyVideo counts the button states set here for the badge.
void MenuFreeCashManager::ShowFollowOffer(const FollowOffer& offer, bool networkReachable) {
    const bool taken = *offer.flag;
    SetButtonEnabled(offer.button, networkReachable && !taken);
    SetActive(offer.tick, taken);
    SetText(offer.description,
            taken ? LanguageHelper::GetAlreadyAwardedText() : LanguageHelper::GetTextFromKey(offer.openText));
}

void MenuFreeCashManager::CheckForInternet() {
    const bool reachable = engine::NetworkReachability::IsInternetReachable();
    for (const FollowOffer& offer : FollowOffers()) ShowFollowOffer(offer, reachable);
    SetText(lblVideoDescription, LanguageHelper::GetWatchLaterText());
}

// The flag comes by reference so that the free-cash and the daily bonus panel can share this code.
// For the daily panel it is also the switch that makes FixedUpdate redraw it.
void MenuFreeCashManager::OpenPanel(const H<MenuItemTweener>& panel, bool& flag) {
    MenuGlobals.isModalBackgroundLevel1Active = true;
    MoveIn(panel, 0, true);
    flag = true;
}

void MenuFreeCashManager::ClosePanel(const H<MenuItemTweener>& panel, bool& flag) {
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MoveOut(panel);
    flag = false;
}

void MenuFreeCashManager::OnFreeCashButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    CheckForInternet();
    OpenPanel(panelFreeCashTweener, MenuGlobals.isFreeCashPanelActive);
}

void MenuFreeCashManager::OnFreeCashPanelCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    ClosePanel(panelFreeCashTweener, MenuGlobals.isFreeCashPanelActive);
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAdStats();
    SaveManager::SaveAllGameData();
}

void MenuFreeCashManager::OnFacebookClicked() { OnFollowClicked(FollowOffers()[0]); }
void MenuFreeCashManager::OnInstagramClicked() { OnFollowClicked(FollowOffers()[1]); }
void MenuFreeCashManager::OnYoutubeClicked() { OnFollowClicked(FollowOffers()[2]); }

// The reward is paid and saved in the click itself, before the link opens, so a second tap (or
// one that arrives while the link is opening) finds it taken and pays nothing.
void MenuFreeCashManager::OnFollowClicked(const FollowOffer& offer) {
    if (!MenuGlobals.IsButtonsReady() || *offer.flag) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SetButtonEnabled(offer.button, false);
    *offer.flag = true;
    AddSaturating(PlayerStats.totalGold, kFollowRewardGold);
    AddSaturating(PlayerStats.lifetimeGold, kFollowRewardGold);
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAllGameData();
    StartSequence(HandleFollow(offer));
}

// The offer must be taken by value: the click handlers pass an element of a temporary array, which
// is gone before the first wait ends, so a reference would dangle. The pointers inside the copy
// stay good, as they lead to PlayerStats and Globals. The gold is already paid by now; what
// follows is the link, the tick and the message, about 1.1 s after the click.
engine::Sequence MenuFreeCashManager::HandleFollow(FollowOffer offer) {
    co_await engine::WaitSeconds(0.1f);
    engine::UrlOpener::OpenLink(*offer.link);
    co_await engine::WaitSeconds(1);
    SetActive(offer.tick, true);
    SetText(offer.description, LanguageHelper::GetAlreadyAwardedText());
    if (auto* box = MenuMessageManager::Find())
        box->Show(MessageBoxType::Info, LanguageHelper::GetAwardGoldText(kFollowRewardGold),
                  LanguageHelper::GetOkText(), true, false, MessageBoxImage::None, "");
}

// Nothing enables the video offer on this edition; its handlers keep it disabled.
void MenuFreeCashManager::OnVideoClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    videoCheckTimer = 0;
    SetButtonEnabled(btnVideo, false);
    Globals.videoAdLocation = VideoAdLocation::Menu;
}

void MenuFreeCashManager::OnVideoCompleted() {
    // Only a video whose location is the one OnVideoClicked sets is answered here.
    if (Globals.videoAdLocation != VideoAdLocation::Menu) return;
    videoCheckTimer = 0;
    SetText(lblVideoDescription, LanguageHelper::GetWatchLaterText());
    SetButtonEnabled(btnVideo, false);
}

bool MenuFreeCashManager::IsHomeScreen() const {
    return MenuGlobals.menuMode == MenuMode::Garage && !MenuGlobals.isOnStartingScreen &&
           !MenuGlobals.isShareScreenActive;
}

void MenuFreeCashManager::CheckDailyVideo() {
    const engine::DateTime now = engine::DateTime::Now();
    // The due time moves on by one day per check and keeps its time of day, instead of being set
    // from now. With 1 March 08:00 due and 3 March 09:00 now, three checks move it to 2, 3 and
    // then 4 March 08:00. The award is a flag, so missed days do not add up.
    if (IsLater(now, PlayerStats.timeForNextDailyVideoAward)) {
        PlayerStats.timeForNextDailyVideoAward = SameTimeDaysLater(PlayerStats.timeForNextDailyVideoAward, 1);
        PlayerStats.isDailyVideoAwardActive = true;
        SaveManager::SaveAdStats();
    }
    if (!IsButtonEnabled(btnVideo)) SetText(lblVideoDescription, LanguageHelper::GetWatchLaterText());
    const bool showReward = PlayerStats.isDailyVideoAwardActive && IsButtonEnabled(btnVideo);
    if (showReward != oldShowDailyVideoReward) {
        oldShowDailyVideoReward = showReward;
        SetActive(panelDailyReward, showReward);
        SetActive(panelDailyRewardInner, showReward);
    }
    videoCheckTimer = 0;
    availableItemCount = 0;
    // Each enabled button adds 1, a missing or disabled one 0. With one follow offer taken, two
    // open and the video off, the badge reads 2 and the button comes in on the home screen; at 0
    // it stays out.
    for (const auto& button : {btnFacebook, btnInstagram, btnYoutube, btnVideo})
        availableItemCount += IsButtonEnabled(button);
    SetText(lblFreeCashRedPoint, std::to_string(availableItemCount));
    Command(panelFreeCashButtonMover, availableItemCount > 0 && IsHomeScreen());
}

bool MenuFreeCashManager::IsFreeCashButtonWanted() const {
    return panelFreeCashButtonMover && panelFreeCashButtonMover->isInside;
}

// Each periodic job has its own timer, fed by the fixed step and reset to 0 on firing, so the
// small excess over the period is dropped. CheckDailyVideo resets its own, and the video handlers
// do so too, which puts the next check a full second away.
void MenuFreeCashManager::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime;
    videoCheckTimer += step;
    if (videoCheckTimer >= 1) CheckDailyVideo();
    buttonRotateTimer += step;
    if (buttonRotateTimer > 5) {
        if (IsFreeCashButtonWanted() && panelFreeCashButtonShaker) panelFreeCashButtonShaker->Shake();
        buttonRotateTimer = 0;
    }
    // The countdown shows whole seconds, so a redraw about every 0.4 s keeps it from skipping one.
    // The redraw also runs the streak test, so a streak can end, and be saved, while the panel is
    // open.
    if (MenuGlobals.isDailyBonusActive) {
        elapsedDailyBonusUpdateTimer += step;
        if (elapsedDailyBonusUpdateTimer > 0.4f) {
            UpdateDailyBonusGUI();
            elapsedDailyBonusUpdateTimer = 0;
        }
    }
    // Sent on each step, so the button follows a change of screen without delay. Unlike the
    // free-cash button it is also kept out while isGarageActive is set.
    Command(btnDailyBonusMover, IsHomeScreen() && !MenuGlobals.isGarageActive);
    elapsedRateMeButtonTimer += step;
    if (elapsedRateMeButtonTimer > 0.3f) {
        UpdateRateMeButton();
        elapsedRateMeButtonTimer = 0;
    }
}

// Readiness is worked out from the clock at the moment of the probe, so it can change between two
// probes without any click. A missing mover is reported as not inside.
void MenuFreeCashManager::ProbeFields(ProbeFieldSink& sink) const {
    sink("availableItemCount", availableItemCount);
    sink("lastTakenDailyBonusDay", PlayerStats.lastTakenDailyBonusDay);
    sink("isDailyBonusReady", IsDailyBonusReady(engine::DateTime::Now(), PlayerStats.nextDailyBonusTime));
    sink("isFreeCashButtonInside", IsFreeCashButtonWanted());
    sink("isDailyBonusButtonInside", btnDailyBonusMover && btnDailyBonusMover->isInside);
    sink("isRateMeButtonInside", btnRateMeMover && btnRateMeMover->isInside);
}
