// The cloud panel in the real menu scene, against a saved-games service whose answers the test
// chooses and which, like any service, answers on a later frame: each service event, the
// "please wait" box up before any answer, every result message, Delete deleting, new names, the
// back key, and a snapshot that cannot be applied changing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/GameSession.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/cloud/CloudSnapshot.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "garage/CloudSnapshotList.h"
#include "garage/FakeSavedGames.h"
#include "garage/MenuCloudManager.h"
#include "garage/MenuGarageManager.h"
#include "menu/MenuManager.h"
#include "widgets/MenuMessageManager.h"

namespace {

using testing_support::FakeSavedGames;
using Answer = FakeSavedGames::Answer;

// Drives the cloud panel in a full game session against a fake saved-games service, following each
// request from the press to the message box. A test puts a snapshot into the service and chooses
// it from the list; the panel then reads it, a confirmation opens, and a confirmed action calls
// the service. Answers arrive on later frames, so what is checked before a frame is stepped is the
// waiting state, and what is checked after is the result. The profile, the menu flags and the
// current language are globals shared with the game. Presses go through a helper that opens the
// input gate first.
bool ActiveObject(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
}
// A missing object or label gives a text that names it, so a comparison fails with a readable
// message instead of following a null pointer.
std::string LabelText(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "(no label " + std::string(name) + ")";
}

// Runs the real menu scene for each test. The service is declared before the session, so it is
// constructed first and destroyed last, and the session never outlives the service it calls.
class CloudPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_ = std::make_unique<GameSession>(GameSessionOptions{});
        game_->engine().Frame();
        // The wait is bounded at 1200 frames, so a menu that does not load fails the assertion
        // below instead of hanging the run.
        for (int frame = 0; frame < 1200 && game_->sceneName() != "menuScene"; ++frame) game_->StepFrame();
        ASSERT_EQ(game_->sceneName(), "menuScene");
        Frames(30);
        // Both managers belong to the menu scene, so they are looked up only after it has loaded.
        cloud_ = MenuCloudManager::Instance();
        box_ = MenuMessageManager::Instance();
    }
    // Ends the session here, while the service member is still alive.
    void TearDown() override { game_.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game_->StepFrame();
    }
    // A press once the input gate has opened again.
    template <class F>
    void Press(F&& handler) {
        // Opens the gate by hand instead of waiting. Behind a closed gate the handler would return
        // without doing anything, and the checks that follow would fail for the wrong reason.
        MenuGlobals.UnblockButtons();
        handler();
    }
    // A snapshot of the profile as it is now, kept by the service under the name.
    void KeepSnapshot(const std::string& name) {
        // Captures the profile at the moment of the call, so a test sets the values it wants in
        // the snapshot before calling this and changes them afterwards.
        service_.snapshots[name] = CloudSnapshot::MakeSnapshotText();
    }
    // The row chosen in the list screen: the panel comes in and reads that snapshot.
    void ChooseAndLoad(const std::string& name) {
        service_.ChooseFromList(name);
        // The choice arrives on one frame and the data on the next, so three frames cover both
        // before the slide is waited for.
        Frames(3);
        Frames(30);  // the panel's slide
    }
    std::string BoxMessage() const { return box_->lblMessage.Get()->text; }
    bool BoxOkShown() const { return box_->btnMessageOK.Get()->activeSelf(); }

    FakeSavedGames service_;  // installed before the game, so the scene's list screen presents through it
    std::unique_ptr<GameSession> game_;
    MenuCloudManager* cloud_ = nullptr;
    MenuMessageManager* box_ = nullptr;
};

TEST_F(CloudPanelTest, TheCloudButtonMakesTheLocalSummaryAndOpensTheList) {
    PlayerStats.totalCash = 1234;
    MenuGlobals.BlockButtons();
    cloud_->OnSettingsCloudButtonClicked();  // the gate is closed
    // Nothing may reach the service while the gate is closed. The later check for exactly one
    // "list" call relies on this as well.
    EXPECT_TRUE(service_.calls.empty());

    Press([&] { cloud_->OnSettingsCloudButtonClicked(); });
    // Checked before any frame is stepped: the summary of the local profile is made in the press
    // itself.
    EXPECT_EQ(cloud_->localSummary.totalCash, "1,234");
    EXPECT_EQ(service_.calls, std::vector<std::string>{"list"});
    Frames(1);
    EXPECT_TRUE(ActiveObject("panelSavedGames"));
    EXPECT_TRUE(MenuGlobals.isSavedGamesListActive);
    // Cancel closes the list and tells the service, nothing else.
    Press([] { engine::FindObjectOfType<CloudSnapshotList>()->OnCancelClicked(); });
    Frames(2);
    EXPECT_FALSE(ActiveObject("panelSavedGames"));
    EXPECT_FALSE(MenuGlobals.isCloudActive);
}

TEST_F(CloudPanelTest, AChosenSnapshotOpensThePanelWaitingUntilItIsRead) {
    // The snapshot holds 777 while the profile goes on with 5, so the two summaries cannot be
    // mistaken for each other below.
    PlayerStats.totalCash = 777;
    KeepSnapshot("A1");
    PlayerStats.totalCash = 5;
    service_.ChooseFromList("A1");
    // One frame only, to stop between the choice and the data. The load has been requested by now,
    // but the buttons stay hidden because there is nothing to act on yet.
    Frames(1);  // the choice arrives
    EXPECT_TRUE(MenuGlobals.isCloudActive);
    EXPECT_TRUE(MenuGlobals.isModalBackgroundLevel2Active);
    EXPECT_TRUE(ActiveObject("lblCouldPleaseWait"));
    EXPECT_FALSE(ActiveObject("panelCloudButtonGroup"));
    EXPECT_EQ(service_.calls.back(), "load A1");
    EXPECT_EQ(cloud_->localSummary.totalCash, "5");
    Frames(1);  // the snapshot arrives
    EXPECT_FALSE(cloud_->activeLoadedData.empty());
    EXPECT_EQ(cloud_->loadedSummary.totalCash, "777");
    EXPECT_FALSE(ActiveObject("lblCouldPleaseWait"));
    EXPECT_TRUE(ActiveObject("panelCloudButtonGroup"));
}

// A refused read and one that gets no answer must end the same way. Without a limit of its own the
// panel would wait for ever on a silent service.
TEST_F(CloudPanelTest, AReadThatFailsOrNeverAnswersClosesThePanelWithCloudLoadFail) {
    for (const Answer answer : {Answer::Fail, Answer::Never}) {
        SCOPED_TRACE(static_cast<int>(answer));
        service_.loadAnswer = answer;
        KeepSnapshot("A1");
        service_.ChooseFromList("A1");
        // A failure needs one frame for the choice and one for the answer. A silent service needs
        // 60 * 11 = 660 frames, by which time the panel has given up by itself.
        Frames(answer == Answer::Never ? 60 * 11 : 3);
        EXPECT_FALSE(MenuGlobals.isCloudActive);
        EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel2Active);
        // The message is read from the box only if the box is up, so a failure here stops the test
        // before stale text is compared.
        ASSERT_TRUE(box_->IsActive());
        EXPECT_EQ(BoxMessage(), LanguageHelper::GetCloudLoadFailText());
        EXPECT_TRUE(BoxOkShown());
        // Closes the box and lets it slide away, so the second round starts from the plain menu.
        box_->OnOKButtonClicked();
        Frames(30);
    }
}

TEST_F(CloudPanelTest, SaveShowsPleaseWaitFirstAndThenTheServicesAnswer) {
    struct Case {
        Answer answer;
        int frames;
        std::string message;
    };
    const Case cases[] = {
        {Answer::Succeed, 2, LanguageHelper::GetCloudSaveSuccessText()},
        {Answer::Fail, 2, LanguageHelper::GetCloudSaveFailText()},
        {Answer::Never, 60 * 11, LanguageHelper::GetCloudSaveFailText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each row, since the first row sets it and the failing rows must show that
        // they leave it false.
        PlayerStats.everSavedToCloud = false;
        service_.saveAnswer = Answer::Succeed;
        KeepSnapshot("A1");
        ChooseAndLoad("A1");
        service_.saveAnswer = c.answer;
        // Changed after the snapshot was read, so the save has to take the profile as it is at the
        // confirmation and not the data loaded earlier.
        PlayerStats.totalCash = 4321;
        Press([&] { cloud_->OnCloudSaveClicked(); });
        EXPECT_TRUE(MenuGlobals.isCloudInfoActive);
        EXPECT_EQ(LabelText("lblCloudInfoHeader"), LanguageHelper::GetSaveText());
        // The left side is the source and the right side the target: local to cloud for a save.
        // Loading swaps the two.
        EXPECT_EQ(LabelText("lblCloudInfoCloudLeft"), LanguageHelper::GetLocalText());
        EXPECT_EQ(LabelText("lblCloudInfoCloudRight"), LanguageHelper::GetCloudText());
        Frames(30);
        EXPECT_TRUE(ActiveObject("btnCloudInfoSave"));
        EXPECT_FALSE(ActiveObject("btnCloudInfoLoad"));
        EXPECT_TRUE(ActiveObject("imgArrow"));
        EXPECT_FALSE(ActiveObject("panelMiddleInfo"));

        Press([&] { cloud_->OnCloudInfoSaveClicked(); });
        // The service has the snapshot, and the box waits without buttons that the back key cannot close.
        EXPECT_EQ(service_.calls.back(), "save A1");
        EXPECT_TRUE(box_->IsActive());
        // No frame has been stepped since the press, so the box must be raised by the press itself
        // and not by the answer.
        EXPECT_EQ(BoxMessage(), LanguageHelper::GetMessagePleaseWaitText());
        EXPECT_FALSE(BoxOkShown());
        EXPECT_FALSE(box_->CanBeClosed());
        EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel2Active);
        Frames(c.frames);
        EXPECT_EQ(BoxMessage(), c.message);
        EXPECT_TRUE(BoxOkShown());
        EXPECT_TRUE(box_->CanBeClosed());
        // The profile remembers a cloud save only after the service has confirmed it. A failure or
        // a timeout must leave the flag alone.
        EXPECT_EQ(PlayerStats.everSavedToCloud, c.answer == Answer::Succeed);
        box_->OnOKButtonClicked();
        Frames(30);
    }
    // What was saved is the profile's snapshot, described by the local summary.
    EXPECT_EQ(CloudSnapshot::MakeLoadedSummary(service_.snapshots["A1"]).totalCash, "4,321");
    // The description sent along with the data must match the summary shown to the player, so the
    // list describes what was really saved.
    EXPECT_EQ(service_.lastDescription, CloudSnapshot::Description(cloud_->localSummary));
}

TEST_F(CloudPanelTest, LoadTellsWhatHappened) {
    PlayerStats.totalCash = 900;
    // Taken while the cash is 900, the figure that a successful load must bring back.
    const std::string good = CloudSnapshot::MakeSnapshotText();
    cloud::StringPairs table;
    std::string error;
    ASSERT_TRUE(CloudSnapshot::ConvertToObject(good, table, error));
    // Puts letters into one entry of an otherwise good snapshot. The restore must then refuse the
    // whole snapshot: a partly applied one would show as cash other than 50.
    for (auto& [key, value] : table)
        if (key == "5") value = "abc";
    struct Case {
        std::string data;
        std::string message;
        int cashAfter;
    };
    const Case cases[] = {
        {good, LanguageHelper::GetCloudLoadSuccessText(), 900},
        {CloudSnapshot::ConvertToString(table), LanguageHelper::GetCloudLoadFailText(), 50},
        {"", LanguageHelper::GetCloudNoDataText(), 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        service_.snapshots["A1"] = c.data;
        ChooseAndLoad("A1");
        // Set after the panel has read the snapshot and before the load is confirmed. Cash of 900
        // afterwards means the restore was applied, and 50 means the profile was left as it was.
        PlayerStats.totalCash = 50;
        Press([&] { cloud_->OnCloudLoadClicked(); });
        EXPECT_EQ(LabelText("lblCloudInfoCloudLeft"), LanguageHelper::GetCloudText());
        EXPECT_EQ(LabelText("lblCloudInfoCloudRight"), LanguageHelper::GetLocalText());
        Frames(30);
        Press([&] { cloud_->OnCloudInfoLoadClicked(); });
        Frames(2);
        EXPECT_EQ(BoxMessage(), c.message);
        EXPECT_EQ(PlayerStats.totalCash, c.cashAfter);
        EXPECT_FALSE(MenuGlobals.isCloudInfoActive);
        box_->OnOKButtonClicked();
        Frames(30);
    }
}

TEST_F(CloudPanelTest, ARestoreThatDropsTheSelectedBikePutsTheGarageOnAnOwnedOne) {
    MotorProperties* other = MotorManager::GetMotorBySelectionIndex(3);
    // Owned before the snapshot is built, so the restored profile still has one bike to move to.
    other->isOwned = true;
    cloud::StringPairs table = CloudSnapshot::Build(engine::DateTime::Now());
    const int selected = GameStateManager.selectedMotorIndex;
    // A bike's ownership is stored under "28" followed by its id, so id 4 would be "284". The id
    // comes from the selection index because the two need not be equal.
    const std::string ownedKey = "28" + std::to_string(MotorManager::GetMotorIdBySelectionIndex(selected));
    // Removing the entry, and not changing its value, shows that a bike missing from the snapshot
    // is restored as not owned, even though the current profile owns it.
    std::erase_if(table, [&](const auto& e) { return e.first == ownedKey; });
    service_.snapshots["A1"] = CloudSnapshot::ConvertToString(table);
    ChooseAndLoad("A1");
    Press([&] { cloud_->OnCloudLoadClicked(); });
    Frames(30);
    Press([&] { cloud_->OnCloudInfoLoadClicked(); });
    Frames(2);
    EXPECT_EQ(BoxMessage(), LanguageHelper::GetCloudLoadSuccessText());
    EXPECT_FALSE(MotorManager::GetMotorBySelectionIndex(selected)->isOwned);
    // The selection moves from the lost bike to index 3. The garage's own index to come back to
    // must move too, or browsing could return to a bike the player no longer has.
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 3);
    EXPECT_EQ(engine::FindObjectOfType<MenuGarageManager>()->lastSelectableMotorIndex, 3);
}

TEST_F(CloudPanelTest, DeleteDeletesOrSaysItCouldNot) {
    for (const Answer answer : {Answer::Succeed, Answer::Fail}) {
        SCOPED_TRACE(static_cast<int>(answer));
        service_.deleteAnswer = answer;
        // Stored again in each round, because the first round deletes it.
        KeepSnapshot("A1");
        ChooseAndLoad("A1");
        Press([&] { cloud_->OnCloudDeleteClicked(); });
        Frames(30);
        // Deleting has no source and target, so a single summary in the middle replaces the two
        // sides and the arrow.
        EXPECT_TRUE(ActiveObject("panelMiddleInfo"));
        EXPECT_FALSE(ActiveObject("panelLeftInfo"));
        EXPECT_FALSE(ActiveObject("imgArrow"));
        EXPECT_TRUE(ActiveObject("btnCloudInfoDelete"));
        Press([&] { cloud_->OnCloudInfoDeleteClicked(); });
        EXPECT_EQ(service_.calls.back(), "delete A1");
        EXPECT_EQ(BoxMessage(), LanguageHelper::GetMessagePleaseWaitText());
        // The loaded data is dropped as soon as the request goes out, before the answer and
        // whether or not the delete succeeds.
        EXPECT_TRUE(cloud_->activeLoadedData.empty());
        Frames(2);
        const bool deleted = answer == Answer::Succeed;
        // After a failed delete the service must still hold the snapshot, so the failure message
        // is matched by what is really stored.
        EXPECT_EQ(service_.snapshots.count("A1"), deleted ? 0u : 1u);
        EXPECT_EQ(BoxMessage(), deleted ? LanguageHelper::GetCloudDeleteSuccessText()
                                        : LanguageHelper::GetCloudDeleteFailText());
        EXPECT_TRUE(BoxOkShown());
        box_->OnOKButtonClicked();
        Frames(30);
    }
}

TEST_F(CloudPanelTest, ANewSnapshotGetsAFreeNameAndIsSavedUnderIt) {
    // The service reports the first two names as taken, so the third one asked is the first free
    // name.
    service_.takenNames = 2;
    service_.RequestNewFromList();
    // Within this one frame the request arrives, the three names are tried, the save is sent and
    // the wait box goes up. The answer comes on the next frame.
    Frames(1);
    ASSERT_EQ(service_.namesAsked.size(), 3u);
    const std::string name = service_.namesAsked.back();
    EXPECT_EQ(cloud_->activeSaveGameName, name);
    EXPECT_EQ(service_.calls.back(), "save " + name);
    // A retry has to make a different name. Asking for the same one again would keep meeting the
    // same refusal.
    EXPECT_NE(name, service_.namesAsked[0]);
    EXPECT_EQ(BoxMessage(), LanguageHelper::GetMessagePleaseWaitText());
    Frames(1);
    EXPECT_EQ(BoxMessage(), LanguageHelper::GetCloudSaveSuccessText());
    // Later saves in the panel go under the same name, not an empty one.
    Press([&] { box_->OnOKButtonClicked(); });
    Frames(30);
    ChooseAndLoad(name);
    Press([&] { cloud_->OnCloudSaveClicked(); });
    Frames(30);
    Press([&] { cloud_->OnCloudInfoSaveClicked(); });
    EXPECT_EQ(service_.calls.back(), "save " + name);
}

// Needs no session, because the name is made from a time and a number alone.
TEST(CloudSnapshotName, UsesTheTwelveHourClock) {
    const auto at = [](int64_t seconds) {
        // The seconds are counted from the Unix epoch but marked as local time, so the expected
        // names do not depend on the time zone of the machine.
        return engine::DateTime(
            engine::DateTime::kUnixEpochTicks + seconds * engine::DateTime::kTicksPerSecond,
            engine::DateTimeKind::Local);
    };
    // A name is the date, the time with a two-digit hour, and the number without padding: 14:05:09
    // with 42 ends in 020509 and then 42. Midnight and noon both give hour 12, so the time part
    // cannot tell them apart.
    const std::tuple<int64_t, int, const char*> cases[] = {
        {1'772'546'709, 42, "2026030302050942"},      // 14:05:09 on 3 March 2026
        {1'772'496'009, 9999, "202603031200099999"},  // 00:00:09: the twelfth hour
        {1'772'539'209, 1, "202603031200091"},        // 12:00:09
    };
    for (const auto& [seconds, number, want] : cases) {
        SCOPED_TRACE(want);
        EXPECT_EQ(MenuCloudManager::MakeSnapshotName(at(seconds), number), want);
    }
}

TEST_F(CloudPanelTest, TheBackKeyStepsOutOfTheConfirmationThenThePanel) {
    KeepSnapshot("A1");
    ChooseAndLoad("A1");
    Press([&] { cloud_->OnCloudLoadClicked(); });
    Frames(30);
    MenuManager* hub = MenuManager::Instance();
    Press([&] { hub->HandleBackKey(); });
    // One press closes one layer: the confirmation goes, while the panel and its dimmed background
    // stay for the next press.
    EXPECT_TRUE(MenuGlobals.isCloudActive);
    EXPECT_FALSE(MenuGlobals.isCloudInfoActive);
    EXPECT_TRUE(MenuGlobals.isModalBackgroundLevel2Active);
    Frames(30);
    Press([&] { hub->HandleBackKey(); });
    EXPECT_FALSE(MenuGlobals.isCloudActive);
    EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel2Active);

    // The list screen takes the key before the panels under it.
    Press([&] { cloud_->OnSettingsCloudButtonClicked(); });
    Frames(2);
    ASSERT_TRUE(MenuGlobals.isSavedGamesListActive);
    Press([&] { hub->HandleBackKey(); });
    EXPECT_FALSE(MenuGlobals.isSavedGamesListActive);
    // Frames are stepped before the last check, so a late answer from the cancelled list would
    // have time to open the panel by mistake.
    Frames(2);
    EXPECT_FALSE(MenuGlobals.isCloudActive);
}

}  // namespace
