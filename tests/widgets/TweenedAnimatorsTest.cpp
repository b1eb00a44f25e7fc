// The tweened animators (fader, tweened slider, scale pop, pop-in bubble): one animation length
// after the caller's delay, on real time when started in a pause and frozen by a pause
// otherwise; outside positions by orientation; the restart rules (a later call drops an earlier
// call's switch-off); the gate; the scale pop's parking on game time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MenuGlobals.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemShower.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/WidgetFixtures.h"

using namespace engine;
using testing_support::AnimatorFixture;

namespace {

struct TweenedAnimatorsTest : AnimatorFixture {};

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Each animator's entry call with the value it drives and where that value ends.
struct Entry {
    std::string name;
    // Adds the animator and calls it in one go, so the call comes before the new component has had
    // a frame.
    std::function<void(GameObject&, float delay)> start;
    std::function<float(GameObject&)> value;
    // The start value is what a fresh card shows, and it has to hold through the whole delay.
    float from, to;
};

// The calls that take a switch-off or parking flag pass false here, so the end value can be read
// without the object being switched off or moved away. The bubble's fade ends at 0.1 instead of 0,
// because a closed bubble stays faintly visible.
std::vector<Entry> Entries() {
    return {
        {"MenuItemAlpha.Hide", [](GameObject& o, float d) { o.AddComponent<MenuItemAlpha>()->Hide(d); },
         [](GameObject& o) { return o.GetComponent<Widget>()->alpha(); }, 1, 0},
        {"MenuItemTweener.MoveOut",
         [](GameObject& o, float d) { o.AddComponent<MenuItemTweener>()->MoveOut(d, false); },
         [](GameObject& o) { return o.transform().localPosition.x; }, 0, -1000},
        {"MenuItemScaler.ScaleToBig",
         [](GameObject& o, float d) {
             o.AddComponent<MenuItemScaler>()->ScaleToBig(d, false, false, AlphaTweenType::None);
         },
         [](GameObject& o) { return o.transform().localScale.x; }, 1, 3},
        {"MenuItemShower.Close",
         [](GameObject& o, float d) { o.AddComponent<MenuItemShower>()->Close(d, false); },
         [](GameObject& o) { return o.GetComponent<Widget>()->alpha(); }, 1, 0.1f},
    };
}

}  // namespace

// With a delay of 0.2 and a length of 0.3 seconds, the tween runs from 0.2 to 0.5. The three reads
// fall at 0.15 (still waiting), 0.40 (two thirds through) and 0.52 (just done).
TEST_F(TweenedAnimatorsTest, TweensLastOneAnimationLengthAfterTheDelayPlayingOrPausedAtTheStart) {
    for (bool pausedAtStart : {false, true}) {
        for (const Entry& e : Entries()) {
            SCOPED_TRACE(e.name + (pausedAtStart ? " paused" : " playing"));
            GameObject* o = Card(e.name);
            // The pause has to come before the entry call, since the clock is chosen by the state
            // at the start of the tween.
            if (pausedAtStart) Pause();
            e.start(*o, 0.2f);
            fx.RunSeconds(0.15);
            EXPECT_FLOAT_EQ(e.value(*o), e.from);  // the delay
            fx.RunSeconds(0.25);
            EXPECT_NE(e.value(*o), e.from);
            EXPECT_NE(e.value(*o), e.to);
            fx.RunSeconds(0.12);
            EXPECT_NEAR(e.value(*o), e.to, 1e-4f);
            Resume();
        }
    }
}

TEST_F(TweenedAnimatorsTest, ATweenStartedWhilePlayingFreezesInAPauseAndGoesOnAfterIt) {
    for (const Entry& e : Entries()) {
        SCOPED_TRACE(e.name);
        GameObject* o = Card(e.name);
        e.start(*o, 0);
        fx.RunSeconds(0.1);
        // A third of the 0.3 second tween has run here. The long wait in the pause must add
        // nothing, and the 0.25 seconds after the resume cover the remaining 0.2.
        Pause();
        const float frozen = e.value(*o);
        fx.RunSeconds(1);
        EXPECT_NEAR(e.value(*o), frozen, 1e-4f);
        Resume();
        fx.RunSeconds(0.25);
        EXPECT_NEAR(e.value(*o), e.to, 1e-4f);
    }
}

TEST_F(TweenedAnimatorsTest, FaderHidesThenSwitchesOffAndAShowBeforeTheEndKeepsItOn) {
    GameObject* o = Card("fader");
    auto* fader = o->AddComponent<MenuItemAlpha>();
    fader->Hide(0);
    // The fade takes 0.3 seconds, and the extra 0.05 leaves room for the switch-off that follows
    // it.
    fx.RunSeconds(0.35);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(AlphaOf(*o), 0);

    fader->Show(0, true);
    EXPECT_TRUE(o->activeSelf());
    // The second argument of Show closes the button gate in the same call, before a frame has run.
    EXPECT_FALSE(MenuGlobals.IsButtonsReady());
    fx.RunSeconds(0.35);
    EXPECT_FLOAT_EQ(AlphaOf(*o), 1);

    fader->Hide(0);
    // The hide is half done here and would switch the object off at 0.3. The wait after the new
    // Show runs to 0.65, well past that moment, so a switch-off left over from the hide would be
    // seen.
    fx.RunSeconds(0.15);
    fader->Show(0, false);
    fx.RunSeconds(0.5);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(AlphaOf(*o), 1);
}

TEST_F(TweenedAnimatorsTest, FaderStartingInvisibleFadesOutAtOnceAndShowImmediatelyIsNearlyInstant) {
    GameObject* o = Card("fader");
    auto* fader = o->AddComponent<MenuItemAlpha>();
    fader->startInvisible = true;
    // A few frames are enough for the object to be off, so the initial hide doesn't take the usual
    // 0.3 seconds.
    fx.Step(3);
    EXPECT_FALSE(o->activeSelf());
    fader->ShowImmediately();
    EXPECT_TRUE(o->activeSelf());
    // The alpha reaches 1 after one frame, whereas an ordinary Show needs the full animation
    // length.
    fx.Step();
    EXPECT_FLOAT_EQ(AlphaOf(*o), 1);
}

TEST_F(TweenedAnimatorsTest, FaderShownBeforeItsSceneStartStaysShown) {
    GameObject* o = Card("fader");
    auto* fader = o->AddComponent<MenuItemAlpha>();
    fader->startInvisible = true;
    fader->Show(0, false);  // by another component's Start, before this one's
    // The wait is longer than a whole fade, so a hide begun by the fader's own Start would have
    // finished and switched the object off by now.
    fx.RunSeconds(0.5);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(AlphaOf(*o), 1);
}

// The outside position lies 1000 canvas units from the inside one along a single axis: Left gives
// 100 - 1000 = -900 and Top gives 50 + 1000 = 1050, as y grows upwards. The other coordinate stays
// as it was.
TEST_F(TweenedAnimatorsTest, SliderOutsidePositionFollowsTheOrientation) {
    struct Case {
        ScreenOrientation orientation;
        Vec3 out;
    };
    const Vec3 in{100, 50, 0};
    for (Case c :
         {Case{ScreenOrientation::Left, {-900, 50, 0}}, Case{ScreenOrientation::Right, {1100, 50, 0}},
          Case{ScreenOrientation::Top, {100, 1050, 0}}, Case{ScreenOrientation::Bottom, {100, -950, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        GameObject* o = Card("slider", {in.x, in.y});
        auto* slider = o->AddComponent<MenuItemTweener>();
        slider->screenOrientation = c.orientation;
        slider->startOutside = true;
        // The first frame runs Start, which records the card's scene position as the inside one
        // before moving the card out. Reading either position earlier would be too soon.
        fx.Step();
        EXPECT_EQ(slider->inPosition, in);
        EXPECT_EQ(slider->outPosition, c.out);
        EXPECT_EQ(o->transform().localPosition, c.out);
        slider->MoveIn(0, false, false);
        fx.RunSeconds(0.35);
        // The comparison is exact, so the slide has to end on the recorded position itself and not
        // merely near it.
        EXPECT_EQ(o->transform().localPosition, in);
    }
}

TEST_F(TweenedAnimatorsTest, SliderWithGivenPositionsStartsAtOneAndMayStartSwitchedOff) {
    GameObject* o = Card("slider", {5, 5});
    auto* slider = o->AddComponent<MenuItemTweener>();
    // The given positions replace the card's own place, so (5, 5) must not turn up in any check
    // below.
    slider->useGenericPositions = true;
    slider->inPos = {10, 20, 0};
    slider->outPos = {-700, 20, 0};
    slider->startOutside = true;
    slider->startDeactive = true;
    fx.Step();
    EXPECT_EQ(o->transform().localPosition, Vec3(-700, 20, 0));
    EXPECT_FALSE(o->activeSelf());
    // The card was switched off at its start, so this call has to switch it on as well as slide
    // it; it also closes the button gate.
    slider->MoveIn(0, true, true);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(MenuGlobals.IsButtonsReady());
    fx.RunSeconds(0.35);
    EXPECT_EQ(o->transform().localPosition, Vec3(10, 20, 0));
    // The immediate moves are checked with no frame in between: they set the position themselves
    // and don't wait for a tween.
    slider->MoveOutImmediately();
    EXPECT_EQ(o->transform().localPosition, Vec3(-700, 20, 0));
    slider->MoveInImmediately(false);
    EXPECT_EQ(o->transform().localPosition, Vec3(10, 20, 0));
}

TEST_F(TweenedAnimatorsTest, SliderMovedOutAndBackInBeforeTheEndStaysOn) {
    GameObject* o = Card("slider");
    auto* slider = o->AddComponent<MenuItemTweener>();
    fx.Step();
    slider->MoveOut(0, true);
    fx.RunSeconds(0.35);
    EXPECT_FALSE(o->activeSelf());

    slider->MoveIn(0, true, false);
    fx.RunSeconds(0.35);
    // The return comes at 0.15, before the switch-off due at about 0.3. That MoveIn passes false
    // and so doesn't ask for the object to be switched on; it is still on at the end because the
    // pending switch-off was dropped.
    slider->MoveOut(0, true);
    fx.RunSeconds(0.15);
    slider->MoveIn(0, false, false);
    fx.RunSeconds(0.5);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().localPosition, Vec3(0, 0, 0));
}

TEST_F(TweenedAnimatorsTest, SliderMovedInByAnotherStartBeforeItsOwnSlidesToItsScenePosition) {
    GameObject* o = Card("slider", {300, 0});
    auto* slider = o->AddComponent<MenuItemTweener>();
    slider->startOutside = true;
    // Start runs afterwards with startOutside set. It must neither leave the card outside nor take
    // a place on the way as the inside position; the target remains (300, 0).
    slider->MoveIn(0, true, false);  // this component's Start has not run yet
    fx.RunSeconds(0.4);
    EXPECT_EQ(o->transform().localPosition, Vec3(300, 0, 0));
}

TEST_F(TweenedAnimatorsTest, BubbleClosedWithoutSwitchOffStaysAsASpeck) {
    GameObject* o = Card("bubble");
    auto* bubble = o->AddComponent<MenuItemShower>();
    bubble->Close(0.1f, false);
    fx.RunSeconds(1);
    EXPECT_TRUE(o->activeSelf());
    // The bubble shrinks in x and y to a hundredth, while z keeps its scale of 1.
    ExpectNear(o->transform().localScale, Vec3(0.01f, 0.01f, 1));
    EXPECT_FLOAT_EQ(AlphaOf(*o), 0.1f);
}

TEST_F(TweenedAnimatorsTest, BubbleSwitchesOffATenthOfASecondAfterItsFadeAlsoInAPause) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        GameObject* o = Card("bubble");
        auto* bubble = o->AddComponent<MenuItemShower>();
        if (paused) Pause();
        bubble->Close(0, true);
        // The fade ends at 0.3 and the switch-off follows at 0.4. The reads at 0.37 and 0.43 stand
        // on either side of it, and the paused round shows that the wait runs on real time too.
        fx.RunSeconds(0.3 + 0.07);
        EXPECT_TRUE(o->activeSelf());
        fx.RunSeconds(0.06);
        EXPECT_FALSE(o->activeSelf());
        Resume();
    }
}

TEST_F(TweenedAnimatorsTest, BubbleShownAgainBeforeItsSwitchOffStaysShown) {
    // During the fade, and in the short wait after it.
    for (double showAfter : {0.15, 0.33}) {
        SCOPED_TRACE(showAfter);
        GameObject* o = Card("bubble");
        auto* bubble = o->AddComponent<MenuItemShower>();
        bubble->Close(0, true);
        fx.RunSeconds(showAfter);
        // If the bubble were already off, the rest of the round would not test an interrupted
        // close.
        ASSERT_TRUE(o->activeSelf());
        bubble->Show(0, false, true);
        EXPECT_FALSE(MenuGlobals.IsButtonsReady());
        EXPECT_EQ(o->transform().localScale, Vec3(0.01f, 0.01f, 1));  // grows from a speck
        fx.RunSeconds(1);
        EXPECT_TRUE(o->activeSelf());
        ExpectNear(o->transform().localScale, Vec3(1, 1, 1));
        EXPECT_FLOAT_EQ(AlphaOf(*o), 1);
    }
}

TEST_F(TweenedAnimatorsTest, BubbleSetPositionPlacesItInTheWorld) {
    GameObject* o = Card("bubble", {100, 100});
    auto* bubble = o->AddComponent<MenuItemShower>();
    bubble->SetPosition({0.5f, -0.25f, 0});
    // SetPosition takes world coordinates, so the check reads the world position; the card's
    // canvas place of (100, 100) is in other units.
    const Vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, 0.5f, 1e-5f);
    EXPECT_NEAR(p.y, -0.25f, 1e-5f);
}

TEST_F(TweenedAnimatorsTest, ScalePopGateAndUnparkWaitOnlyForADelayAboveATenth) {
    struct Case {
        float delay;
        bool atOnce;
    };
    for (Case c : {Case{0, true}, Case{0.1f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.delay);
        // The gate is shared by all cases, and the one before may have left it closed.
        MenuGlobals.UnblockButtons();
        GameObject* o = Card("pop", {40, 30});
        auto* pop = o->AddComponent<MenuItemScaler>();
        pop->startOutside = true;
        // Start notes (40, 30) as the home position and then parks the card at (5000, 5000), far
        // off the 1152 by 648 canvas.
        fx.Step();
        EXPECT_EQ(o->transform().localPosition, Vec3(5000, 5000, 0));
        pop->ScaleToSmall(c.delay, true, false, AlphaTweenType::None);
        // A delay of exactly 0.1 still counts as at once; the gate closes and the card comes home
        // within the call itself.
        EXPECT_EQ(MenuGlobals.IsButtonsReady(), !c.atOnce);
        EXPECT_EQ(o->transform().localPosition == Vec3(40, 30, 0), c.atOnce);
        if (!c.atOnce) {
            // For the delay of 0.5 the reads fall at 0.45 and 0.52, on both sides of its end.
            fx.RunSeconds(c.delay - 0.05);
            EXPECT_TRUE(MenuGlobals.IsButtonsReady());
            fx.RunSeconds(0.07);
            EXPECT_FALSE(MenuGlobals.IsButtonsReady());
            EXPECT_EQ(o->transform().localPosition, Vec3(40, 30, 0));
        }
    }
}

TEST_F(TweenedAnimatorsTest, ScalePopParksOneAnimationLengthAfterItsDelayOnGameTime) {
    GameObject* o = Card("pop", {40, 30});
    auto* pop = o->AddComponent<MenuItemScaler>();
    pop->startBig = true;
    fx.Step();
    EXPECT_EQ(o->transform().localScale, Vec3(3, 3, 3));
    pop->ScaleToSmall(0.2f, false, true, AlphaTweenType::ToZero);
    // Delay and length make 0.2 + 0.3 = 0.5 seconds. The card is still at home at 0.48 and parked
    // at 0.52, with its scale and alpha already at their end values.
    fx.RunSeconds(0.48);
    EXPECT_EQ(o->transform().localPosition, Vec3(40, 30, 0));
    fx.RunSeconds(0.04);
    EXPECT_EQ(o->transform().localPosition, Vec3(5000, 5000, 0));
    EXPECT_EQ(o->transform().localScale, Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(AlphaOf(*o), 0);
}

TEST_F(TweenedAnimatorsTest, ScalePopInAPauseRunsItsTweensButParksOnlyAfterTheResume) {
    GameObject* o = Card("pop");
    auto* pop = o->AddComponent<MenuItemScaler>();
    fx.Step();
    Pause();
    pop->ScaleToBig(0, false, true, AlphaTweenType::ToZero);
    // Two real seconds finish the scale and the fade, but game time stands still, so the parking
    // has not come due.
    fx.RunSeconds(2);
    EXPECT_EQ(o->transform().localScale, Vec3(3, 3, 3));
    EXPECT_FLOAT_EQ(AlphaOf(*o), 0);
    EXPECT_EQ(o->transform().localPosition, Vec3(0, 0, 0));
    Resume();
    // The parking wait starts counting at the resume and needs its full 0.3 seconds of game time.
    fx.RunSeconds(0.32);
    EXPECT_EQ(o->transform().localPosition, Vec3(5000, 5000, 0));
}
