// The rate-me offer (once world 0's 13th mission is cleared, until the player rated) and the
// reminder bookkeeping of a run's first menu visit, which keeps the three ids and works out the
// reminder times but schedules nothing: a desktop has no reminders.
#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "garage/DailyBonusRules.h"
#include "garage/MenuFreeCashManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;

namespace {
constexpr int kRateMeWorld = 0;
constexpr int kRateMeMission = 12;
constexpr int kNoReminder = -9999;

bool RateMeMissionCleared() {
    MissionManager* missions = MissionManager::Find();
    const Mission* mission = missions ? missions->GetMission(kRateMeWorld, kRateMeMission) : nullptr;
    return mission && mission->IsCompleted();
}
}  // namespace

void MenuFreeCashManager::UpdateRateMeButton() {
    RateMeButtonState s;
    s.everRatedMe = PlayerStats.everRatedMe;
    s.missionCleared = RateMeMissionCleared();
    s.menuMode = MenuGlobals.menuMode;
    s.isGarageActive = MenuGlobals.isGarageActive;
    s.isOnStartingScreen = MenuGlobals.isOnStartingScreen;
    s.isShareScreenActive = MenuGlobals.isShareScreenActive;
    Command(btnRateMeMover, IsRateMeButtonShown(s));
}

void MenuFreeCashManager::OnRateMeButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    OpenPanel(panelRateMeTweener, MenuGlobals.isRateMeActive);
    SetActive(imgRateMeRedPoint, false);
    PlayerStats.everClickedRateMeButton = true;
    SaveManager::SavePlayerActions();
}

void MenuFreeCashManager::OnRateMeRateNowClicked() {
    if (!MenuGlobals.IsButtonsReady() || PlayerStats.everRatedMe) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    StartSequence(RateNow());
}

engine::Sequence MenuFreeCashManager::RateNow() {
    PlayerStats.everRatedMe = true;
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAllGameData();
    engine::UrlOpener::OpenLink(Globals.googlePlayMarketLink);
    co_await engine::WaitSeconds(1);
    Command(btnRateMeMover, false);
    ClosePanel(panelRateMeTweener, MenuGlobals.isRateMeActive);
}

void MenuFreeCashManager::OnRateMeCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    ClosePanel(panelRateMeTweener, MenuGlobals.isRateMeActive);
}

engine::Sequence MenuFreeCashManager::ReminderBookkeeping() {
    if (Globals.hasNotificationsHandled) co_return;
    Globals.hasNotificationsHandled = true;
    co_await engine::WaitSeconds(5);
    SaveManager::LoadNotificationIds();
    // A phone would schedule its three reminders 24, 96 and 192 hours from now here, cancelling
    // those still registered; a desktop keeps the ids as they are.
    const bool registered = Globals.notificationDailyBonusId != kNoReminder ||
                            Globals.notificationGettingRustyId != kNoReminder ||
                            Globals.notificationMissedYouId != kNoReminder;
    engine::Log::Write(registered ? "reminders: none scheduled on a desktop; earlier ids kept"
                                  : "reminders: none scheduled on a desktop");
    SaveManager::SaveNotificationIds();
    SaveManager::SaveAllGameData();
}
