/*
 * Sets the garage up at scene start, then keeps its widgets in step with the shared menu state on
 * each physics step. Tab presses only change flags in MenuGlobals; HandleTopButtonsUI, run from
 * FixedUpdate, compares those flags with its own old copies and moves panels and glows where they
 * differ. A flag set by another screen therefore has the same effect as a press. Slower work is
 * held back by a changed selection, a request flag or a one-second timer.
 */
#include "garage/MenuGarageManager.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "garage/MenuThumbnailManager.h"
#include "garage/MotorStands.h"
#include "menu/MenuWidgets.h"
#include "widgets/MenuItemMover.h"

using menu_widgets::Command;
using menu_widgets::SetActive;

namespace {
// One condition for both the share button and the properties panel, so the two agree on when an
// owned bike is on show.
bool SelectedBikeOwnedOnGarageScreen() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    return bike && bike->isOwned && MenuGlobals.isGarageActive && MenuGlobals.menuMode == MenuMode::Garage;
}
}  // namespace

// Only records and logs a mismatch; Start carries on either way. Nine stands for ten bikes make
// hasCompleteStands false, and so does an empty handle among ten.
void MenuGarageManager::CheckSceneLists() {
    const int bikes = MotorManager::GetMotorCount();
    const int gloves = Globals.gloveCount;
    hasCompleteStands =
        static_cast<int>(motorStands.size()) == bikes &&
        std::all_of(motorStands.begin(), motorStands.end(), [](const auto& s) { return bool(s); });
    // Buttons and price tags must match the glove count exactly, while the owning list may be
    // longer.
    hasCompleteGloves = static_cast<int>(gloveButtons.size()) == gloves &&
                        static_cast<int>(gloveBuyPanels.size()) == gloves &&
                        static_cast<int>(Globals.gloveOwningList.size()) >= gloves;
    if (hasCompleteStands && hasCompleteGloves) return;
    engine::Log::Write("Garage: the scene's lists do not match the game (stands " +
                       std::to_string(motorStands.size()) + " for " + std::to_string(bikes) +
                       " bikes, glove buttons " + std::to_string(gloveButtons.size()) + " and price tags " +
                       std::to_string(gloveBuyPanels.size()) + " for " + std::to_string(gloves) +
                       " gloves); the missing ones are left out");
}

void MenuGarageManager::Start() {
    CheckSceneLists();
    // Has to come before LoadSelectedMotor, or the stand shown for the selected bike would be
    // hidden again.
    motor_stands::HideAll(motorStands);
    RefreshGloves();
    HandleArrows();
    for (const auto& glow :
         {imgGarageUpgradeGlow, imgGaragePaintGlow, imgGarageGlovesGlow, imgGarageDecalsGlow})
        SetActive(glow, false);
    for (const auto& mover : {panelGarageUpgradeMover, panelGaragePaintMover, panelGarageGlovesMover,
                              panelGarageDecalsMover, colorPickerMover, panelShareButtonMover})
        Command(mover, false);
    // Cleared ahead of the load, so a request raised during it survives until the first physics
    // step.
    panelGarageMotorPropertiesTransToBeSet = false;
    LoadSelectedMotor();
    if (auto* strip = MenuThumbnailManager::Find()) strip->ScrollThumbnailsToSelectedMotor();
}

void MenuGarageManager::FixedUpdate() {
    // oldMotorIndex starts at -1, so the first step redraws the upgrades for any valid selection.
    if (GameStateManager.selectedMotorIndex != oldMotorIndex) {
        HandleUpgradesUI();
        oldMotorIndex = GameStateManager.selectedMotorIndex;
    }
    HandleTopButtonsUI();
    Command(panelShareButtonMover, SelectedBikeOwnedOnGarageScreen());
    if (panelGarageMotorPropertiesTransToBeSet) PlaceMotorPropertiesPanel();
    elapsedClockTime += engine::Time::fixedDeltaTime;
    // At a step of 0.02 seconds this runs about every 50 steps. Dropping the remainder does not
    // make the clock drift, because SetClockHands reads the real time each time.
    if (elapsedClockTime >= 1) {
        SetClockHands();
        elapsedClockTime = 0;
    }
}

void MenuGarageManager::PlaceMotorPropertiesPanel() {
    if (auto* panel = panelGarageMotorPropertiesTrans.Get()) {
        // Off screen rather than hidden, so its widgets keep their state.
        panel->transform().localPosition.y = SelectedBikeOwnedOnGarageScreen() ? 0.0f : 10000.0f;
    }
    // Cleared even when the scene has no such panel, so the request is not repeated every step.
    panelGarageMotorPropertiesTransToBeSet = false;
}

// --- tabs

namespace {
// A tab button opens its own tab, or closes it when open; the others close.
void ToggleTab(bool MenuGlobalsHolder::*own) {
    // Read before the flags are cleared; afterwards it would always come out true and a tab could
    // never be closed by its own button. With paint open, pressing paint leaves all four false,
    // while pressing gloves leaves only gloves true.
    const bool open = !(MenuGlobals.*own);
    MenuGlobals.isUpgradeActive = false;
    MenuGlobals.isPaintActive = false;
    MenuGlobals.isGlovesActive = false;
    MenuGlobals.isDecalsActive = false;
    MenuGlobals.*own = open;
}
}  // namespace

void MenuGarageManager::OnTabClicked(bool MenuGlobalsHolder::*tab) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    ToggleTab(tab);
    // Any accepted tab press ends a colour trial, since the paint tab is either closing or only
    // just opening.
    ExitPaintPreview();
}

void MenuGarageManager::OnGarageUpgradeClicked() { OnTabClicked(&MenuGlobalsHolder::isUpgradeActive); }
void MenuGarageManager::OnGaragePaintClicked() { OnTabClicked(&MenuGlobalsHolder::isPaintActive); }
void MenuGarageManager::OnGarageGlovesClicked() { OnTabClicked(&MenuGlobalsHolder::isGlovesActive); }
void MenuGarageManager::OnGarageDecalsClicked() { OnTabClicked(&MenuGlobalsHolder::isDecalsActive); }

// Acts on changes only. The old copies start false, matching the panels and glows that Start
// shuts, so a flag already true by then opens its tab on the first step.
void MenuGarageManager::HandleTopButtonsUI() {
    const MenuGlobalsHolder& m = MenuGlobals;
    if (m.isPaintActive != oldIsPaintActive) {
        oldIsPaintActive = m.isPaintActive;
        SetActive(imgGaragePaintGlow, m.isPaintActive);
        Command(colorPickerMover, m.isPaintActive);
    }
    if (m.isUpgradeActive != oldIsUpgradeActive) {
        oldIsUpgradeActive = m.isUpgradeActive;
        SetActive(imgGarageUpgradeGlow, m.isUpgradeActive);
        Command(panelGarageUpgradeMover, m.isUpgradeActive);
        HandleUpgradesUI();
    }
    if (m.isGlovesActive != oldIsGlovesActive) {
        oldIsGlovesActive = m.isGlovesActive;
        SetActive(imgGarageGlovesGlow, m.isGlovesActive);
        Command(panelGarageGlovesMover, m.isGlovesActive);
    }
    // Outside the change check because the marker glides: it needs a call on every step while the
    // tab is open. At 0.02 seconds it covers a fifth of the remaining distance each time.
    if (m.isGlovesActive) FollowGloveMarker(engine::Time::fixedDeltaTime);
    if (m.isDecalsActive != oldIsDecalsActive) {
        oldIsDecalsActive = m.isDecalsActive;
        SetActive(imgGarageDecalsGlow, m.isDecalsActive);
        Command(panelGarageDecalsMover, m.isDecalsActive);
        // Runs on opening and on closing, so leaving the tab takes unbought previews off the
        // stand.
        ResetDecals();
    }
}

void MenuGarageManager::ProbeFields(ProbeFieldSink& sink) const {
    sink("lastSelectableMotorIndex", lastSelectableMotorIndex);
    sink("oldMotorIndex", oldMotorIndex);
    // An empty name stands for no active stand.
    sink("activeStand", activeStand ? activeStand->name : std::string());
    sink("hasCompleteStands", hasCompleteStands);
    sink("hasCompleteGloves", hasCompleteGloves);
    sink("isUpgradeActive", MenuGlobals.isUpgradeActive);
    sink("isGlovesActive", MenuGlobals.isGlovesActive);
    // The power bar as drawn: what the player reads off the upgrade tab.
    sink("powerBarWidth", barPowerCur ? static_cast<int>(barPowerCur->size.x) : 0);
}
