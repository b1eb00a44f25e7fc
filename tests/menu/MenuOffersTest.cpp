// The menu hub in a running game: video offers, gifts, the Relax density panel and the buys that
// must do nothing.
#include <gtest/gtest.h>

#include <limits>

#include "app/GameSession.h"
#include "core/FreshHolders.h"
#include "core/LockInfo.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "menu/MenuSessionFixture.h"
#include "widgets/MenuItemTweener.h"

namespace {
// The menu scene of a whole game session, as a player reaches it.
class MenuOffers : public MenuSession {};
}  // namespace

TEST_F(MenuOffers, AWatchedVideoGrantsItsOfferOnceAndOnlyWhenAsked) {
    StartGame();
    // A callback with no offer shown grants nothing.
    hub_->OnVideoWatched(VideoOffer::OneWay);
    EXPECT_FALSE(LockInfo.endlessOneWayLevelOwned);
    hub_->OnVideoWatched(VideoOffer::Cash);
    EXPECT_EQ(PlayerStats.totalCash, 0);

    GameStateManager.gameMode = GameMode::Endless;
    Ready();
    PlayerStats.totalKeys = 0;
    hub_->OnDifficultyModeUnlockClicked(DifficultyMode::OneWay);  // no key: the offer
    // The player moves on to Time Trial before the video answers: Endless's offer is granted.
    GameStateManager.gameMode = GameMode::TimeTrial;
    hub_->OnVideoWatched(VideoOffer::OneWay);
    hub_->OnVideoWatched(VideoOffer::OneWay);
    EXPECT_TRUE(LockInfo.endlessOneWayLevelOwned);
    EXPECT_FALSE(LockInfo.timeTrialOneWayLevelOwned);
    EXPECT_EQ(PlayerStats.totalKeys, 0);

    // A time-of-day unlock with one key and too little cash offers the video; its answer takes
    // the key and no cash, even while the input gate is closed.
    GameStateManager.location = Location::Desert;
    Ready();
    PlayerStats.totalKeys = 1;
    PlayerStats.totalCash = 100;
    hub_->OnTimeOfDayUnlockClicked(TimeOfDay::Evening);
    MenuGlobals.BlockButtons();
    hub_->OnVideoWatched(VideoOffer::Evening);
    EXPECT_TRUE(LockInfo.desertEveningOwned);
    EXPECT_EQ(PlayerStats.totalKeys, 0);
    EXPECT_EQ(PlayerStats.totalCash, 100);
    EXPECT_EQ(GameStateManager.timeOfDay, TimeOfDay::Evening);
    // Saved at once: the profile store holds the unlock.
    LockInfo.desertEveningOwned = false;
    SaveManager::LoadLockInfo();
    EXPECT_TRUE(LockInfo.desertEveningOwned);
}

TEST_F(MenuOffers, CashVideoFromTheHostIsPaidOnceAndSavedAtOnce) {
    StartGame();
    hub_->AddCash();
    for (int frame = 0; frame < 900 && PlayerStats.totalCash == 0; ++frame) Step(1);
    EXPECT_EQ(PlayerStats.totalCash, 2000);
    engine::SendMessage("MenuManager", "GiftCash");  // a second answer to the same request
    Step(3);
    EXPECT_EQ(PlayerStats.totalCash, 2000);
    PlayerStats.totalCash = 0;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats.totalCash, 2000);
}

// A gift to a balance at the top leaves it at the top, saved as it is.
TEST_F(MenuOffers, AGiftToAFullBalanceStopsAtTheLargestNumber) {
    StartGame();
    constexpr int kTop = std::numeric_limits<int>::max();
    PlayerStats.totalCash = kTop - 1;
    PlayerStats.totalGold = kTop - 1;
    hub_->GiftCash();
    hub_->GiftGold();
    EXPECT_EQ(PlayerStats.totalCash, kTop);
    EXPECT_EQ(PlayerStats.totalGold, kTop);
    PlayerStats.totalCash = PlayerStats.totalGold = 0;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats.totalCash, kTop);
    EXPECT_EQ(PlayerStats.totalGold, kTop);
}

TEST_F(MenuOffers, AHostThatNeverPlaysVideosGrantsNothing) {
    GameSessionOptions options;
    options.host.videos = DesktopHostSettings::Videos::Never;
    StartGame(options);
    hub_->AddCash();
    hub_->AddGold();
    Step(900);
    EXPECT_EQ(PlayerStats.totalCash, 0);
    EXPECT_EQ(PlayerStats.totalGold, 0);
}

TEST_F(MenuOffers, BuysAndUnlocksChargeExactlyOrDoNothing) {
    StartGame();
    Ready();
    // Highway at noon has no price: buying it does nothing.
    GameStateManager.location = Location::Highway;
    PlayerStats.totalCash = 5000;
    hub_->OnTimeOfDayBuyClicked(TimeOfDay::Noon);
    EXPECT_EQ(PlayerStats.totalCash, 5000);
    // Exactly the price buys it and leaves nothing.
    GameStateManager.location = Location::Desert;
    hub_->OnTimeOfDayBuyClicked(TimeOfDay::Noon);
    EXPECT_TRUE(LockInfo.desertNoonOwned);
    EXPECT_EQ(PlayerStats.totalCash, 0);
    // Too little cash: nothing, and no offer.
    Ready();
    hub_->OnTimeOfDayBuyClicked(TimeOfDay::Evening);
    EXPECT_FALSE(LockInfo.desertEveningOwned);
    EXPECT_FALSE(hub_->pendingVideos[static_cast<int>(VideoOffer::Evening)].has_value());
    // One key unlocks a road kind and leaves none.
    Ready();
    GameStateManager.gameMode = GameMode::Endless;
    PlayerStats.totalKeys = 1;
    hub_->OnDifficultyModeUnlockClicked(DifficultyMode::TwoWay);
    EXPECT_TRUE(LockInfo.endlessTwoWayLevelOwned);
    EXPECT_EQ(PlayerStats.totalKeys, 0);
    EXPECT_EQ(GameStateManager.difficultyMode, DifficultyMode::TwoWay);
}

TEST_F(MenuOffers, OpeningTheDensityPanelKeepsTheDensity) {
    StartGame();
    Ready();
    GameStateManager.trafficDensityForRelaxMode = 53;
    for (int open = 0; open < 3; ++open) {
        hub_->OpenTrafficDensityPanel();
        Ready();
        hub_->OnTrafficDensityCloseClicked();
        Ready();
    }
    EXPECT_EQ(GameStateManager.trafficDensityForRelaxMode, 53);
    hub_->OpenTrafficDensityPanel();
    hub_->sldTrafficDensity->SetValue(0.999f);  // the player's drag
    EXPECT_EQ(GameStateManager.trafficDensityForRelaxMode, 99);
}

TEST_F(MenuOffers, TheExitPanelsSecondHalfWaitsForAClosedGateAndAnOpenPanel) {
    StartGame();
    MenuGlobals.BlockButtons();
    hub_->HandleBackKey();  // home view, gate closed: the press is lost
    EXPECT_FALSE(MenuGlobals.isExitPanelActive);
    Ready();
    hub_->HandleBackKey();
    EXPECT_TRUE(MenuGlobals.isExitPanelActive);
    // Closed before its second half: the bottom half never comes and the gate stays open.
    MenuGlobals.UnblockButtons();
    hub_->OnExitPanelNoClicked();
    Step(30);
    EXPECT_FALSE(MenuGlobals.isExitPanelActive);
    EXPECT_FALSE(hub_->panelExitBottomTweener->gameObject().activeSelf());
}
