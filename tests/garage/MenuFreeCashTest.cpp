// The free rewards in a running menu: daily-bonus takes by streak day, the take that finds the
// step not ready, the first menu visit of a run, the follow rewards under a double tap and with
// no network, rate-me, the back key, and the timings of each timed part.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/CalendarTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/DailyBonusRules.h"
#include "garage/MenuFreeCashManager.h"
#include "menu/MenuSessionFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/PanelRotator.h"

using engine::DateTime;

namespace {
// m_ is null until StartGame runs, so a test must start the game before it touches the manager.
// The last test builds game_ itself and leaves m_ alone.
class MenuFreeCash : public MenuSession {
  protected:
    // The manager is fetched again on each start because a test may run several sessions one after
    // another, and a pointer from an earlier session must not be used in the next.
    void StartGame(const GameSessionOptions& options = {}) {
        MenuSession::StartGame(options);
        m_ = MenuFreeCashManager::Instance();
    }
    // Off the start screen, onto the home view, with the gate open.
    void ToHome() {
        Ready();
        hub_->OnTouchToStartButtonClicked();
        Step(40);
        MenuGlobals.UnblockButtons();
    }
    // Game seconds until cond holds, stepping a frame at a time; -1 if it never does.
    double SecondsUntil(const std::function<bool()>& cond, double limit = 10) {
        // A frame is stepped before cond is checked, so a condition that already holds gives one
        // frame's time and not 0. The result is therefore only exact to a frame, which the
        // callers' tolerances allow for. The -1 of a timeout falls outside those tolerances, so a
        // part that never comes fails the check.
        const double start = engine::Time::time;
        while (engine::Time::time - start < limit) {
            Step(1);
            if (cond()) return engine::Time::time - start;
        }
        return -1;
    }
    static DateTime Now() { return DateTime::Now(); }
    // A run before this one, which reaches the menu, sets the profile and leaves it saved.
    static void EarlierRun(const GameSessionOptions& options, const std::function<void()>& setProfile) {
        GameSession earlier(options);
        earlier.engine().Frame();
        // The frame limit ends the wait even if the menu never comes.
        for (int i = 0; i < 600 && earlier.sceneName() != "menuScene"; ++i) earlier.StepFrame();
        setProfile();
        SaveManager::SavePlayerStats();
        SaveManager::SavePlayerActions();
    }
    MenuFreeCashManager* m_ = nullptr;
};

// Links are checked through the log: the test host writes this line in place of opening a browser,
// and counting it tells how often the link was opened.
const std::string kFacebookOpened = "url: would open https://lanesplit.example/facebook";
}  // namespace

TEST_F(MenuFreeCash, ATakePaysItsStreakDayIntoTheBalancesAndTheLifetimeTotals) {
    StartGame();
    struct Case {
        int takenDays;
        int cash, gold;
        int startCash = 0;
        int endCash;  // the balance after the take
    };
    // takenDays is the count before the take, so 3 means the fourth day is being taken, for 2000
    // cash and 2 gold. The rows for 4 and 7 pay the same, as a longer streak earns no more than
    // the fifth day. In the last row 3000 on top of INT_MAX - 10 would overflow, so the balance
    // stops at INT_MAX while the lifetime total, which starts at 0, still counts the full 3000.
    const Case cases[] = {
        {0, 0, 1, 0, 0},
        {1, 1000, 1, 0, 1000},
        {2, 2000, 1, 0, 2000},
        {3, 2000, 2, 0, 2000},
        {4, 3000, 2, 0, 3000},
        {7, 3000, 2, 0, 3000},
        {4, 3000, 2, INT_MAX - 10, INT_MAX},  // a balance at the top stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takenDays);
        Ready();
        PlayerStats.totalCash = c.startCash;
        PlayerStats.totalGold = PlayerStats.lifetimeCash = PlayerStats.lifetimeGold = 0;
        PlayerStats.lastTakenDailyBonusDay = c.takenDays;
        // Ten hours late: the next step is counted from N, so it comes 14 hours from now.
        const DateTime next = Now().AddHours(-10);
        PlayerStats.nextDailyBonusTime = next;
        m_->OnDailyBonusTakeClicked();
        EXPECT_EQ(PlayerStats.totalCash, c.endCash);
        EXPECT_EQ(PlayerStats.totalGold, c.gold);
        EXPECT_EQ(PlayerStats.lifetimeCash, c.cash);
        EXPECT_EQ(PlayerStats.lifetimeGold, c.gold);
        EXPECT_EQ(PlayerStats.lastTakenDailyBonusDay, c.takenDays + 1);
        // The new N is the old N plus a day, not the moment of the take plus a day, so taking late
        // does not push the streak's hour back.
        EXPECT_EQ(PlayerStats.nextDailyBonusTime, SameTimeDaysLater(next, 1));
        // Now() is read a second time here, after the take, hence the 2 seconds of slack.
        EXPECT_NEAR(static_cast<double>(WholeSecondsBetween(Now(), PlayerStats.nextDailyBonusTime)),
                    14 * 3600.0, 2);
        // Saved at once.
        PlayerStats.lastTakenDailyBonusDay = -1;
        PlayerStats.totalGold = -1;
        SaveManager::LoadPlayerActions();
        SaveManager::LoadPlayerStats();
        EXPECT_EQ(PlayerStats.lastTakenDailyBonusDay, c.takenDays + 1);
        EXPECT_EQ(PlayerStats.totalGold, c.gold);
    }
}

// Only the ready day's Take shows, but a press may come after the step stopped being ready.
TEST_F(MenuFreeCash, ATakeThatFindsTheStepNotReadyPaysNothing) {
    StartGame();
    struct Case {
        const char* what;
        // A positive value puts N in the future, a negative one in the past.
        double hoursFromNowToN;
        int takenDaysAfter;
        bool nextIsTomorrowAtThree;
    };
    // At 2 hours before N the press changes nothing. At 30 hours after N more than a whole day has
    // gone by, so the count drops from 3 to 0 and N moves to the next day at three. Ten hours
    // late, as in the test above, still pays.
    const Case cases[] = {
        {"not yet ready", 2, 3, false},
        {"the streak broke: it restarts and the new first day waits", -30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ready();
        PlayerStats.totalCash = PlayerStats.totalGold = 0;
        PlayerStats.lastTakenDailyBonusDay = 3;
        const DateTime next = Now().AddHours(c.hoursFromNowToN);
        PlayerStats.nextDailyBonusTime = next;
        m_->OnDailyBonusTakeClicked();
        EXPECT_EQ(PlayerStats.totalCash, 0);
        EXPECT_EQ(PlayerStats.totalGold, 0);
        EXPECT_EQ(PlayerStats.lastTakenDailyBonusDay, c.takenDaysAfter);
        EXPECT_EQ(PlayerStats.nextDailyBonusTime, c.nextIsTomorrowAtThree ? NextDayAtThree(Now()) : next);
    }
}

TEST_F(MenuFreeCash, ARunsFirstMenuVisitStartsBreaksOrOffersTheStreak) {
    struct Case {
        const char* what;
        int lifetimePlayCount;
        int takenDays;
        double nextHoursFromStart;  // N against the run's start, 2027-01-05 12:00
        bool opens;
        int takenDaysAfter;
        bool nextIsTomorrowAtThree;
    };
    // The first row has a step 5 hours into its ready time, just like the third, yet it restarts
    // the streak: with no ride counted the play count decides before N is looked at. The second
    // row is ready for more than a day, which breaks the streak.
    const Case cases[] = {
        {"no ride counted yet", 0, 3, -5, false, 0, true},
        {"a day missed", 4, 3, -30, false, 0, true},
        {"a step ready", 4, 3, -5, true, 3, false},
        {"waiting", 4, 3, 5, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's save from being loaded by the next.
        TempDir dir;
        GameSessionOptions options;
        options.dataDir = dir.Path().string();
        // A fixed noon makes the hours easy to place: -5 is 07:00 the same day, and -30 is 06:00
        // the day before.
        options.startTime = engine::CalendarTime{2027, 1, 5, 12, 0, 0};
        const DateTime start = engine::ToDateTime(*options.startTime, engine::DateTimeKind::Local);
        EarlierRun(options, [&] {
            PlayerStats.lifetimePlayCount = c.lifetimePlayCount;
            PlayerStats.lastTakenDailyBonusDay = c.takenDays;
            PlayerStats.nextDailyBonusTime = start.AddHours(c.nextHoursFromStart);
        });
        const DateTime next = start.AddHours(c.nextHoursFromStart);
        StartGame(options);
        // The panel opens by itself only half a second after the menu starts, so the checks have
        // to wait for it.
        Step(60);
        EXPECT_EQ(MenuGlobals.isDailyBonusActive, c.opens);
        EXPECT_EQ(PlayerStats.lastTakenDailyBonusDay, c.takenDaysAfter);
        EXPECT_EQ(PlayerStats.nextDailyBonusTime, c.nextIsTomorrowAtThree ? NextDayAtThree(Now()) : next);
        if (c.opens) {
            // The buttons are indexed from 0 by days already taken, so with 3 taken the fourth
            // day's button is the one that shows.
            EXPECT_TRUE(m_->btnDayTake[3]->activeSelf());
        }
        // The session has to end before dir goes out of scope at the end of this pass, since its
        // save folder is in there.
        game_.reset();
    }
}

TEST_F(MenuFreeCash, AFollowRewardTappedTwicePaysOnceAndOpensItsLinkOnce) {
    StartGame();
    ToHome();
    m_->OnFreeCashButtonClicked();
    Ready();
    LogCapture log;
    // No frame passes between the three presses. The last one calls the handler directly, so the
    // single payment cannot rest on the button alone refusing a second click.
    m_->btnFacebook->Click();
    m_->btnFacebook->Click();
    m_->OnFacebookClicked();
    // Paid and saved before the link opens.
    EXPECT_EQ(PlayerStats.totalGold, 2);
    EXPECT_EQ(PlayerStats.lifetimeGold, 2);
    EXPECT_EQ(CountLines(log.Lines(), kFacebookOpened), 0);
    // Memory is cleared before loading, so the 2 gold and the flag below can only come from the
    // save made at the click.
    PlayerStats.totalGold = 0;
    PlayerStats.everLikedFacebook = false;
    SaveManager::LoadPlayerStats();
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(PlayerStats.totalGold, 2);
    EXPECT_TRUE(PlayerStats.everLikedFacebook);
    // Two seconds cover both the link, due 0.1 s after the click, and the message box a second
    // later. The handler is then called once more to show that a reward already taken stays taken
    // when the first tap has run its course.
    StepSeconds(2);
    m_->OnFacebookClicked();
    StepSeconds(2);
    EXPECT_EQ(PlayerStats.totalGold, 2);
    EXPECT_EQ(CountLines(log.Lines(), kFacebookOpened), 1);
    EXPECT_TRUE(m_->imgFacebookThick->activeSelf());
    EXPECT_EQ(m_->lblFacebookDescription->text, LanguageHelper::GetAlreadyAwardedText());
    EXPECT_FALSE(m_->btnFacebook->isEnabled());
    // The other two are still open.
    EXPECT_TRUE(m_->btnInstagram->isEnabled());
    EXPECT_FALSE(m_->imgInstagramThick->activeSelf());
}

TEST_F(MenuFreeCash, WithNoNetworkTheFollowButtonsAreDisabledAndTheFreeCashButtonStaysOut) {
    GameSessionOptions options;
    options.host.network = false;
    StartGame(options);
    // One reward is marked as taken before the home view comes up, so the checks can tell a taken
    // reward from one that is merely out of reach.
    PlayerStats.everFollowedInstagram = true;
    ToHome();
    m_->CheckForInternet();
    // Longer than the one second between video checks, so the count and the badge have been worked
    // out at least once.
    StepSeconds(1.2);
    for (const auto& button : {m_->btnFacebook, m_->btnInstagram, m_->btnYoutube, m_->btnVideo})
        EXPECT_FALSE(button->isEnabled()) << button->gameObject().name;
    // Texts and ticks still say what was taken.
    EXPECT_EQ(m_->lblFacebookDescription->text, LanguageHelper::GetFacebookLikeDescText());
    EXPECT_EQ(m_->lblInstagramDescription->text, LanguageHelper::GetAlreadyAwardedText());
    EXPECT_TRUE(m_->imgInstagramThick->activeSelf());
    EXPECT_FALSE(m_->imgFacebookThick->activeSelf());
    // Facebook and Youtube are still untaken, but without a network they do not count as offers,
    // and a count of 0 keeps the button outside.
    EXPECT_EQ(m_->availableItemCount, 0);
    EXPECT_EQ(m_->lblFreeCashRedPoint->text, "0");
    EXPECT_FALSE(m_->panelFreeCashButtonMover->isInside);
    // A tap on a disabled follow button reaches no handler.
    LogCapture log;
    m_->btnFacebook->Click();
    StepSeconds(1.5);
    EXPECT_EQ(PlayerStats.totalGold, 0);
    EXPECT_EQ(CountLines(log.Lines(), kFacebookOpened), 0);
}

TEST_F(MenuFreeCash, RateMeShowsAfterTheThirteenthMissionAndRatingOpensTheStorePageOnce) {
    StartGame();
    ToHome();
    // The button's conditions are looked at every 0.3 s, so half a second holds at least one
    // check.
    StepSeconds(0.5);
    EXPECT_FALSE(m_->btnRateMeMover->isInside) << "mission 13 not cleared";
    // Missions are indexed from 0, so 12 is the thirteenth.
    MissionManager::Instance()->GetMission(0, 12)->missionState = MissionState::Completed;
    StepSeconds(0.5);
    ASSERT_TRUE(m_->btnRateMeMover->isInside);
    EXPECT_TRUE(m_->imgRateMeRedPoint->activeSelf());
    m_->OnRateMeButtonClicked();
    EXPECT_TRUE(MenuGlobals.isRateMeActive);
    EXPECT_FALSE(m_->imgRateMeRedPoint->activeSelf());
    EXPECT_TRUE(PlayerStats.everClickedRateMeButton);
    Ready();
    LogCapture log;
    const std::string opened = "url: would open " + Globals.googlePlayMarketLink;
    m_->OnRateMeRateNowClicked();
    // The second press comes in the same frame, while the panel is still open. It must not open
    // the page again.
    m_->OnRateMeRateNowClicked();
    EXPECT_TRUE(PlayerStats.everRatedMe);
    EXPECT_EQ(CountLines(log.Lines(), opened), 1);
    EXPECT_EQ(PlayerStats.totalGold, 0) << "rating pays nothing";
    // The two waits bracket the closing: still open 0.9 s after the press, closed by 1.1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(MenuGlobals.isRateMeActive);
    StepSeconds(0.2);
    EXPECT_FALSE(MenuGlobals.isRateMeActive);
    EXPECT_FALSE(m_->btnRateMeMover->isInside);
    // The mission is still completed, so the button would come back at one of the checks in this
    // second if the rating did not keep it away.
    StepSeconds(1);
    EXPECT_FALSE(m_->btnRateMeMover->isInside) << "gone for good";
    PlayerStats.everRatedMe = false;
    SaveManager::LoadPlayerActions();
    EXPECT_TRUE(PlayerStats.everRatedMe);
}

TEST_F(MenuFreeCash, TheCareerMapAsksForTheRateMeButtonAtOnce) {
    StartGame();
    ToHome();
    // A mission cleared with a star must count as cleared too, not only the plain Completed state
    // used above.
    MissionManager::Instance()->GetMission(0, 12)->missionState = MissionState::CompletedWithStar;
    MenuGlobals.menuMode = MenuMode::Career;
    m_->elapsedRateMeButtonTimer = -100;  // the timed check does not come
    Step(2);
    EXPECT_FALSE(m_->btnRateMeMover->isInside);
    // The hook runs the check in the call itself, so the button is inside without another frame
    // being stepped.
    hub_->hooks.updateRateMeButton();
    EXPECT_TRUE(m_->btnRateMeMover->isInside);
}

TEST_F(MenuFreeCash, TheBackKeyClosesEachFreeRewardsPanel) {
    StartGame();
    ToHome();
    struct Case {
        const char* what;
        std::function<void()> open;
        bool* flag;
        const engine::Handle<MenuItemTweener>* panel;
    };
    const Case cases[] = {
        {"free cash", [&] { m_->OnFreeCashButtonClicked(); }, &MenuGlobals.isFreeCashPanelActive,
         &m_->panelFreeCashTweener},
        {"daily bonus", [&] { m_->OnDailyBonusButtonClicked(); }, &MenuGlobals.isDailyBonusActive,
         &m_->panelDailyBonusTweener},
        {"rate-me", [&] { m_->OnRateMeButtonClicked(); }, &MenuGlobals.isRateMeActive,
         &m_->panelRateMeTweener},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ready();
        c.open();
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(MenuGlobals.isModalBackgroundLevel1Active);
        // Called again after opening, so that the back key is not turned away by whatever the
        // opening itself blocks.
        Ready();
        hub_->HandleBackKey();
        EXPECT_FALSE(*c.flag);
        EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel1Active);
        EXPECT_FALSE(MenuGlobals.isExitPanelActive) << "the key closed the panel and nothing else";
    }
}

TEST_F(MenuFreeCash, EachTimedPartKeepsItsPace) {
    StartGame();
    ToHome();
    // The follow reward: the link after 0.1 s, the box 1 s after that.
    {
        m_->OnFreeCashButtonClicked();
        Ready();
        LogCapture log;
        const double clicked = engine::Time::time;
        m_->OnFacebookClicked();
        const double link = SecondsUntil([&] { return CountLines(log.Lines(), kFacebookOpened) == 1; });
        EXPECT_NEAR(link, 0.1, 1.5 / 60);
        // This wait starts at the link, not at the click, so the 1.1 s is measured from clicked
        // below. box itself only has to be positive, which rules out a timeout.
        const double box = SecondsUntil([&] { return MenuMessageManager::Instance()->IsActive(); });
        EXPECT_NEAR(engine::Time::time - clicked, 1.1, 1.5 / 60);
        EXPECT_GT(box, 0);
        StepSeconds(1);
        MenuMessageManager::Instance()->OnCloseButtonClicked();
        MenuMessageManager::Instance()->OnOKButtonClicked();
        Ready();
        m_->OnFreeCashPanelCloseClicked();
        StepSeconds(1);
    }
    // The badge's count follows the offers at the video check, once a second.
    PlayerStats.everSubscribedYoutube = true;
    m_->CheckForInternet();
    // Zeroing the timer starts a full period here. Without it the next check could come at any
    // point within the second. The other timers below are reset for the same reason.
    m_->videoCheckTimer = 0;
    EXPECT_NEAR(SecondsUntil([&] { return m_->availableItemCount == 1; }), 1.0, 0.04);
    // The free-cash button shakes every 5 s while it is in.
    ASSERT_TRUE(m_->panelFreeCashButtonMover->isInside);
    m_->buttonRotateTimer = 0;
    EXPECT_NEAR(SecondsUntil([&] { return m_->panelFreeCashButtonShaker->shakeIntensity > 20; }), 5.0, 0.04);
    // The rate-me button follows its conditions every 0.3 s.
    MissionManager::Instance()->GetMission(0, 12)->missionState = MissionState::Completed;
    m_->elapsedRateMeButtonTimer = 0;
    EXPECT_NEAR(SecondsUntil([&] { return m_->btnRateMeMover->isInside; }), 0.3, 0.04);
    // The open daily panel is redrawn every 0.4 s: moving N each frame shows each redraw.
    Ready();
    m_->OnDailyBonusButtonClicked();
    PlayerStats.lastTakenDailyBonusDay = 0;
    std::string shown = m_->lblDayCountDown[1]->text;
    std::vector<double> redraws;
    const double start = engine::Time::time;
    while (engine::Time::time - start < 2.5) {
        // The seconds passed are added as hours, so the time left grows by about a minute with
        // each frame. After 0.4 s it has grown by 24 minutes, so the text differs at every redraw
        // even if it leaves out the seconds.
        PlayerStats.nextDailyBonusTime = Now().AddHours(5 + (engine::Time::time - start));
        Step(1);
        if (m_->lblDayCountDown[1]->text != shown) {
            shown = m_->lblDayCountDown[1]->text;
            redraws.push_back(engine::Time::time);
        }
    }
    // 2.5 s hold about six redraws at 0.41 s each. Five are enough for four gaps, and the bound
    // keeps the loop below from passing with nothing to compare.
    ASSERT_GE(redraws.size(), 5u);
    // A redraw can only fall on a frame, so at 60 frames a second a 0.4 s period gives gaps of 24
    // or 25 frames, 0.400 or 0.417 s. The centre of 0.41 takes in both.
    for (size_t i = 1; i < redraws.size(); ++i) EXPECT_NEAR(redraws[i] - redraws[i - 1], 0.41, 0.025) << i;
}

// A run's first visit with a step ready opens the panel by itself half a second after the menu
// starts, the buttons held shut until then.
TEST_F(MenuFreeCash, TheReadyPanelOpensHalfASecondAfterTheMenuStarts) {
    TempDir dir;
    GameSessionOptions options;
    options.dataDir = dir.Path().string();
    EarlierRun(options, [] {
        // The play count must be above 0, or the visit would restart the streak and not offer the
        // step.
        PlayerStats.lifetimePlayCount = 3;
        PlayerStats.nextDailyBonusTime = DateTime::Now().AddHours(-2);
    });
    game_ = std::make_unique<GameSession>(options);
    game_->engine().Frame();
    // The session is stepped by hand and stops on the first frame that reports the menu, so the
    // half second is measured from there.
    for (int i = 0; i < 600 && game_->sceneName() != "menuScene"; ++i) game_->StepFrame();
    ASSERT_EQ(game_->sceneName(), "menuScene");
    const double opened = SecondsUntil([] { return MenuGlobals.isDailyBonusActive; }, 3);
    EXPECT_NEAR(opened, 0.5, 2.5 / 60);
}
