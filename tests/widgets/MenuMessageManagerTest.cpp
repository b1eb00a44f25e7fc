// The message box in the developer scene: hidden at the start; Show fills it, raises the cover
// and slides it in; pictures by kind; closable or not (the back key); presses dropped while it
// slides and once it was closed; each kind's action run once; the ride's pause recorded and
// restored, also across a second Show; the setters that turn a please-wait box into a result.
#include <gtest/gtest.h>

#include <string>

#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/WidgetFixtures.h"

using namespace engine;
using testing_support::BenchFixture;

namespace {

// The three ways a player can answer the box; tests loop over them to show that none slips
// through.
enum class Press { Ok, Close, BackKey };

// Helpers over the bench's box. The mover's state tells where the panel is, while box->IsActive()
// tells whether the box is open, and the two change at different times.
struct MenuMessageManagerTest : BenchFixture {
    MenuItemMoverOptimized& Mover() { return *box->panelMessageBoxMover.Get(); }
    GameObject& Panel() { return *Mover().targetObj.Get(); }
    // Runs frames until the box's slide reports the state; false after two seconds.
    bool RunUntil(MenuItemMoveState state) {
        // Looks before it steps, so a state already reached costs no frame. The check after the
        // loop covers a state reached on the last step.
        for (int i = 0; i < 120; ++i) {
            if (Mover().state == state) return true;
            fx.Step();
        }
        return Mover().state == state;
    }
    // Shows a box with no picture and an empty passive line, then waits for it to arrive, since
    // presses are dropped during the slide. A failed ASSERT leaves this helper only, not the
    // calling test.
    void Open(MessageBoxType type, bool ok = true, bool close = true) {
        box->Show(type, "message", "OK", ok, close, MessageBoxImage::None, "");
        ASSERT_TRUE(RunUntil(MenuItemMoveState::Inside));
    }
    // Calls the box's handlers directly, without a tap on a button, so a press reaches the box
    // even when its button is hidden or moving.
    void DoPress(Press p) {
        switch (p) {
            case Press::Ok:
                box->OnOKButtonClicked();
                break;
            case Press::Close:
                box->OnCloseButtonClicked();
                break;
            case Press::BackKey:
                box->HandleBackKey();
                break;
        }
    }
    // Sums the bench's three action counters, so one comparison catches an action of the wrong
    // kind too.
    int ActionsRun() const { return bench->paintConfirms + bench->paintCancels + bench->gameServicesPages; }
};

}  // namespace

TEST_F(MenuMessageManagerTest, StartsHiddenThenShowFillsItRaisesTheCoverAndSlidesItIn) {
    // With true the bench is the menu, where the box raises the level 3 cover in MenuGlobals; the
    // ride test passes false and gets the ride's own cover.
    LoadBench(true);
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(Panel().activeSelf());
    EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel3Active);

    bench->ShowSampleBox(0);  // Info, a gold picture, a passive line, OK only
    // Show has filled the box and raised the cover before any frame runs. The panel is switched on
    // and starts to move in the next frame.
    EXPECT_TRUE(box->IsActive());
    EXPECT_TRUE(MenuGlobals.isModalBackgroundLevel3Active);
    EXPECT_EQ(box->lblMessage->text, "你获得了 2 金币！");
    EXPECT_EQ(box->lblMessageOK->text, LanguageHelper::GetOkText());
    EXPECT_EQ(box->lblPassiveMessage->text, LanguageHelper::GetAlreadyAwardedText());
    EXPECT_TRUE(box->btnMessageOK->activeSelf());
    EXPECT_FALSE(box->btnMessageClose->activeSelf());
    EXPECT_TRUE(box->CanBeClosed());

    fx.Step();
    EXPECT_TRUE(Panel().activeSelf());
    EXPECT_EQ(Mover().state, MenuItemMoveState::Moving);
    // Taken one frame into the slide. The expected time is 760 / 1620 = 0.47 seconds, and the
    // tolerance of 0.04 is a little over two frames.
    const double start = Time::unscaledTime;
    ASSERT_TRUE(RunUntil(MenuItemMoveState::Inside));
    EXPECT_NEAR(Time::unscaledTime - start, 760 / 1620.0,
                0.04);  // 760 canvas units at 5 world units a second
    EXPECT_EQ(Panel().transform().localPosition, Vec3(0, 0, 0));

    // The OK button, tapped as a player would.
    Tap(*box->btnMessageOK);
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel3Active);
    EXPECT_TRUE(ClickHeard());
    // The box counted as closed right after the tap; the panel stays on until its slide out ends.
    ASSERT_TRUE(RunUntil(MenuItemMoveState::Outside));
    EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(MenuMessageManagerTest, EachPictureShowsItsSpriteOnItsColourAndAnythingElseShowsNone) {
    LoadBench(true);
    struct Case {
        int image;
        const char* sprite;  // nullptr: hidden
        bool green;
    };
    // Pictures 1 to 5 (cash) stand on green, 6 to 11 (gold and the key) on orange. 0, 12 and -1
    // must hide both the picture and its background; 12 comes right after a shown picture, so it
    // also proves that the earlier one is cleared.
    const Case cases[] = {
        {0, nullptr, false},         {1, "PILE OF CASH", true},   {2, "BAG OF CASH", true},
        {3, "TRUCK OF CASH", true},  {4, "SACK OF CASH", true},   {5, "VAULT OF CASH", true},
        {6, "PILE OF GOLD", false},  {7, "BAG OF GOLD", false},   {8, "SACK OF GOLD", false},
        {9, "CHEST OF GOLD", false}, {10, "MINE OF GOLD", false}, {11, "KEY", false},
        {12, nullptr, false},        {-1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        bench->ShowPicture(static_cast<MessageBoxImage>(c.image));
        EXPECT_EQ(box->imgPromotion->gameObject().activeSelf(), c.sprite != nullptr);
        EXPECT_EQ(box->imgPromotionBg->gameObject().activeSelf(), c.sprite != nullptr);
        // A hidden picture has no sprite name or colour to compare.
        if (!c.sprite) continue;
        EXPECT_EQ(box->imgPromotion->spriteName, c.sprite);
        EXPECT_EQ(box->imgPromotionBg->color, c.green ? box->greenColor : box->orangeColor);
    }
}

TEST_F(MenuMessageManagerTest, ABoxWithoutButtonsTakesTheBackKeyAndStaysOpen) {
    LoadBench(true);
    struct Case {
        bool ok, close;
    };
    // One button of either kind is enough to make the box closable.
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "ok " << c.ok << " close " << c.close);
        // Comes before the box opens, so a click from the previous case is not taken for this
        // one's.
        Silence();
        Open(MessageBoxType::Info, c.ok, c.close);
        EXPECT_EQ(box->CanBeClosed(), c.ok || c.close);
        // An open box takes the key even when it refuses to close, so the result is true in all
        // four cases; whether it closed shows in IsActive and the click.
        EXPECT_TRUE(box->HandleBackKey());  // the scene's handler does nothing else
        EXPECT_EQ(box->IsActive(), !(c.ok || c.close));
        EXPECT_EQ(ClickHeard(), c.ok || c.close);
        // Lets the box without buttons close by the back key, though no button is visible. In the
        // other three cases the box is already closed, and the wait below just sees it out.
        box->SetCanBeClosed(true);
        box->HandleBackKey();
        ASSERT_TRUE(RunUntil(MenuItemMoveState::Outside));
        EXPECT_FALSE(box->HandleBackKey());  // a hidden box leaves the key to the scene
    }
}

TEST_F(MenuMessageManagerTest, PressesWhileTheBoxSlidesAreDroppedSilently) {
    LoadBench(true);
    // ApplyPaint has an action for OK and another for closing, so any of the three presses that
    // got through would show in the counters.
    bench->ShowSampleBox(1);  // ApplyPaint with OK and close
    // Three frames into a slide of about 28, so the panel is well short of its place.
    fx.Step(3);
    ASSERT_EQ(Mover().state, MenuItemMoveState::Moving);
    for (Press p : {Press::Ok, Press::Close, Press::BackKey}) DoPress(p);
    EXPECT_TRUE(box->IsActive());
    EXPECT_FALSE(ClickHeard());
    EXPECT_EQ(ActionsRun(), 0);

    ASSERT_TRUE(RunUntil(MenuItemMoveState::Inside));
    box->OnOKButtonClicked();
    EXPECT_EQ(bench->paintConfirms, 1);
    // The slide out begins with the next frame, not with the press itself.
    fx.Step();
    ASSERT_EQ(Mover().state, MenuItemMoveState::Moving);
    // Clears the click of the accepted OK, so the check below hears the dropped presses alone.
    Silence();
    for (Press p : {Press::Ok, Press::Close, Press::BackKey}) DoPress(p);
    EXPECT_FALSE(ClickHeard());
    // Still the 1 from the accepted OK.
    EXPECT_EQ(ActionsRun(), 1);
}

TEST_F(MenuMessageManagerTest, EachKindRunsItsActionOnceAndNothingElse) {
    LoadBench(true);
    struct Case {
        MessageBoxType type;
        Press press;
        int confirms, cancels, pages;
    };
    // The back key acts as the close button, never as OK: for ApplyPaint it cancels. Info has no
    // action, and GPGS has one for OK alone.
    const Case cases[] = {
        {MessageBoxType::Info, Press::Ok, 0, 0, 0},
        {MessageBoxType::Info, Press::Close, 0, 0, 0},
        {MessageBoxType::ApplyPaint, Press::Ok, 1, 0, 0},
        {MessageBoxType::ApplyPaint, Press::Close, 0, 1, 0},
        {MessageBoxType::ApplyPaint, Press::BackKey, 0, 1, 0},
        {MessageBoxType::GPGS, Press::Ok, 0, 0, 1},
        {MessageBoxType::GPGS, Press::Close, 0, 0, 0},
        {MessageBoxType::GPGS, Press::BackKey, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " press " << static_cast<int>(c.press));
        // The scene is loaded once for all cases, so the counters would otherwise add up from case
        // to case.
        bench->paintConfirms = bench->paintCancels = bench->gameServicesPages = 0;
        Open(c.type);
        DoPress(c.press);
        // A tap and the back key in the same frame, before the slide out has begun.
        for (Press again : {Press::Ok, Press::Close, Press::BackKey}) DoPress(again);
        // The repeated presses came with no frame in between, while the mover still reported
        // Inside. What drops them is therefore the closed box, not the slide.
        EXPECT_EQ(bench->paintConfirms, c.confirms);
        EXPECT_EQ(bench->paintCancels, c.cancels);
        EXPECT_EQ(bench->gameServicesPages, c.pages);
        // The next Open needs the panel outside first: with the state still Inside, its wait would
        // end at once.
        ASSERT_TRUE(RunUntil(MenuItemMoveState::Outside));
    }
}

TEST_F(MenuMessageManagerTest, InTheRideTheBoxPausesAndResumesOnlyWhatItPaused) {
    LoadBench(false);
    struct Case {
        const char* name;
        bool pausedBefore;
        bool showTwice;
        Press press;
    };
    // Each start state, running or paused, is tried with one Show and with two, and all three
    // presses occur among the cases.
    for (Case c :
         {Case{"running", false, false, Press::Ok}, Case{"paused", true, false, Press::Close},
          Case{"shown twice", false, true, Press::Ok}, Case{"paused, twice", true, true, Press::BackKey}}) {
        SCOPED_TRACE(c.name);
        if (c.pausedBefore) Utility::PauseGame(false);
        box->Show(MessageBoxType::Info, "a", "OK", true, true, MessageBoxImage::Key, "");
        EXPECT_TRUE(Utility::IsGamePaused());
        // In the ride the box raises the bench's ride cover and leaves the menu's level 3 cover
        // down.
        EXPECT_TRUE(bench->rideCoverActive);
        EXPECT_FALSE(MenuGlobals.isModalBackgroundLevel3Active);
        // Lets the second Show arrive mid-slide, with the game already paused by the first.
        fx.Step(5);
        if (c.showTwice) box->Show(MessageBoxType::Info, "b", "OK", true, true, MessageBoxImage::None, "");
        // The recorded value must be the one from before the first Show. In "shown twice" the ride
        // was running; recording again at the second Show would store true, and closing the box
        // would leave the ride paused.
        EXPECT_EQ(box->oldIsGamePaused, c.pausedBefore);
        // The slide runs on the capped real frame time while the ride is paused.
        ASSERT_TRUE(RunUntil(MenuItemMoveState::Inside));
        DoPress(c.press);
        // Closing restores the earlier state at once, before the slide out: a running ride goes
        // on, a paused one stays paused.
        EXPECT_EQ(Utility::IsGamePaused(), c.pausedBefore);
        EXPECT_FALSE(bench->rideCoverActive);
        ASSERT_TRUE(RunUntil(MenuItemMoveState::Outside));
        // The cases that began paused end paused, and the case after them may need a running ride.
        Utility::ResumeGame();
    }
}

TEST_F(MenuMessageManagerTest, SettersTurnAPleaseWaitBoxIntoAResultBox) {
    LoadBench(true);
    box->Show(MessageBoxType::Info, LanguageHelper::GetMessagePleaseWaitText(), "OK", false, false,
              MessageBoxImage::None, "passive");
    ASSERT_TRUE(RunUntil(MenuItemMoveState::Inside));
    EXPECT_FALSE(box->btnMessageOK->activeSelf());
    EXPECT_FALSE(box->btnMessageClose->activeSelf());
    // The key is taken but the box stays open, as it has neither button.
    EXPECT_TRUE(box->HandleBackKey());
    EXPECT_TRUE(box->IsActive());

    box->SetMessage(LanguageHelper::GetTextFromKey("CloudSaveSuccess"));
    EXPECT_EQ(box->lblMessage->text, "已保存到云端！");
    // SetMessage also empties the passive line, which Show had set to "passive".
    EXPECT_EQ(box->lblPassiveMessage->text, "");
    // Showing the button and allowing the box to close are separate setters; showing OK is not
    // relied on here to make it closable.
    box->SetOKButtonActive(true);
    box->SetOKButtonText(LanguageHelper::GetOkText());
    box->SetCanBeClosed(true);
    EXPECT_TRUE(box->btnMessageOK->activeSelf());
    EXPECT_EQ(box->lblMessageOK->text, "确定");

    box->SetCloseButtonActive(true);
    EXPECT_TRUE(box->btnMessageClose->activeSelf());
    // The kind is changed while the box is open, so the close tap runs the cancel of ApplyPaint.
    // As the Info box it was opened as, it would run nothing.
    box->SetMessageBoxType(MessageBoxType::ApplyPaint);
    Tap(*box->btnMessageClose);
    EXPECT_FALSE(box->IsActive());
    EXPECT_EQ(bench->paintCancels, 1);
}
