// Upgrade steps of power, handling and braking: their bars, values, prices and ticks, and buying
// one step at a time. The buy handlers skip the input gate: the power tutorial presses them too.
#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "garage/GarageRules.h"
#include "garage/MenuGarageManager.h"
#include "menu/MenuWidgets.h"

using menu_widgets::SetActive;
using menu_widgets::SetText;

namespace {
using garage_rules::BarWidth;
using garage_rules::BoundedSteps;
using garage_rules::StatValue;

// One stat's data on a bike, by reference so a bought step lands on the bike.
struct StatData {
    float base;
    int& steps;
    int maxSteps;
};

// Sets the width only; the sprite keeps its height.
void SetBar(const engine::Handle<engine::Sprite>& bar, float value) {
    if (bar)
        bar->size.x =
            static_cast<float>(BarWidth(value, MenuGlobals.garageUiBarSize, MotorProperties::maxUpgrade));
}
void ShowBar(const engine::Handle<engine::Sprite>& bar, bool shown) {
    if (bar) bar->gameObject().SetActive(shown);
}

// Callers cast Stat to int, so these case numbers must stay in step with the enum's values. Any
// number other than 0 or 1 gives the braking data.
StatData DataOf(MotorProperties& bike, int stat) {
    switch (stat) {
        case 0:
            return {bike.powerBase, bike.powerUpgradeCur, bike.powerUpgradeMax};
        case 1:
            return {bike.handlingBase, bike.handlingUpgradeCur, bike.handlingUpgradeMax};
        default:
            return {bike.brakingBase, bike.brakingUpgradeCur, bike.brakingUpgradeMax};
    }
}
}  // namespace

// Redraws one stat from the bike's current data and changes nothing on the bike. The value, the
// maximum and the current bar are drawn for every bike, while the buying widgets and the tick also
// depend on ownership and on the upgrade tab being open.
void MenuGarageManager::DrawStat(Stat stat, MotorProperties& bike) {
    const bool owned = bike.isOwned;
    const StatData data = DataOf(bike, static_cast<int>(stat));
    struct Widgets {
        H<engine::Button> button;
        H<engine::GameObject> buyPanel, tick;
        H<engine::Label> price, value, max;
        H<engine::Sprite> cur, next, top;
    };
    // The handles are filled by position, so each branch must follow the order of the struct's
    // members. Two swapped handles of the same type would still compile and would show, say, the
    // price in the value label.
    const Widgets w = stat == Stat::Power
                          ? Widgets{btnUpgradePower,      panelUpgradePowerBuy, imgUpgradePowerThick,
                                    lblUpgradePowerPrice, lblPowerValue,        lblPowerMax,
                                    barPowerCur,          barPowerNext,         barPowerMax}
                      : stat == Stat::Handling
                          ? Widgets{btnUpgradeHandling,      panelUpgradeHandlingBuy, imgUpgradeHandlingThick,
                                    lblUpgradeHandlingPrice, lblHandlingValue,        lblHandlingMax,
                                    barHandlingCur,          barHandlingNext,         barHandlingMax}
                          : Widgets{btnUpgradeBraking,      panelUpgradeBrakingBuy, imgUpgradeBrakingThick,
                                    lblUpgradeBrakingPrice, lblBrakingValue,        lblBrakingMax,
                                    barBrakingCur,          barBrakingNext,         barBrakingMax};
    // A bounded copy for drawing; the count stored on the bike is left alone here, unlike in
    // BuyUpgradeStep.
    const int steps = BoundedSteps(data.steps, data.maxSteps);
    const int maxSteps = BoundedSteps(data.maxSteps, data.maxSteps);
    const float value = StatValue(data.base, steps);
    const float top = StatValue(data.base, maxSteps);
    const bool stepLeft = steps < maxSteps;
    const bool tabOpen = MenuGlobals.isUpgradeActive;

    SetBar(w.cur, value);
    // All three must hold. An owned bike at step 2 of 5 offers a step with the tab open; with the
    // tab closed, the button, the buy panel and the next bar are all off.
    const bool forSale = owned && stepLeft && tabOpen;
    ShowBar(w.next, forSale);
    SetActive(w.buyPanel, forSale);
    if (w.button) w.button->SetIsEnabled(forSale);
    if (forSale) {
        SetBar(w.next, value + static_cast<float>(MotorProperties::perUpgradeIncrement));
        // The price is looked up by the steps already bought, the same bounded count the purchase
        // uses, so the label shows what will be charged.
        SetText(w.price, Utility::IntToStr(bike.GetUpgradePrice(steps)));
    }
    // The tick and the buy panel exclude each other: on an owned bike with the tab open, exactly
    // one of them is asked for.
    SetActive(w.tick, owned && tabOpen && !stepLeft);
    ShowBar(w.top, stepLeft);
    if (stepLeft) SetBar(w.top, top);
    SetText(w.value, garage_rules::StatText(value));
    SetText(w.max, garage_rules::StatText(top));
}

// Redraws all three stats, whichever changed, and the continue count, which adds the bike's own
// lives to the player's extra ones: 2 and 3 show as "+5".
void MenuGarageManager::HandleUpgradesUI() {
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (!bike) return;
    for (Stat stat : {Stat::Power, Stat::Handling, Stat::Braking}) DrawStat(stat, *bike);
    SetText(lblContinueCount,
            "+" + std::to_string(SaturatingAdd(bike->lifeCount, PlayerStats.extraLifeCount)));
}

// Takes the cash and adds the step before redrawing and saving, so the widgets and the saves see
// both changes. Each refusal returns before any cash is taken.
void MenuGarageManager::BuyUpgradeStep(Stat stat) {
    MotorProperties* bike = MotorManager::GetSelectedMotor();
    // Only the player's own bike is upgraded, whoever presses (the tutorial skips the panel).
    if (!bike || !bike->isOwned) return;
    StatData data = DataOf(*bike, static_cast<int>(stat));
    // Steps is a reference, so the bounded count is written to the bike itself, even when the
    // purchase is then refused.
    data.steps = BoundedSteps(data.steps, data.maxSteps);
    if (data.steps >= data.maxSteps) return;
    // Sounds before the cash test: a press the player cannot pay for clicks but has no buy sound,
    // while one on a full stat is silent.
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const int price = bike->GetUpgradePrice(data.steps);
    // A negative price is refused because subtracting it would add cash. Cash equal to the price
    // is enough: 500 against 500 leaves 0.
    if (price < 0 || PlayerStats.totalCash < price) return;
    AddSaturating(PlayerStats.totalCash, -price);
    // Raised only after the price was read; the other way round, the player would be charged for
    // the following step.
    data.steps += 1;
    HandleUpgradesUI();
    SaveManager::SaveMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
}

void MenuGarageManager::OnGarageUpgradePowerClicked() { BuyUpgradeStep(Stat::Power); }
void MenuGarageManager::OnGarageUpgradeHandlingClicked() { BuyUpgradeStep(Stat::Handling); }
void MenuGarageManager::OnGarageUpgradeBrakingClicked() { BuyUpgradeStep(Stat::Braking); }

// Says only that an owned bike has a power step left. Cash is not looked at, so a purchase may
// still be refused after this returns true.
bool MenuGarageManager::CanBuyPowerUpgrade() const {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    return bike && bike->isOwned &&
           BoundedSteps(bike->powerUpgradeCur, bike->powerUpgradeMax) < bike->powerUpgradeMax;
}
