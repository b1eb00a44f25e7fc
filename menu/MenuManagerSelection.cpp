// The ride choice of the GameMode and Location screens: the selection marks, the lock panels,
// the fallbacks off a locked road kind or time of day, and the choice buttons. Refreshes never
// save; the choice handlers save the selection.
#include <span>

#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "engine/ui/Label.h"
#include "menu/MenuManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;

namespace {
// Turns the choice in GameStateManager into marks, lock panels and texts, and corrects the choice
// where it is locked. Each screen refreshes from the top down: a game mode settles the road-kind
// locks and then the road kind, a location settles the time-of-day locks and then the time. The
// fallbacks read the lock panels' active state, so the panels must be set before them. Click
// handlers test readiness, write the new value, run the refresh and save last, so the corrected
// choice is what gets stored.
template <size_t N>
void MarkSelection(const std::array<engine::Handle<engine::GameObject>, N>& buttons,
                   const std::array<engine::Handle<engine::Label>, N>& labels, int selected,
                   const engine::Handle<engine::GameObject>& glow,
                   const engine::Handle<engine::GameObject>& mark, engine::Color selectionColor) {
    // A value outside the array, such as -1, leaves glow and mark where they are and turns all
    // labels white.
    const bool inRange = selected >= 0 && selected < static_cast<int>(N);
    if (inRange && buttons[selected]) {
        // Local positions are copied, so glow and mark land on the button only while they share
        // its parent space.
        const engine::Vec3 at = buttons[selected]->transform().localPosition;
        if (glow) glow->transform().localPosition = at;
        if (mark) mark->transform().localPosition = at;
    }
    // Every label is written, not just the new one, so the earlier selection loses its colour.
    for (size_t i = 0; i < N; ++i)
        if (labels[i])
            labels[i]->gradientTop =
                inRange && static_cast<int>(i) == selected ? selectionColor : engine::Color::White();
}

template <size_t N>
void AllLabelsWhite(const std::array<engine::Handle<engine::Label>, N>& labels) {
    for (auto& label : labels)
        if (label) label->gradientTop = engine::Color::White();
}
}  // namespace

void MenuManager::HandleGameModeSelection() {
    const GameMode mode = GameStateManager.gameMode;
    // The enum value is the array index, so the order of the buttons and labels must follow the
    // order of GameMode.
    MarkSelection(gameModeButtons, gameModeLabels, static_cast<int>(mode), imgGameModeGlowObj,
                  imgGameModeSelectionObj, selectionColor);
    // Career has no road-kind lock: its panels keep whatever they showed.
    if (mode != GameMode::Career) {
        // The same number serves as DifficultyMode and as index of the lock panels and texts; the
        // two orders must agree.
        for (int kind = 0; kind < 2; ++kind) {
            const auto roadKind = static_cast<DifficultyMode>(kind);
            const bool locked = !IsRoadKindAvailable(mode, roadKind, PlayerStats.level);
            SetActive(panelDifficultyLock[kind], locked);
            if (locked)
                SetText(lblDifficultyLevelRequirement[kind],
                        LanguageHelper::GetRequireLevelText(RoadKindLevelRequirement(mode, roadKind)));
        }
    }
    // Must follow the loop, because it judges the locks by the panels just switched. It can change
    // difficultyMode, so the marks are drawn only after it.
    GameStateManager.difficultyMode = RoadKindFallback(
        GameStateManager.difficultyMode, IsActive(panelDifficultyLock[0]), IsActive(panelDifficultyLock[1]));
    HandleDifficultyModeSelection();
}

void MenuManager::HandleDifficultyModeLock() {
    const DifficultyMode kind = GameStateManager.difficultyMode;
    // Career is available whatever the road kind. Otherwise only the chosen kind's own lock
    // counts, and a value that is neither kind is unavailable.
    MenuGlobals.isDifficultyModeAvailable = GameStateManager.gameMode == GameMode::Career ||
                                            (kind == DifficultyMode::OneWay && IsOneWayAvailable()) ||
                                            (kind == DifficultyMode::TwoWay && IsTwoWayAvailable());
}

bool MenuManager::IsOneWayAvailable() const {
    return IsRoadKindAvailable(GameStateManager.gameMode, DifficultyMode::OneWay, PlayerStats.level);
}

bool MenuManager::IsTwoWayAvailable() const {
    return IsRoadKindAvailable(GameStateManager.gameMode, DifficultyMode::TwoWay, PlayerStats.level);
}

void MenuManager::HandleDifficultyModeSelection() {
    HandleDifficultyModeLock();
    // With the chosen kind locked, nothing is marked and the high score text stays as it was.
    if (!MenuGlobals.isDifficultyModeAvailable) {
        SetActive(imgDifficultyModeGlowObj, false);
        SetActive(imgDifficultyModeSelectionObj, false);
        AllLabelsWhite(difficultyLabels);
        return;
    }
    SetActive(imgDifficultyModeGlowObj, true);
    SetActive(imgDifficultyModeSelectionObj, true);
    MarkSelection(difficultyButtons, difficultyLabels, static_cast<int>(GameStateManager.difficultyMode),
                  imgDifficultyModeGlowObj, imgDifficultyModeSelectionObj, selectionColor);
    const bool oneWay = GameStateManager.difficultyMode == DifficultyMode::OneWay;
    // -1 stands for a mode without a high score here, Career or Relax, and leaves the label alone.
    // In Endless on a one-way road a best of 12500 is shown as a number, while 0 passes the test
    // below and shows "---".
    int score = -1;
    if (GameStateManager.gameMode == GameMode::Endless)
        score = oneWay ? PlayerStats.localMaxScoreEndlessOneWay : PlayerStats.localMaxScoreEndlessTwoWay;
    else if (GameStateManager.gameMode == GameMode::TimeTrial)
        score = oneWay ? PlayerStats.localMaxScoreTimeTrialOneWay : PlayerStats.localMaxScoreTimeTrialTwoWay;
    if (score >= 0) SetText(lblDifficultyModeHighScoreValue, score != 0 ? Utility::IntToStr(score) : "---");
}

// The locks of the three times depend on the location, so a change of place rebuilds them all and
// can change timeOfDay as well.
void MenuManager::HandleLocationSelection() {
    const Location location = GameStateManager.location;
    MarkSelection(locationButtons, locationLabels, static_cast<int>(location), imgLocationGlowObj,
                  imgLocationSelectionObj, selectionColor);
    for (int t = 0; t < 3; ++t) {
        const TimeOfDayLockView view = TimeOfDayLock(location, static_cast<TimeOfDay>(t), PlayerStats.level);
        SetActive(panelTimeOfDayLock[t], view.locked);
        if (!view.locked) continue;  // an owned time keeps its groups as they were
        SetActive(timeOfDayUnlockGroup[t], view.unlockGroup);
        SetActive(timeOfDayBuyGroup[t], view.buyGroup);
        // A locked time shows either a level or a price. With unlockGroup set and a requirement of
        // 8, the level text is filled in; without it and with a price of 3000, the label reads
        // "3000".
        if (view.unlockGroup)
            SetText(lblTimeOfDayLevelRequirement[t],
                    LanguageHelper::GetRequireLevelText(view.levelRequirement));
        else
            SetText(lblTimeOfDayPrice[t], std::to_string(view.price));
    }
    // Reads back the panels set in the loop, so it has to come after all three are done.
    GameStateManager.timeOfDay =
        TimeOfDayFallback(GameStateManager.timeOfDay, IsActive(panelTimeOfDayLock[0]),
                          IsActive(panelTimeOfDayLock[1]), IsActive(panelTimeOfDayLock[2]));
    HandleTimeOfDaySelection();
}

// Stores the result for the current place and time; HandleTimeOfDaySelection calls it first and
// reads it at once.
void MenuManager::HandleTimeOfDayLock() {
    MenuGlobals.isTimeOfDayAvailable =
        IsTimeOfDayAvailable(GameStateManager.location, GameStateManager.timeOfDay);
}

bool MenuManager::IsNoonAvailable() const {
    return IsTimeOfDayAvailable(GameStateManager.location, TimeOfDay::Noon);
}
bool MenuManager::IsEveningAvailable() const {
    return IsTimeOfDayAvailable(GameStateManager.location, TimeOfDay::Evening);
}
bool MenuManager::IsNightAvailable() const {
    return IsTimeOfDayAvailable(GameStateManager.location, TimeOfDay::Night);
}

void MenuManager::HandleTimeOfDaySelection() {
    HandleTimeOfDayLock();
    const bool available = MenuGlobals.isTimeOfDayAvailable;
    SetActive(imgTimeOfDayGlowObj, available);
    SetActive(imgTimeOfDaySelectionObj, available);
    // A locked time gets no mark at all, and white labels clear the one selected before.
    if (!available) {
        AllLabelsWhite(timeOfDayLabels);
        return;
    }
    MarkSelection(timeOfDayButtons, timeOfDayLabels, static_cast<int>(GameStateManager.timeOfDay),
                  imgTimeOfDayGlowObj, imgTimeOfDaySelectionObj, selectionColor);
}

void MenuManager::OnGameModeClicked(GameMode mode) {
    if (!MenuGlobals.IsButtonsReady()) return;
    // Career clicks even when it is chosen already; the others only on a change.
    if (mode == GameStateManager.gameMode && mode != GameMode::Career) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // A repeated Career click ends here with its sound: nothing is refreshed or saved.
    if (mode == GameStateManager.gameMode) return;
    GameStateManager.gameMode = mode;
    // Has to run before SaveSelections, because the new mode may lock the current road kind and
    // move it to the fallback.
    HandleGameModeSelection();
    UpdatePlayButtonColor();
    SaveManager::SaveSelections();
}

void MenuManager::OnDifficultyClicked(DifficultyMode roadKind) {
    if (!MenuGlobals.IsButtonsReady() || roadKind == GameStateManager.difficultyMode) return;
    // A locked kind is ignored without a click sound. The test uses the current game mode, so a
    // kind can be open in one mode and locked in another.
    if (!(roadKind == DifficultyMode::OneWay ? IsOneWayAvailable() : IsTwoWayAvailable())) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    GameStateManager.difficultyMode = roadKind;
    HandleDifficultyModeSelection();
    SaveManager::SaveSelections();
}

void MenuManager::OnLocationClicked(Location location) {
    if (!MenuGlobals.IsButtonsReady() || location == GameStateManager.location) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    GameStateManager.location = location;
    // May also replace the time of day when the new place has it locked; saving afterwards stores
    // the pair that is on screen.
    HandleLocationSelection();
    SaveManager::SaveSelections();
}

void MenuManager::OnTimeOfDayClicked(TimeOfDay time) {
    if (!MenuGlobals.IsButtonsReady() || time == GameStateManager.timeOfDay) return;
    // Checked against the current location before anything changes, so a press on a locked time
    // keeps the old choice and makes no sound.
    if (!IsTimeOfDayAvailable(GameStateManager.location, time)) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    GameStateManager.timeOfDay = time;
    HandleTimeOfDaySelection();
    SaveManager::SaveSelections();
}
