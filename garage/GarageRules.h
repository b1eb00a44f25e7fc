// The garage's arithmetic and decisions with no scene behind them: stat bars and values, upgrade
// step bounds, glove numbers from button names, the wall clock's hand angles and what the lock
// panel shows for a bike. MenuGarageManager applies them to its widgets.
#pragma once
#include <string>
#include <string_view>

class MotorProperties;

namespace garage_rules {

// A stat bar's drawn width: the whole part of value x 346 / 330 (the track over the top stat
// value), held inside the track so the roster's strongest bike does not overdraw it.
int BarWidth(float value, float trackWidth = 346, int maxUpgrade = 330);

// A bought-step count held to 0..max: a damaged profile or restore never reads below nothing
// bought or beyond the last step.
int BoundedSteps(int steps, int maxSteps);

// A stat's value after the given steps (base + steps x 5).
float StatValue(float base, int steps);

// A stat value as the garage prints it: no grouping, no decimals when whole.
std::string StatText(float value);

// The glove a button stands for: its name past the 8-character prefix, as a number from 1;
// -1 when the name is too short, the rest is not a whole number, or the glove is not in 0..count-1.
int GloveIndexFromName(std::string_view name, int gloveCount);

// Degrees of the wall clock's hands about their z axis at a local time of day.
struct ClockAngles {
    float hour = 0, minute = 0, second = 0;
};
ClockAngles ClockHandAngles(int hours, int minutes, int seconds, int milliseconds);

// What the lock panel shows for the selected bike.
struct LockPanel {
    bool panel = false;   // panelGarageLock
    bool buy = false;     // btnBuyBike
    bool unlock = false;  // btnUnlockBike
    bool levelRequirement = false;
    bool price = false;  // lblBikePriceObj
    bool moneyIcon = false, goldIcon = false;
    bool iapPrice = false;  // lblBikePriceIAPObj
    enum class BuyButton { Enabled, Disabled, Unchanged } buyButton = BuyButton::Unchanged;
};
// garageOpen: the garage view is up on the Garage screen.
LockPanel LockPanelFor(const MotorProperties& bike, int playerLevel, bool garageOpen);

}  // namespace garage_rules
