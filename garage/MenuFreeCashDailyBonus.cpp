// The daily bonus: the streak-break test, the five days' redraw, the panel, a take, and the
// check at a run's first menu visit that opens the panel by itself when a step is ready.
#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "garage/DailyBonusRules.h"
#include "garage/MenuFreeCashManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;
using engine::DateTime;

bool MenuFreeCashManager::BreakStreakIfMissed(const DateTime& now) {
    if (!IsDailyStreakBroken(now, PlayerStats.nextDailyBonusTime)) return false;
    PlayerStats.lastTakenDailyBonusDay = 0;
    PlayerStats.nextDailyBonusTime = NextDayAtThree(now);
    SaveManager::SavePlayerActions();
    return true;
}

void MenuFreeCashManager::UpdateDailyBonusGUI() {
    const DateTime now = DateTime::Now();
    BreakStreakIfMissed(now);
    const DailyBonusView view =
        DailyBonusViewFor(PlayerStats.lastTakenDailyBonusDay, PlayerStats.nextDailyBonusTime, now);
    for (int i = 0; i < 5; ++i) {
        const DailyBonusDayView& day = view.days[i];
        const bool take = day.kind == DailyBonusDayView::Kind::Take;
        SetActive(btnDayTake[i], take);
        if (lblDayCountDown[i]) lblDayCountDown[i]->gameObject().SetActive(!take);
        if (day.kind == DailyBonusDayView::Kind::Taken)
            SetText(lblDayCountDown[i], LanguageHelper::GetTakenText());
        else if (day.kind == DailyBonusDayView::Kind::Countdown)
            SetText(lblDayCountDown[i], Utility::SecondsToStr(static_cast<int>(day.seconds)));
        if (i < 4) SetActive(imgDayThick[i], day.tick);
    }
    SetActive(imgDailyBonusRedPoint, view.redMark);
}

void MenuFreeCashManager::OnDailyBonusButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    UpdateDailyBonusGUI();
    OpenPanel(panelDailyBonusTweener, MenuGlobals.isDailyBonusActive);
}

void MenuFreeCashManager::OnDailyBonusCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    UpdateDailyBonusGUI();
    ClosePanel(panelDailyBonusTweener, MenuGlobals.isDailyBonusActive);
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAllGameData();
}

// Only the ready day's Take button shows, but a press can still come after the step stopped
// being ready (a panel left open past the streak's end, a second tap before the redraw): the
// streak is tested first and nothing is paid unless the step is ready now.
void MenuFreeCashManager::OnDailyBonusTakeClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    const DateTime now = DateTime::Now();
    const bool broke = BreakStreakIfMissed(now);
    if (broke || !IsDailyBonusReady(now, PlayerStats.nextDailyBonusTime)) {
        UpdateDailyBonusGUI();
        return;
    }
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
    const DailyBonusPayout pay = DailyBonusPayoutFor(PlayerStats.lastTakenDailyBonusDay);
    AddSaturating(PlayerStats.totalCash, pay.cash);
    AddSaturating(PlayerStats.lifetimeCash, pay.cash);
    AddSaturating(PlayerStats.totalGold, pay.gold);
    AddSaturating(PlayerStats.lifetimeGold, pay.gold);
    AddSaturating(PlayerStats.lastTakenDailyBonusDay, 1);
    PlayerStats.nextDailyBonusTime = SameTimeDaysLater(PlayerStats.nextDailyBonusTime, 1);
    SaveManager::SavePlayerActions();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    UpdateDailyBonusGUI();
}

engine::Sequence MenuFreeCashManager::FirstVisitDailyBonusCheck() {
    const DateTime now = DateTime::Now();
    if (PlayerStats.lifetimePlayCount == 0) {
        // No ride counted yet: every run's first visit starts the streak afresh.
        PlayerStats.lastTakenDailyBonusDay = 0;
        PlayerStats.nextDailyBonusTime = NextDayAtThree(now);
        SaveManager::SavePlayerActions();
        UpdateDailyBonusGUI();
    } else if (BreakStreakIfMissed(now)) {
        UpdateDailyBonusGUI();
    } else if (IsDailyBonusReady(now, PlayerStats.nextDailyBonusTime)) {
        MenuGlobals.BlockButtons();
        co_await engine::WaitSeconds(0.5f);
        MenuGlobals.UnblockButtons();
        OnDailyBonusButtonClicked();
    } else {
        UpdateDailyBonusGUI();
    }
}
