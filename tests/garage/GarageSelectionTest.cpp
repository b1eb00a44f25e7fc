// Browsing the roster in the garage: arrows, taps and the hub's loads, the stand shown, what a
// switch saves, the tabs and the scene's lists.
#include <gtest/gtest.h>

#include "core/PlayerStats.h"
#include "engine/platform/Clock.h"
#include "garage/GarageFixture.h"
#include "support/LogCapture.h"

using garage_test::Bike;
using garage_test::GarageTest;

namespace {
class GarageSelection : public GarageTest {
  protected:
    void ThreeBikes() { Build({{.id = 1, .owned = true}, {.id = 2}, {.id = 3, .owned = true}}); }
    int Selected() const { return GameStateManager.selectedMotorIndex; }
};
}  // namespace

TEST_F(GarageSelection, OnlyTheSelectedBikesStandIsShown) {
    ThreeBikes();
    const auto shown = [this] {
        std::string names;
        for (const auto& stand : garage_->motorStands)
            if (stand->activeSelf()) names += stand->name;
        return names;
    };
    EXPECT_EQ(shown(), "motorStand1");
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(shown(), "motorStand2");
    garage_->OnGarageThumbnailClicked(2);
    EXPECT_EQ(shown(), "motorStand3");
    EXPECT_EQ(garage_->btnGarageSprite->spriteName, "icon3");
}

TEST_F(GarageSelection, ArrowsStopAtTheEndsOfTheRoster) {
    ThreeBikes();
    EXPECT_FALSE(garage_->btnLeftArrow->isEnabled());
    garage_->OnGarageLeftArrowClicked();
    EXPECT_EQ(Selected(), 0);
    garage_->OnGarageRightArrowClicked();
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(garage_->btnRightArrow->isEnabled());
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(garage_->btnLeftArrow->isEnabled());
}

TEST_F(GarageSelection, AnIndexOutsideTheRosterOrTheSelectedOneIsIgnored) {
    ThreeBikes();
    for (int index : {-1, 3, 99, 0}) {
        SCOPED_TRACE(index);
        garage_->CheckAndLoadMotor(index);
        garage_->OnGarageThumbnailClicked(index);
        EXPECT_EQ(Selected(), 0);
        EXPECT_TRUE(prefs_.written.empty());
    }
}

TEST_F(GarageSelection, BrowsingToABikeNotOwnedKeepsTheOwnedOneAsTheChoice) {
    ThreeBikes();
    BikeAt(0).powerUpgradeCur = 2;  // changed and not yet saved
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(garage_->lastSelectableMotorIndex, 0);
    // The bike left was saved, and the saved choice is still it.
    BikeAt(0).powerUpgradeCur = 0;
    SaveManager::LoadMotorProperties(BikeAt(0));
    EXPECT_EQ(BikeAt(0).powerUpgradeCur, 2);
    GameStateManager.selectedMotorIndex = 2;
    SaveManager::LoadSelectedMotorIndex();
    EXPECT_EQ(Selected(), 0);
    // An owned bike further on becomes the one to come back to.
    GameStateManager.selectedMotorIndex = 1;
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(garage_->lastSelectableMotorIndex, 2);
}

TEST_F(GarageSelection, PressesWaitForTheInputGateButUpgradesAndTheHubsLoadsDoNot) {
    ThreeBikes();
    PlayerStats.totalCash = 1000;
    MenuGlobals.BlockButtons();
    garage_->OnGarageRightArrowClicked();
    garage_->OnGarageThumbnailClicked(1);
    garage_->OnGarageUpgradeClicked();
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(MenuGlobals.isUpgradeActive);
    garage_->OnGarageUpgradePowerClicked();
    EXPECT_EQ(BikeAt(0).powerUpgradeCur, 1);
    garage_->CheckAndLoadMotor(2);
    EXPECT_EQ(Selected(), 2);
}

TEST_F(GarageSelection, TabsAreExclusiveAndAPressOnTheOpenOneClosesIt) {
    ThreeBikes();
    garage_->OnGarageUpgradeClicked();
    EXPECT_TRUE(MenuGlobals.isUpgradeActive);
    garage_->OnGarageGlovesClicked();
    EXPECT_FALSE(MenuGlobals.isUpgradeActive);
    EXPECT_TRUE(MenuGlobals.isGlovesActive);
    garage_->OnGarageGlovesClicked();
    EXPECT_FALSE(MenuGlobals.isGlovesActive);
    // The garage follows the flags at the next step, whoever set them.
    MenuGlobals.isUpgradeActive = true;
    fx_->Step(2);
    EXPECT_TRUE(Active(garage_->imgGarageUpgradeGlow));
    // A bike not owned on the stand closes them all.
    garage_->OnGarageRightArrowClicked();
    EXPECT_FALSE(MenuGlobals.isUpgradeActive);
}

TEST_F(GarageSelection, ThePropertiesPanelStandsOffScreenUnlessAnOwnedBikeIsInTheOpenGarage) {
    ThreeBikes();
    const auto y = [this] {
        fx_->Step(2);
        return garage_->panelGarageMotorPropertiesTrans->transform().localPosition.y;
    };
    EXPECT_EQ(y(), 0);
    garage_->OnGarageRightArrowClicked();
    EXPECT_EQ(y(), 10000);
    garage_->CheckAndLoadMotor(0);
    MenuGlobals.isGarageActive = false;
    garage_->AdjustGarageLock();
    EXPECT_EQ(y(), 10000);
}

TEST_F(GarageSelection, ListsThatDoNotMatchTheRosterAreReportedOnceAndLeftOut) {
    LogCapture log;
    Build({{.id = 1, .owned = true}, {.id = 2}, {.id = 3}}, /*stands=*/2, /*gloves=*/7);
    int reports = 0;
    for (const std::string& line : log.Lines())
        reports += line.find("Garage: the scene's lists") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(garage_->hasCompleteStands);
    EXPECT_FALSE(garage_->hasCompleteGloves);
    // The bike without a stand is still chosen, with nothing shown.
    garage_->CheckAndLoadMotor(2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(garage_->activeStand);
    Globals.selectedGloveIndex = 9;
    MenuGlobals.isGlovesActive = true;
    fx_->Step(3);
}

TEST_F(GarageSelection, TheWallClockShowsTheLocalTime) {
    // 15:30:45.5 local time at UTC+1 (14:30:45.5 UTC).
    engine::ManualWallClock clock{1'799'073'045LL * 1'000'000 + 500'000, 3600};
    engine::SetWallClock(&clock);
    ThreeBikes();
    auto* hour = garage_->gameObject().AddChild("clockAkrep");
    auto* minute = garage_->gameObject().AddChild("clockYelkovan");
    auto* second = garage_->gameObject().AddChild("clockSaniye");
    garage_->clockAkrep = hour;
    garage_->clockYelkovan = minute;
    garage_->clockSaniye = second;
    garage_->SetClockHands();
    engine::SetWallClock(nullptr);
    // Clockwise as the room sees the clock: a positive turn about z in the left-handed frame.
    const auto turn = [](engine::GameObject* hand) { return hand->transform().localEulerAngles().z; };
    EXPECT_NEAR(turn(hour), 105, 0.01);
    EXPECT_NEAR(turn(minute), 184.5, 0.01);
    EXPECT_NEAR(turn(second), 270.5, 0.01);
}

TEST_F(GarageSelection, ARestoreRedrawsTheGarageAndNeverLeavesABikeNotOwnedToComeBackTo) {
    ThreeBikes();
    garage_->CheckAndLoadMotor(2);
    ASSERT_EQ(garage_->lastSelectableMotorIndex, 2);
    // The restored profile owns the first two bikes and not the third, and no second glove.
    BikeAt(1).isOwned = true;
    BikeAt(2).isOwned = false;
    Globals.gloveOwningList[1] = false;
    garage_->RefreshAfterRestore();
    EXPECT_EQ(garage_->lastSelectableMotorIndex, 0);
    EXPECT_TRUE(Active(garage_->panelGarageLock)) << "the bike on the stand is locked again";
    EXPECT_TRUE(Active(garage_->gloveBuyPanels[1]));
}
