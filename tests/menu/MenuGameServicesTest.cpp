// The menu's game-services panel against the desktop's sign-in (which fails unless told to
// succeed), the menu-ad turn when the menu opens, and the more-games page.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "menu/MenuSessionFixture.h"
#include "support/LogCapture.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuMessageManager.h"

namespace {
// Works the panel through the hub's click handlers and then looks at three places: the buttons and
// message box on screen, the flags in memory and in the saved profile, and the log lines of the
// desktop host.
class MenuGameServices : public MenuSession {
  protected:
    void OpenPanelAndSignIn() {
        // A click closes the button gate and a press on a closed gate is lost, so the gate is made
        // ready before each of the two clicks.
        Ready();
        hub_->OnMainSocialButtonClicked();
        Ready();
        hub_->OnGooglePlaySignInClicked();
    }
    bool SignInShown() const { return hub_->btnGooglePlaySignIn->activeSelf(); }
    bool SignOutShown() const { return hub_->btnGooglePlaySignOut->activeSelf(); }
    // The saved flag, read back from the profile store.
    static bool SavedTryToConnect() {
        const bool now = PlayerStats.tryToConnectGPGSAtStart;
        // The value in memory is turned round first, so that a load which changes nothing cannot
        // pass for a saved value. With true in memory and true saved, it goes to false and comes
        // back as true. Afterwards the flag in memory holds whatever was loaded.
        PlayerStats.tryToConnectGPGSAtStart = !now;
        SaveManager::LoadPlayerActions();
        return PlayerStats.tryToConnectGPGSAtStart;
    }
    MenuMessageManager& Box() { return *MenuMessageManager::Instance(); }
    void WaitForBoxToSettle() {
        // The frame limit keeps a box that never comes to rest from hanging the test.
        for (int i = 0; i < 120 && Box().panelMessageBoxMover->state == MenuItemMoveState::Moving; ++i)
            Step(1);
    }
};
}  // namespace

TEST_F(MenuGameServices, ASignInOnTheDesktopFailsOnALaterFrameAndItsBoxOpensTheServicesPage) {
    StartGame();
    EXPECT_TRUE(SignInShown());
    EXPECT_FALSE(SignOutShown());
    LogCapture log;
    OpenPanelAndSignIn();
    // Asked, not yet answered: the flags are set and saved.
    EXPECT_TRUE(MenuGlobals.showGooglePlayServicesPopup);
    EXPECT_TRUE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_TRUE(SavedTryToConnect());
    EXPECT_FALSE(Box().IsActive());

    // The answer comes with the next frame, which is why the checks above still see the request
    // pending and no box.
    Step(1);
    EXPECT_EQ(CountLines(log.Lines(), "GPGS Failed... Reason: not available on this desktop"), 1);
    EXPECT_FALSE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_FALSE(SavedTryToConnect());
    EXPECT_FALSE(MenuGlobals.showGooglePlayServicesPopup);
    EXPECT_TRUE(SignInShown());
    EXPECT_FALSE(SignOutShown());
    ASSERT_TRUE(Box().IsActive());
    EXPECT_EQ(Box().messageBoxType, MessageBoxType::GPGS);
    EXPECT_EQ(Box().lblMessage->text, LanguageHelper::GetMessage_GGS_ErrorText());
    EXPECT_EQ(Box().lblMessageOK->text, LanguageHelper::GetInspectText());
    EXPECT_TRUE(Box().btnMessageClose->activeSelf());

    WaitForBoxToSettle();
    const std::string opened = "url: would open " + Globals.gameServicesStoreLink;
    Box().OnOKButtonClicked();
    Box().OnOKButtonClicked();  // a second press of the same box
    Step(30);
    // The log keeps collecting over the whole test, so one line after two presses means that the
    // second press opened nothing.
    EXPECT_EQ(CountLines(log.Lines(), opened), 1);
    EXPECT_FALSE(Box().IsActive());

    // Closing the box instead opens nothing.
    Ready();
    hub_->OnGooglePlaySignInClicked();
    Step(1);
    WaitForBoxToSettle();
    Box().OnCloseButtonClicked();
    Step(30);
    // Still the single line from the first box: the second failure and its closing have added
    // none.
    EXPECT_EQ(CountLines(log.Lines(), opened), 1);
}

TEST_F(MenuGameServices, ASucceedingSignInSwapsTheButtonsAndSignOutSwapsThemBack) {
    GameSessionOptions options;
    // Makes the desktop host answer the sign-in with success; this has to be chosen before the
    // session starts.
    options.host.services = DesktopHostSettings::Services::Ok;
    StartGame(options);
    // Starts from false, so that the true found later must come from the sign-in.
    PlayerStats.tryToConnectGPGSAtStart = false;
    LogCapture log;
    OpenPanelAndSignIn();
    Step(1);
    EXPECT_EQ(CountLines(log.Lines(), "GPGS Success..."), 1);
    EXPECT_TRUE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_TRUE(SavedTryToConnect());
    EXPECT_FALSE(MenuGlobals.showGooglePlayServicesPopup);
    EXPECT_FALSE(SignInShown());
    EXPECT_TRUE(SignOutShown());
    EXPECT_FALSE(Box().IsActive());

    Ready();
    hub_->OnGooglePlaySignOutClicked();
    // No frame is stepped in between: signing out swaps the buttons and saves the flag within the
    // click itself.
    EXPECT_TRUE(SignInShown());
    EXPECT_FALSE(SignOutShown());
    EXPECT_FALSE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_FALSE(SavedTryToConnect());
    EXPECT_EQ(CountLines(log.Lines(), "host: game services sign-out"), 1);
    // With the gate closed neither button does anything.
    hub_->OnGooglePlaySignInClicked();
    // An accepted sign-in would have been answered after one frame, so two frames are enough to
    // show that the press was dropped.
    Step(2);
    EXPECT_FALSE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_TRUE(SignInShown());
}

TEST_F(MenuGameServices, AFailureThePlayerDidNotAskAboutShowsABoxOnlyWhenTheyCancelled) {
    StartGame();
    struct Case {
        const char* reason;
        bool askedByThePlayer;
        bool box;
        MessageBoxType type;
    };
    // The word cancel is found inside a longer reason and in any case, as in "  CANCEL  ". When
    // the player asked, any reason listed here gives the GPGS box; otherwise a reason without that
    // word, the empty one included, shows nothing. The type in the rows without a box is not
    // checked.
    const Case cases[] = {
        {"not available on this desktop", true, true, MessageBoxType::GPGS},
        {"User cancelled the sign-in", true, true, MessageBoxType::GPGS},
        {"User cancelled the sign-in", false, true, MessageBoxType::Info},
        {"  CANCEL  ", false, true, MessageBoxType::Info},
        {"network error", false, false, MessageBoxType::Info},
        {"", false, false, MessageBoxType::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Set by hand in place of a click on sign-in. The failure handler clears it, with or
        // without a box, so each case has to set it anew.
        MenuGlobals.showGooglePlayServicesPopup = c.askedByThePlayer;
        hub_->OnGPGSAuthFail(c.reason);
        EXPECT_EQ(Box().IsActive(), c.box);
        if (Box().IsActive()) {
            EXPECT_EQ(Box().messageBoxType, c.type);
            const bool info = c.type == MessageBoxType::Info;
            EXPECT_EQ(Box().lblMessage->text, info ? LanguageHelper::GetMessage_GGS_Error_ShortText()
                                                   : LanguageHelper::GetMessage_GGS_ErrorText());
            // The short notice hides its close button, while the GPGS box offers both OK and
            // close.
            EXPECT_EQ(Box().btnMessageClose->activeSelf(), !info);
            WaitForBoxToSettle();
            Box().OnCloseButtonClicked();
            // Gives the closed box time to go away, since the next case reads IsActive as its own
            // result.
            Step(40);
        }
        EXPECT_FALSE(MenuGlobals.showGooglePlayServicesPopup);
    }
}

TEST_F(MenuGameServices, MoreGamesOpensItsPageOncePerClick) {
    StartGame();
    LogCapture log;
    const std::string opened = "url: would open https://lanesplit.example/more-games";
    Ready();
    hub_->OnMainMoreGamesButtonClicked();
    EXPECT_EQ(CountLines(log.Lines(), opened), 1);
    // The click closed the gate: a second press at once is lost.
    hub_->OnMainMoreGamesButtonClicked();
    EXPECT_EQ(CountLines(log.Lines(), opened), 1);
    Ready();
    hub_->OnMainMoreGamesButtonClicked();
    EXPECT_EQ(CountLines(log.Lines(), opened), 2);
}

// The menu ad's turn comes 2 s after the menu opens; the pacing then finds it due (one ride this
// run, the timer past 240 s) and restarts the menu-ad timer.
TEST_F(MenuGameServices, TheMenuAdTurnComesTwoSecondsAfterTheMenuOpens) {
    StartGame();
    Globals.gamesPlayed = 1;
    PlayerStats.gamesPlayedAfterLastAd = 1;
    Utility::LoadScene("menuScene");
    // The scene does not change at once. Without first waiting to leave the old menu, the next
    // loop would end immediately on it and the time would be taken from the wrong visit.
    for (int frame = 0; frame < 600 && game_->sceneName() == "menuScene"; ++frame) Step(1);
    for (int frame = 0; frame < 600 && game_->sceneName() != "menuScene"; ++frame) Step(1);
    ASSERT_EQ(game_->sceneName(), "menuScene");
    // Well past the 240 s the pacing asks for, and also a marker: the timer only grows by itself,
    // so a value below 1000 means that it was restarted.
    Globals.timeElapsedSinceLastMenuAd = 1000;
    const double opened = engine::Time::time;
    // Negative stands for no restart seen yet; it ends the loop below once a time is stored.
    double resetAt = -1;
    for (int frame = 0; frame < 600 && resetAt < 0; ++frame) {
        Step(1);
        if (Globals.timeElapsedSinceLastMenuAd < 1000) resetAt = engine::Time::time - opened;
    }
    EXPECT_NEAR(resetAt, 2.0, 0.05);
    // Not due again in this visit, however long it lasts.
    StepSeconds(10);
    // After 10 s without a restart the timer stands above 9; a restart later than the first second
    // of this wait would leave it lower.
    EXPECT_GT(Globals.timeElapsedSinceLastMenuAd, 9.0f);
}
