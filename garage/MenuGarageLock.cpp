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
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/GarageRules.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuThumbnailManager.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
int& BalanceFor(const MotorProperties& bike) { return bike.isGold ? PlayerStats.totalGold : PlayerStats.totalCash; }
void CloseAllTabs() {
    MenuGlobals.isUpgradeActive = false;
    MenuGlobals.isPaintActive = false;
    MenuGlobals.isGlovesActive = false;
    MenuGlobals.isDecalsActive = false;
}
}  // namespace

void MenuGarageManager::AdjustGarageLock() {
    panelGarageMotorPropertiesTransToBeSet = true;
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (!bike) {
        Show(panelGarageLock, false);
        return;
    }
    const bool garageOpen = MenuGlobals.isGarageActive && MenuGlobals.menuMode == MenuMode::Garage;
    const garage_rules::LockPanel p = garage_rules::LockPanelFor(*bike, PlayerStats.level, garageOpen);
    Show(panelGarageLock, p.panel);
    if (!p.panel) return;
    CloseAllTabs();
    if (p.levelRequirement && lblBikeLevelRequirement)
        lblBikeLevelRequirement->text = LanguageHelper::GetRequireLevelText(bike->requiredLevel);
    if (p.price && lblBikePrice) lblBikePrice->text = Utility::IntToStr(bike->price);
    Show(btnBuyBike, p.buy);
    Show(btnUnlockBike, p.unlock);
    if (lblBikeLevelRequirement) lblBikeLevelRequirement->gameObject().SetActive(p.levelRequirement);
    Show(lblBikePriceObj, p.price);
    Show(imgMoneyObj, p.moneyIcon);
    Show(imgGoldObj, p.goldIcon);
    Show(lblBikePriceIAPObj, p.iapPrice);
    using B = garage_rules::LockPanel::BuyButton;
    if (buyBikeButton && p.buyButton != B::Unchanged) buyBikeButton->SetIsEnabled(p.buyButton == B::Enabled);
}

void MenuGarageManager::OnGarageBuyBikeClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    // Owned already: a second press before the panel hides must not pay again.
    if (!bike || bike->isOwned || bike->isIAP) return;
    AudioManager::Instance()->PlayButtonClick();
    int& balance = BalanceFor(*bike);
    if (bike->price < 0 || balance < bike->price) return;
    AddSaturating(balance, -bike->price);
    CompletePurchase(*bike);
}

void MenuGarageManager::OnGarageUnlockBikeClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    // A store-only bike is never for a key; an owned one is never paid for twice.
    if (!bike || bike->isOwned || bike->isIAP) return;
    AudioManager::Instance()->PlayButtonClick();
    int& balance = BalanceFor(*bike);
    if (PlayerStats.totalKeys < 1 || bike->price < 0 || balance < bike->price) return;
    AddSaturating(PlayerStats.totalKeys, -1);
    AddSaturating(balance, -bike->price);
    CompletePurchase(*bike);
}

void MenuGarageManager::CompletePurchase(MotorProperties& bike) {
    bike.isOwned = true;
    MotorManager::UpdateMotorOwningStates();
    AdjustGarageLock();
    HandleUpgradesUI();
    if (auto* strip = engine::FindObjectOfType<MenuThumbnailManager>())
        strip->UnlockThumbnail(GameStateManager.selectedMotorIndex);
    CloseAllTabs();
    lastSelectableMotorIndex = GameStateManager.selectedMotorIndex;
    SaveManager::SaveMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveAllGameData();
    AudioManager::Instance()->PlayBuy();
}
