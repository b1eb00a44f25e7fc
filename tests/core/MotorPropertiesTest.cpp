#include <gtest/gtest.h>

#include <climits>

#include "core/MotorProperties.h"

namespace {

TEST(MotorProperties, UpgradePriceAddsHalfTheBasePerStepBought) {
    struct Case {
        int base, steps, price;
    };
    // An odd base halves down: half of 625 is 312.
    for (const Case c :
         {Case{500, 0, 500}, {500, 1, 750}, {500, 2, 1000}, {625, 0, 625}, {625, 1, 937}, {625, 2, 1249}}) {
        MotorProperties bike;
        bike.baseUpgradePrice = c.base;
        EXPECT_EQ(bike.GetUpgradePrice(c.steps), c.price) << "base " << c.base << ", " << c.steps << " steps";
    }
}

TEST(MotorProperties, EachStatPricesItsOwnNextStep) {
    MotorProperties bike;
    bike.baseUpgradePrice = 500;
    bike.powerUpgradeCur = 0;
    bike.handlingUpgradeCur = 1;
    bike.brakingUpgradeCur = 2;
    EXPECT_EQ(bike.GetPowerUpgradePrice(), 500);
    EXPECT_EQ(bike.GetHandlingUpgradePrice(), 750);
    EXPECT_EQ(bike.GetBrakingUpgradePrice(), 1000);
    // A step count from a damaged profile gives the largest price rather than overflowing.
    bike.powerUpgradeCur = INT_MAX;
    EXPECT_EQ(bike.GetPowerUpgradePrice(), INT_MAX);
}

}  // namespace
