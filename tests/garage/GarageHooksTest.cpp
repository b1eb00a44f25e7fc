// The menu hub reaches the garage only through its hooks; in the built menu scene they reach it.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "core/FreshHolders.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "garage/MenuGarageManager.h"
#include "menu/MenuManager.h"

namespace {
class GarageHooks : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        game_ = std::make_unique<GameSession>(GameSessionOptions{});
        game_->engine().Frame();
        for (int frame = 0; frame < 1200 && game_->sceneName() != "menuScene"; ++frame) game_->StepFrame();
        ASSERT_EQ(game_->sceneName(), "menuScene");
        for (int i = 0; i < 3; ++i) game_->StepFrame();
        hooks_ = &MenuManager::Instance()->hooks;
    }
    std::unique_ptr<GameSession> game_;
    MenuHooks* hooks_ = nullptr;
};
}  // namespace

TEST_F(GarageHooks, TheHubsGarageCallsReachTheGarage) {
    MenuGarageManager* garage = MenuGarageManager::Instance();
    ASSERT_TRUE(garage->hasCompleteStands);
    ASSERT_TRUE(garage->hasCompleteGloves);
    EXPECT_EQ(hooks_->lastSelectableMotorIndex(), 0);
    hooks_->checkAndLoadMotor(1);  // a bike not owned
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 1);
    EXPECT_EQ(hooks_->lastSelectableMotorIndex(), 0);
    EXPECT_FALSE(hooks_->canBuyPowerStep()) << "not the player's bike";
    hooks_->checkAndLoadMotor(0);

    // The power tutorial: asks, then presses; with no cash the press buys nothing.
    EXPECT_TRUE(hooks_->canBuyPowerStep());
    hooks_->buyOnePowerStep();
    EXPECT_EQ(MotorManager::GetSelectedMotor()->powerUpgradeCur, 0);
    PlayerStats.totalCash = 500;
    hooks_->buyOnePowerStep();
    EXPECT_EQ(MotorManager::GetSelectedMotor()->powerUpgradeCur, 1);
    EXPECT_EQ(PlayerStats.totalCash, 0);
    MotorManager::GetSelectedMotor()->powerUpgradeCur = MotorManager::GetSelectedMotor()->powerUpgradeMax;
    EXPECT_FALSE(hooks_->canBuyPowerStep()) << "at full power";
}
