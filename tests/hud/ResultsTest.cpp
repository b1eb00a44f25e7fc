// The results presentation over a fake ride: the count-up rows and the bonus lines, the level
// bar, the reward panels one after another with the results buttons waiting, the unlock table
// and the bike carousel, and the skip-mission offer.
#include "HudFixture.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/LockInfo.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/RideSettlement.h"
#include "widgets/MenuItemMover.h"

using testing_support::HudFixture;

namespace {

// These tests hand made-up ride figures straight to hud->SettleAndShowResults, without going
// through the end of a ride. The settlement fixes the target figures and decides on the panels at
// once, so those can be checked before a frame has run; the current figures, sliding lines and
// panels follow as frames pass. RunUntil waits for such a state with a time limit, and the checks
// after it look at the frame where it was reached. SkipOffer builds on the same fixture for failed
// Career rides.
class Results : public HudFixture {
  protected:
    void SetUp() override {
        SaveManager::ResetGameData();
        HudFixture::SetUp();
    }
    void TearDown() override {
        HudFixture::TearDown();
        SaveManager::ResetGameData();
    }
    // A ride of the mode that has just ended, settled with the numbers given.
    void Settle(RideNumbers numbers) {
        GameStateManager.gameMode = numbers.mode;
        GameStateManager.timeOfDay = numbers.timeOfDay;
        LoadRideAndGo();
        GameStateManager.gameState = GameState::Finished;
        // The mission can be read from the HUD only after the load, so it is filled in here and
        // not by the caller. numbers is a copy, so the caller's figures stay as they were.
        if (numbers.mode == GameMode::Career) numbers.mission = hud->currentMission;
        hud->SettleAndShowResults(numbers);
    }
    // An empty handle counts as not enabled, so a false answer does not show that the button
    // exists.
    bool Enabled(const engine::Handle<engine::Button>& b) const { return b && b->isEnabled(); }
    // Runs frames until the condition holds, for at most the seconds given.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Seconds become frames at 60 per second, with any fraction dropped: 0.05 s is 3 frames.
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            if (done()) return true;
            fx.Step();
        }
        // One last test after the final step, so a condition that the last allowed frame made true
        // still counts.
        return done();
    }
};

TEST_F(Results, TheRowsAndTheTotalCountUpThenEveningThenDouble) {
    PlayerStats.hasPermanentDoubleCash = true;
    RideNumbers ride;
    ride.timeOfDay = TimeOfDay::Evening;
    ride.overtakeCount = 100;      // 1000 on the overtakes row
    ride.distanceInMeters = 1000;  // 75 on the distance row
    Settle(ride);
    // The three targets build on each other: 1000 + 75 = 1075, plus 15% gives 1236.25, kept as
    // 1236, and doubling gives 2472. The doubling applies to the figure that already has the
    // evening bonus in it.
    EXPECT_EQ(hud->targetGameOverTotalMoney, 1075);
    EXPECT_EQ(hud->targetGameOverTotalMoneyWithEvening, 1236);
    EXPECT_EQ(hud->targetGameOverTotalMoneyFinal, 2472);
    // 0.35 s falls between the start of the distance row at 0.3 s and that of the overtakes row at
    // 0.4 s, so one has moved and the other is still at zero.
    RunRealSeconds(0.35);  // the count starts after 0.3 s
    EXPECT_TRUE(hud->isHandlingCoinCounting);
    EXPECT_GT(hud->currentGameOverDistanceMoney, 0);
    EXPECT_EQ(hud->currentGameOverOvertakeMoney, 0);  // starts 0.1 s later
    // The wait ends on the frame where the rows are done. The total is then the plain sum and the
    // evening line is already in, but its bonus has not been counted yet.
    ASSERT_TRUE(RunUntil([&] { return !hud->isHandlingCoinCounting; }, 2));
    EXPECT_EQ(hud->currentGameOverTotalMoney, 1075);
    EXPECT_EQ(hud->lblGameOverOvertakeMoney->text, "1,000");
    EXPECT_TRUE(Inside(hud->lblGameOverTotalTimeOfDayMover));
    EXPECT_EQ(hud->lblGameOverTotalTimeOfDay->text, LanguageHelper::GetEveningText() + " +15%");
    EXPECT_FALSE(Inside(hud->lblGameOverTotalDoubleMover));
    // The evening line counts up, then slides out as the double line comes in.
    ASSERT_TRUE(RunUntil([&] { return Inside(hud->lblGameOverTotalDoubleMover); }, 3));
    // The arrival of the double line marks the end of the evening step, so the total has to stand
    // at exactly 1236 here, before it climbs on to 2472.
    EXPECT_EQ(hud->currentGameOverTotalMoney, 1236);
    EXPECT_FALSE(Inside(hud->lblGameOverTotalTimeOfDayMover));
    ASSERT_TRUE(RunUntil([&] { return hud->currentGameOverTotalMoney == 2472; }, 3));
    EXPECT_EQ(hud->lblGameOverTotalMoney->text, "2,472");
    RunRealSeconds(2);
    EXPECT_FALSE(Inside(hud->lblGameOverTotalDoubleMover));
    // The cash holds the final figure alone: 1075 and 1236 are stages of the display and are not
    // paid out separately.
    EXPECT_EQ(PlayerStats.totalCash, 2472);
}

TEST_F(Results, ARideThatEarnedNothingEndsItsCountAtOnceAndARowOfOneTakesOneFrame) {
    Settle(RideNumbers{});
    // Just past the 0.3 s start. With nothing to count, the counting has to be over within the 3
    // frames allowed below.
    RunRealSeconds(0.32);
    EXPECT_TRUE(RunUntil([&] { return !hud->isHandlingCoinCounting; }, 0.05));
    EXPECT_EQ(hud->currentGameOverTotalMoney, 0);
    EXPECT_EQ(hud->lblGameOverTotalMoney->text, "0");

    // The count is started by hand with one row of 1, the smallest amount that still has to move.
    // An elapsed time of 0.5 s is past the start delay, so a single frame has to bring both the
    // row and the total to their targets and end the count.
    hud->targetGameOverMissionMoney = 1;
    hud->targetGameOverTotalMoney = 1;
    hud->elapsedCoinCountingTime = 0.5f;
    hud->isHandlingCoinCounting = true;
    fx.Step();
    EXPECT_EQ(hud->currentGameOverMissionMoney, 1);
    EXPECT_EQ(hud->currentGameOverTotalMoney, 1);
    EXPECT_FALSE(hud->isHandlingCoinCounting);
}

TEST_F(Results, ALevelBarWithNothingToFillEnds) {
    Settle(RideNumbers{});
    // The bar starts some time after the settlement, so the test first waits for it. The one step
    // that follows has to end the animation, and must not take an empty bar for a filled one and
    // open the reward panel.
    ASSERT_TRUE(RunUntil([&] { return hud->isHandlingLeveling; }, 1.5));
    fx.Step();
    EXPECT_FALSE(hud->isHandlingLeveling);  // expAnimateTo 0: at the target already
    EXPECT_FALSE(hud->isPanelLevelRewardActive);
}

TEST_F(Results, ALevelUpOpensItsPanelsInTurnAndTheButtonsWaitForTheLast) {
    PlayerStats.level = 3;
    PlayerStats.experience = 0;
    RideNumbers ride;
    ride.score = 40000;  // 16 000 experience: level 4 (the horn), carry capped
    Settle(ride);
    // Both panels are already decided by the settlement, before any frame has run; what follows is
    // only their order on screen.
    EXPECT_TRUE(hud->isLevelUp);
    EXPECT_TRUE(hud->featureUnlockPanelToBeShown);
    EXPECT_EQ(hud->lblFeature->text, LanguageHelper::GetFeatureHornText());
    RunRealSeconds(0.1);
    // The results buttons are held back from the start, well before the first panel opens, so the
    // player can't leave in the gap before it.
    EXPECT_FALSE(Enabled(hud->btnGameOverHome));
    EXPECT_FALSE(Enabled(hud->btnGameOverRestart));

    ASSERT_TRUE(RunUntil([&] { return hud->isPanelLevelRewardActive; }, 5));
    EXPECT_EQ(hud->lblGameOverLevelUpper->text, "4");
    EXPECT_EQ(hud->lblLevelRewardPriceCash->text, "400");
    // The handlers are called directly here and below because the button in question is not on
    // screen for a Tap. Each has to check that its own panel is up: this early OK must leave the
    // level panel open and the feature panel still to come.
    hud->OnFeatureUnlockOkClicked();  // not up yet: nothing happens
    RunRealSeconds(0.5);
    EXPECT_TRUE(hud->isPanelLevelRewardActive);
    Tap("btnLevelRewardOk");
    EXPECT_FALSE(hud->isPanelLevelRewardActive);
    // The tap has already closed the level panel, so this call comes as a second press would,
    // while the feature panel is still on its way.
    hud->OnPanelRewardOkClicked();  // a second OK on the level panel opens nothing twice
    ASSERT_TRUE(RunUntil([&] { return hud->isPanelFeatureUnlockActive; }, 1));
    // Closing the first panel is not enough to free the results buttons; they stay disabled until
    // the feature panel has been closed too.
    EXPECT_FALSE(Enabled(hud->btnGameOverHome));
    RunRealSeconds(0.5);
    Tap("btnFeatureUnlockOk");
    EXPECT_FALSE(hud->isPanelFeatureUnlockActive);
    EXPECT_TRUE(Enabled(hud->btnGameOverHome));
    EXPECT_TRUE(Enabled(hud->btnGameOverRestart));
    EXPECT_FALSE(hud->isModalBackgroundLevel2Active);
    // The bar drops to empty and fills to the carry against level 4's need.
    ASSERT_TRUE(RunUntil([&] { return !hud->isHandlingAfterLeveling; }, 3));
    EXPECT_FLOAT_EQ(hud->expTemp, static_cast<float>(hud->expAfter));
}

TEST_F(Results, TheUnlockTableByTheNewLevel) {
    struct Case {
        int level;
        // Points into the global LockInfo, or is null when nothing is owned. Assigning a fresh
        // value to LockInfo changes its contents and not its address, so the pointer stays good
        // from row to row.
        bool* owned;  // set before
        bool panel;
        std::string header;
    };
    LoadRideAndGo();
    // Some levels announce a feature as unlocked, level 10 as ready for sale. Owning the item
    // already means no panel: level 2 opens one with nothing owned and none once
    // endlessOneWayLevelOwned is set.
    const Case cases[] = {
        {2, nullptr, true, LanguageHelper::GetFeatureUnlockedText()},
        {2, &LockInfo.endlessOneWayLevelOwned, false, ""},
        {4, nullptr, true, LanguageHelper::GetFeatureUnlockedText()},
        {10, nullptr, true, LanguageHelper::GetFeatureReadyForSaleText()},
        {10, &LockInfo.highwayEveningOwned, false, ""},
        {26, nullptr, true, LanguageHelper::GetFeatureUnlockedText()},
        {5, nullptr, false, ""},  // no bike needs level 5 here
        {60, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The order matters: clearing LockInfo after setting the flag would wipe it out, and
        // without the clearing a row would inherit what the rows before it owned.
        LockInfo = {};
        if (c.owned) *c.owned = true;
        hud->levelAfter = c.level;
        // Emptied so that a header left by the previous row can't pass for this one's. Rows
        // without a panel expect it to stay empty.
        hud->lblFeatureUnlockHeader->text = "";
        hud->AdjustFeatureUnlockPanel();
        EXPECT_EQ(hud->featureUnlockPanelToBeShown, c.panel);
        EXPECT_EQ(hud->lblFeatureUnlockHeader->text, c.header);
        // The view button stays off in each of these rows; it comes on for bikes, as the next test
        // shows.
        EXPECT_FALSE(hud->btnFeatureUnlockViewToBeShown);
    }
}

TEST_F(Results, TwoBikesOfTheNewLevelTurnOnTheCarouselAndViewOpensTheGarageOnTheOneShown) {
    LoadRideAndGo();
    // Bikes 7 and 9 need level 7 and are for sale; 8 needs it too but is owned; 1 needs level 1.
    MotorManager* roster = MotorManager::Instance();
    // The roster is replaced by four known bikes, so the result does not depend on the game's own
    // list. The components live on children of holder, and the roster is given pointers to them.
    roster->motorProperties.clear();
    engine::GameObject* holder = engine::CreateObject("testRoster");
    for (int id : {1, 7, 8, 9}) {
        auto* bike = holder->AddChild("bike " + std::to_string(id))->AddComponent<MotorProperties>();
        bike->uniqueId = id;
        bike->nickName = "Bike " + std::to_string(id);
        bike->requiredLevel = id == 1 ? 1 : 7;
        bike->isOwned = id == 1 || id == 8;
        roster->motorProperties.emplace_back(bike);
    }
    // Bikes 7 and 9 count. Bike 8 has the right level but is owned, and bike 1 fails on both
    // grounds.
    EXPECT_EQ(InGameHUDManager::GetMotorsWithLevelRequirement(7).size(), 2u);
    hud->levelAfter = 7;
    hud->AdjustFeatureUnlockPanel();
    ASSERT_TRUE(hud->featureUnlockPanelToBeShown);
    EXPECT_TRUE(hud->btnFeatureUnlockViewToBeShown);
    EXPECT_EQ(hud->lblFeatureUnlockHeader->text, LanguageHelper::GetBikeReadyForSaleText());
    EXPECT_EQ(MenuGlobals.bikeIdToBeShown, 7);

    // The panel has not been opened through the level panel here, so it is marked as up by hand;
    // otherwise the OK handler would do nothing.
    hud->isPanelFeatureUnlockActive = true;
    hud->OnFeatureUnlockOkClicked();
    // Time for the turn to the next bike to finish. The buttons have to be ready again by then, or
    // the view click below would not be accepted.
    RunRealSeconds(0.6);
    EXPECT_TRUE(hud->isPanelFeatureUnlockActive);  // the first OK only turns to the next bike
    EXPECT_EQ(MenuGlobals.bikeIdToBeShown, 9);
    EXPECT_TRUE(MenuGlobals.IsButtonsReady());
    hud->OnFeatureUnlockViewClicked();
    EXPECT_TRUE(MenuGlobals.willOpenGarageMenu);
    // The garage has to open on the bike in view, 9, and not on the first of the carousel, 7. The
    // menu learns of both the request and the bike through MenuGlobals.
    EXPECT_EQ(MenuGlobals.bikeIdToBeShown, 9);
}

// Settles a failed Career ride with chosen play counts and gold, then waits a second so that the
// offer has been decided when the test looks.
class SkipOffer : public Results {
  protected:
    void FailedCareerRide(int lifetimeRides, int ridesThisRun, int gold) {
        PlayerStats.lifetimePlayCount = lifetimeRides - 1;  // the settlement counts this one
        PlayerStats.totalGold = gold;
        RideNumbers ride;
        ride.mode = GameMode::Career;
        ride.score = 10;
        Settle(ride);
        // Set after the settlement, next to the 10 already in the settled figures; a skip has to
        // record a whole 10 as the mission's best score.
        rules->score = 10.5f;
        // Set after Settle, so loading and settling the ride can't change the count that the offer
        // depends on.
        Globals.gamesPlayed = ridesThisRun;
        RunRealSeconds(1);
    }
};

TEST_F(SkipOffer, IsMadeOnlyFromTheFifteenthRideAndNotOnEveryRideOfARun) {
    struct Case {
        int lifetime, thisRun;
        bool offer;
    };
    // The first row fails on the lifetime count alone: 14 rides get no offer on a run's first
    // ride, where 15 do. The others vary the ride of the run: 1, 7 and 8 bring the offer; 2, 9 and
    // 13 do not.
    for (const Case& c : {Case{14, 1, false}, Case{15, 1, true}, Case{15, 2, false}, Case{20, 9, false},
                          Case{20, 7, true}, Case{20, 13, false}, Case{20, 8, true}}) {
        // Packs both counts into one number for the failure message: 20 lifetime rides and the
        // 13th of the run read as 2013.
        SCOPED_TRACE(c.lifetime * 100 + c.thisRun);
        // With no gold at all, the rows that expect an offer also show that it is made whether or
        // not the player can pay.
        FailedCareerRide(c.lifetime, c.thisRun, 0);
        EXPECT_EQ(hud->skipMissionPromotionActivated, c.offer);
        // Settling a ride changes the player's figures, so they are put back before the next row.
        SaveManager::ResetGameData();
        PlayerStats = {};
    }
}

TEST_F(SkipOffer, ASkipIsPaidOnceAndTheCareerButtonsFollowTheMission) {
    // A lifetime count of 20 and the first ride of the run bring up the offer; 100 gold has to
    // cover the price checked below.
    FailedCareerRide(20, 1, 100);
    ASSERT_TRUE(hud->skipMissionPromotionActivated);
    const int price = hud->skipMissionPrice;
    EXPECT_EQ(price, 2 * hud->currentMission->goldReward);
    EXPECT_TRUE(hud->btnGameOverMissionRestartGreen->gameObject().activeSelf());
    EXPECT_FALSE(Enabled(hud->btnGameOverMissionNext));
    // Clicked twice with no frame between. The mission may be paid for once only: at a price of
    // 10, 90 gold has to be left and not 80.
    hud->OnSkipMissionClicked();
    hud->OnSkipMissionClicked();
    EXPECT_EQ(PlayerStats.totalGold, 100 - price);
    EXPECT_TRUE(hud->currentMission->IsCompleted());
    EXPECT_EQ(hud->currentMission->highestScore, 10);
    // With the mission completed, the green restart gives way to the plain one and the next
    // mission opens up.
    EXPECT_FALSE(hud->btnGameOverMissionRestartGreen->gameObject().activeSelf());
    EXPECT_TRUE(Enabled(hud->btnGameOverMissionNext));
    EXPECT_TRUE(hud->btnGameOverMissionRestart->gameObject().activeSelf());
}

TEST_F(SkipOffer, WithoutEnoughGoldTheSkipOnlyClosesTheOffer) {
    FailedCareerRide(20, 1, 0);
    ASSERT_TRUE(hud->skipMissionPromotionActivated);
    // Gives the offer time to come in before it is tapped.
    RunRealSeconds(0.5);
    Tap("btnPromotionOk");
    // The offer closes on the same OK as a paid skip, but the mission stays open and the gold
    // stays at zero, not below.
    EXPECT_FALSE(hud->skipMissionPromotionActivated);
    EXPECT_FALSE(hud->currentMission->IsCompleted());
    EXPECT_EQ(PlayerStats.totalGold, 0);
}

}  // namespace

namespace {

// Evening and night each explain their bonus: the line with its share comes in as the total
// climbs from the rows' sum to the bonus total, and stays while it counts.
TEST_F(Results, EveningAndNightBonusesEachShowTheirLine) {
    struct Case {
        TimeOfDay time;
        std::string text;
    };
    for (const Case& c : {Case{TimeOfDay::Evening, LanguageHelper::GetEveningText() + " +15%"},
                          Case{TimeOfDay::Night, LanguageHelper::GetNightText() + " +30%"}}) {
        SCOPED_TRACE(c.text);
        RideNumbers ride;
        ride.mode = GameMode::Endless;
        ride.timeOfDay = c.time;
        // A small sum still has to show its bonus: 35 plus 15% is 40.25, so the evening total has
        // just five to climb.
        ride.distanceInMeters = 470;  // 35 on the distance row
        Settle(ride);
        const int sum = hud->targetGameOverTotalMoney;
        // The flag by itself says only that no count is running, which can also be so before the
        // rows start. Together with the total standing at the sum it marks the pause between the
        // rows and the bonus.
        ASSERT_TRUE(RunUntil(
            [&] { return !hud->isHandlingCoinCounting && hud->currentGameOverTotalMoney == sum; }, 3));
        // Stops on the first frame where the total has passed the sum, so the line is checked as
        // the bonus starts to count and not after it.
        ASSERT_TRUE(RunUntil([&] { return hud->currentGameOverTotalMoney > sum; }, 1));
        EXPECT_TRUE(Inside(hud->lblGameOverTotalTimeOfDayMover));
        EXPECT_EQ(hud->lblGameOverTotalTimeOfDay->text, c.text);
        ASSERT_TRUE(RunUntil(
            [&] { return hud->currentGameOverTotalMoney == hud->targetGameOverTotalMoneyFinal; }, 2));
        // No double line follows here to push it out, so the line is still in when the total
        // reaches its last figure.
        EXPECT_TRUE(Inside(hud->lblGameOverTotalTimeOfDayMover));
        EXPECT_GT(hud->targetGameOverTotalMoneyFinal, sum);
    }
}

// The coin sound belongs to the count-up: it plays while figures count and is silent once the
// last line has reached its figure, however many bonus lines follow, and when the player leaves.
TEST_F(Results, TheCoinSoundStopsWhenTheCountingEnds) {
    struct Case {
        const char* name;
        TimeOfDay time;
        bool doubleCash;
    };
    for (const Case& c :
         {Case{"noon", TimeOfDay::Noon, false}, Case{"evening", TimeOfDay::Evening, false},
          Case{"night", TimeOfDay::Night, false}, Case{"night and double", TimeOfDay::Night, true}}) {
        SCOPED_TRACE(c.name);
        // Set on each pass, false included, so no row depends on what another left behind.
        PlayerStats.hasPermanentDoubleCash = c.doubleCash;
        RideNumbers ride;
        ride.mode = GameMode::Endless;
        ride.timeOfDay = c.time;
        ride.overtakeCount = 100;
        ride.distanceInMeters = 1000;
        Settle(ride);
        // The rows begin at 0.3 s and 0.4 s, so at 0.6 s the count is under way and the sound has
        // to be on.
        RunRealSeconds(0.6);
        EXPECT_TRUE(sound->coinLoopSource->IsPlaying());
        // The limit of 8 s has to cover the longest row, where the rows' sum, the night bonus and
        // the doubling count one after another.
        ASSERT_TRUE(RunUntil(
            [&] { return hud->currentGameOverTotalMoney == hud->targetGameOverTotalMoneyFinal; }, 8));
        // One more frame, for the sound to stop after the total has reached its target.
        fx.Step();
        EXPECT_FALSE(sound->coinLoopSource->IsPlaying());
        // Looks again well after the end, in case something later in the presentation starts the
        // loop anew.
        RunRealSeconds(3);
        EXPECT_FALSE(sound->coinLoopSource->IsPlaying());
    }
}

TEST_F(Results, LeavingWhileTheCoinsCountSilencesThem) {
    RideNumbers ride;
    ride.mode = GameMode::Endless;
    ride.overtakeCount = 100;
    Settle(ride);
    RunRealSeconds(0.6);
    // Both are asserted first, since silence after leaving would prove nothing if the coins had
    // not been counting and sounding.
    ASSERT_TRUE(hud->isHandlingCoinCounting);
    ASSERT_TRUE(sound->coinLoopSource->IsPlaying());
    // Frees the menu buttons, so the restart click is taken even in the middle of the count.
    MenuGlobals.UnblockButtons();
    hud->OnRestartButtonClicked();
    fx.Step();
    EXPECT_FALSE(sound->coinLoopSource->IsPlaying());
}

}  // namespace
