/*
 * Prices the next step of each stat through one shared formula, fed with that stat's bought steps,
 * and keeps the bike's object alive.
 */
#include "core/MotorProperties.h"

#include <climits>

#include "engine/core/Engine.h"

int MotorProperties::GetPowerUpgradePrice() const { return GetUpgradePrice(powerUpgradeCur); }
int MotorProperties::GetHandlingUpgradePrice() const { return GetUpgradePrice(handlingUpgradeCur); }
int MotorProperties::GetBrakingUpgradePrice() const { return GetUpgradePrice(brakingUpgradeCur); }

// With base 500 and 3 steps: 500 + 3 x 250 = 1250. Base 501 also adds 250 a step.
int MotorProperties::GetUpgradePrice(int steps) const {
    // Wide arithmetic: a step count from a damaged profile must not overflow.
    const long long price = baseUpgradePrice + static_cast<long long>(steps) * (baseUpgradePrice / 2);
    if (price > INT_MAX) return INT_MAX;
    if (price < INT_MIN) return INT_MIN;
    return static_cast<int>(price);
}

void MotorProperties::Awake() { engine::DontDestroyOnLoad(&gameObject()); }
