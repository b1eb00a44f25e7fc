// The garage's numbers: step prices, bars, the wall clock, glove numbers and the lock panel.
#include <gtest/gtest.h>

#include "core/MotorProperties.h"
#include "garage/GarageRules.h"

using namespace garage_rules;

TEST(GarageRules, EachStepCostsHalfTheBasePriceMoreThanTheLast) {
    // The price is base + steps * (base / 2), with the half cut to a whole number before it is
    // multiplied. For 625 the half is 312, so one step gives 937 and two give 625 + 624 = 1249,
    // not the 1250 that rounding at the end would give.
    const struct {
        int base, steps, price;
    } cases[] = {{500, 0, 500}, {500, 1, 750}, {500, 2, 1000}, {625, 0, 625}, {625, 1, 937}, {625, 2, 1249}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " after " + std::to_string(c.steps));
        MotorProperties bike;
        bike.baseUpgradePrice = c.base;
        EXPECT_EQ(bike.GetUpgradePrice(c.steps), c.price);
    }
}

TEST(GarageRules, ABarIsTheValueScaledToTheTrackAndNeverLongerThanIt) {
    const struct {
        float value;
        int width;
    } cases[] = {
        {60, 62},  // base 50 and two steps
        {65, 68},  // the next step of the same
        {0, 0},     {330, 346},
        {340, 346},  // the roster's top bike fully upgraded: drawn to the end of the track only
        {-5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BarWidth(c.value), c.width);
    }
    // Eight steps of 5 on a base of 300: the limit belongs to the drawing, not to the stat.
    EXPECT_EQ(StatValue(300, 8), 340) << "the data keeps the value past the track";
}

TEST(GarageRules, StepsAreHeldBetweenNoneAndTheLast) {
    const struct {
        // A negative maximum counts as 0, so 2 steps of -1 give 0 and not -1. Saved counts outside
        // the range are pulled to the nearer end: -4 becomes 0, 9 becomes 3.
        int steps, max, bounded;
    } cases[] = {{0, 3, 0}, {3, 3, 3}, {-4, 3, 0}, {9, 3, 3}, {2, -1, 0}, {-2, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " of " + std::to_string(c.max));
        EXPECT_EQ(BoundedSteps(c.steps, c.max), c.bounded);
    }
}

TEST(GarageRules, StatValuesPrintWithoutGroupingOrNeedlessDecimals) {
    EXPECT_EQ(StatText(60), "60");
    EXPECT_EQ(StatText(1340), "1340");
    // 62.5 has an exact binary form, so the text does not depend on rounding.
    EXPECT_EQ(StatText(62.5f), "62.5");
}

TEST(GarageRules, ClockHandsFollowTheTimeOfDay) {
    const struct {
        int h, m, s, ms;
        float hour, minute, second;
    } cases[] = {
        {15, 30, 45, 500, 105, 184.5f, 270.5f},
        {0, 0, 0, 0, 0, 0, 0},
        {12, 0, 0, 0, 0, 0, 0},
        {23, 59, 59, 999, 359.5f, 359.9f, 354.999f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        const ClockAngles a = ClockHandAngles(c.h, c.m, c.s, c.ms);
        EXPECT_NEAR(a.hour, c.hour, 1e-3);
        EXPECT_NEAR(a.minute, c.minute, 1e-3);
        EXPECT_NEAR(a.second, c.second, 1e-3);
    }
}

TEST(GarageRules, AGloveButtonNamesItsGloveAfterAnEightLetterPrefix) {
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"btnGlove1", 0},
        {"btnGlove10", 9},
        {"btnGlove05", 4},
        {"btnGlove0", -1},
        {"btnGlove11", -1},
        {"btnGlove-1", -1},  // outside the ten
        {"btnGlove", -1},
        {"glove", -1},
        {"btnGloveX", -1},
        {"btnGlove2b", -1},
        {"btnGlove99999999999", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GloveIndexFromName(c.name, 10), c.index);
    }
}

TEST(GarageRules, TheLockPanelOffersWhatTheBikeAndTheLevelAllow) {
    using B = LockPanel::BuyButton;
    struct Case {
        const char* name;
        bool owned, iap, gold;
        int required, level;
        bool open;
        LockPanel want;
    };
    // Reaching the required level exactly is enough to buy. Below it, the buy object gives way to
    // unlock and the level text, with the price still shown, and the button's own state is left
    // Unchanged because it is hidden. The gold flag swaps the money icon for the gold one. A store
    // bike shows its buy button Disabled and no price, even at level 9. An owned bike or a closed
    // garage gives a default LockPanel.
    const Case cases[] = {
        {"cash bike at its level",
         false,
         false,
         false,
         2,
         2,
         true,
         {true, true, false, false, true, true, false, false, B::Enabled}},
        {"gold bike at its level",
         false,
         false,
         true,
         2,
         5,
         true,
         {true, true, false, false, true, false, true, false, B::Enabled}},
        {"below its level: unlock for a key",
         false,
         false,
         false,
         4,
         1,
         true,
         {true, false, true, true, true, true, false, false, B::Unchanged}},
        {"gold below its level",
         false,
         false,
         true,
         4,
         1,
         true,
         {true, false, true, true, true, false, true, false, B::Unchanged}},
        {"store only",
         false,
         true,
         false,
         1,
         9,
         true,
         {true, true, false, false, false, false, false, false, B::Disabled}},
        {"owned", true, false, false, 1, 1, true, {}},
        {"garage closed", false, false, false, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare bike without a scene is enough: the panel is worked out from the bike's fields,
        // the level and the open flag.
        MotorProperties bike;
        bike.isOwned = c.owned;
        bike.isIAP = c.iap;
        bike.isGold = c.gold;
        bike.requiredLevel = c.required;
        const LockPanel p = LockPanelFor(bike, c.level, c.open);
        EXPECT_EQ(p.panel, c.want.panel);
        EXPECT_EQ(p.buy, c.want.buy);
        EXPECT_EQ(p.unlock, c.want.unlock);
        EXPECT_EQ(p.levelRequirement, c.want.levelRequirement);
        EXPECT_EQ(p.price, c.want.price);
        EXPECT_EQ(p.moneyIcon, c.want.moneyIcon);
        EXPECT_EQ(p.goldIcon, c.want.goldIcon);
        EXPECT_EQ(p.iapPrice, c.want.iapPrice);
        EXPECT_EQ(p.buyButton, c.want.buyButton);
    }
}
