// The lock panel of a bike not owned, and buying it (at or above its level) or unlocking it early
// for a key plus its price.
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/GarageRules.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuThumbnailManager.h"
#include "menu/MenuWidgets.h"

using menu_widgets::SetActive;

namespace {
// Hands back a reference, so the balance a purchase checks is the very one it deducts from.
int& BalanceFor(const MotorProperties& bike) {
    return bike.isGold ? PlayerStats.totalGold : PlayerStats.totalCash;
}
// Clears the flags only; the panels and glows follow when HandleTopButtonsUI next compares them
// with its old copies.
void CloseAllTabs() {
    MenuGlobals.isUpgradeActive = false;
    MenuGlobals.isPaintActive = false;
    MenuGlobals.isGlovesActive = false;
    MenuGlobals.isDecalsActive = false;
}
}  // namespace

// Works out the whole lock panel afresh for the selected bike. The request to place the properties
// panel is raised first, so it is honoured on the next physics step even when this returns early.
void MenuGarageManager::AdjustGarageLock() {
    panelGarageMotorPropertiesTransToBeSet = true;
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (!bike) {
        SetActive(panelGarageLock, false);
        return;
    }
    const bool garageOpen = MenuGlobals.isGarageActive && MenuGlobals.menuMode == MenuMode::Garage;
    const garage_rules::LockPanel p = garage_rules::LockPanelFor(*bike, PlayerStats.level, garageOpen);
    SetActive(panelGarageLock, p.panel);
    // With the panel hidden, its inner widgets and the open tabs are left as they are.
    if (!p.panel) return;
    CloseAllTabs();
    if (p.levelRequirement && lblBikeLevelRequirement)
        lblBikeLevelRequirement->text = LanguageHelper::GetRequireLevelText(bike->requiredLevel);
    if (p.price && lblBikePrice) lblBikePrice->text = Utility::IntToStr(bike->price);
    SetActive(btnBuyBike, p.buy);
    SetActive(btnUnlockBike, p.unlock);
    if (lblBikeLevelRequirement) lblBikeLevelRequirement->gameObject().SetActive(p.levelRequirement);
    SetActive(lblBikePriceObj, p.price);
    SetActive(imgMoneyObj, p.moneyIcon);
    SetActive(imgGoldObj, p.goldIcon);
    SetActive(lblBikePriceIAPObj, p.iapPrice);
    using B = garage_rules::LockPanel::BuyButton;
    // Unchanged keeps whatever state the button already had.
    if (buyBikeButton && p.buyButton != B::Unchanged) buyBikeButton->SetIsEnabled(p.buyButton == B::Enabled);
}

namespace {
// The selected bike when the press may pay for it: never one already owned (a second press before
// the panel hides must not pay again) nor a store-only one. The press's click is played here.
MotorProperties* BikeForSale() {
    if (!MenuGlobals.IsButtonsReady()) return nullptr;
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    // A negative price is refused here because deducting it would raise the balance.
    if (!bike || bike->isOwned || bike->isIAP || bike->price < 0) return nullptr;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    return bike;
}
}  // namespace

void MenuGarageManager::OnGarageBuyBikeClicked() {
    MotorProperties* bike = BikeForSale();
    if (!bike) return;
    int& balance = BalanceFor(*bike);
    // An exact balance is enough: 3000 for a price of 3000 leaves 0. A smaller one ends the press
    // after its click sound.
    if (balance < bike->price) return;
    AddSaturating(balance, -bike->price);
    CompletePurchase(*bike);
}

void MenuGarageManager::OnGarageUnlockBikeClicked() {
    MotorProperties* bike = BikeForSale();
    if (!bike) return;
    int& balance = BalanceFor(*bike);
    // Key and balance are both checked before either is touched, so a refused unlock costs
    // nothing. One key and 500 for a price of 400 leave no key and 100.
    if (PlayerStats.totalKeys < 1 || balance < bike->price) return;
    AddSaturating(PlayerStats.totalKeys, -1);
    AddSaturating(balance, -bike->price);
    CompletePurchase(*bike);
}

// Expects the payment to be taken already. Ownership is set before the refreshes because the lock
// panel is worked out from the bike's state.
void MenuGarageManager::CompletePurchase(MotorProperties& bike) {
    bike.isOwned = true;
    MotorManager::UpdateMotorOwningStates();
    AdjustGarageLock();
    HandleUpgradesUI();
    if (auto* strip = MenuThumbnailManager::Find())
        strip->UnlockThumbnail(GameStateManager.selectedMotorIndex);
    // AdjustGarageLock closes the tabs only when it shows the lock panel, so they are closed here
    // in their own right.
    CloseAllTabs();
    // The bike just bought becomes the one to come back to.
    lastSelectableMotorIndex = GameStateManager.selectedMotorIndex;
    // Saving comes after all changes in memory, so payment, ownership and selection are stored in
    // their final state.
    SaveManager::SaveMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveAllGameData();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}
