/*
 * Follows fingers from press to lift and checks which events buttons and triggers send, and in
 * what order. The fixture's listeners append a line such as "throttle press" to one shared list,
 * and the tests compare that list after feeding touches and stepping frames. A widget that takes a
 * press keeps that finger until it lifts, is lost, or the widget is deactivated. A trigger reports
 * both press and release, while a button reports only a click, and only when the press ends on it
 * without a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// A throttle trigger on the left, a brake trigger on the right and a button in the middle, each
// recording its events.
struct PressTest : ::testing::Test {
    UiFixture ui;
    EventTrigger* throttle = nullptr;
    EventTrigger* brake = nullptr;
    Button* button = nullptr;
    // Shared by all the listeners, so it also shows the order of events between different widgets.
    std::vector<std::string> events;

    // The last point lies outside all three widgets: the button covers y 60..140, and the triggers
    // stay beyond x -325 and 325.
    const Vec2 throttleAt{-400, -200}, brakeAt{400, -200}, buttonAt{0, 100}, nowhere{0, -300};

    void SetUp() override {
        throttle =
            ui.Add<Sprite>("throttle", throttleAt, {150, 150})->gameObject().AddComponent<EventTrigger>();
        brake = ui.Add<Sprite>("brake", brakeAt, {150, 150})->gameObject().AddComponent<EventTrigger>();
        button = ui.Add<Sprite>("button", buttonAt, {200, 80})->gameObject().AddComponent<Button>();
        for (EventTrigger* t : {throttle, brake}) {
            t->onPress.Add([this](GameObject& g) { events.push_back(g.name + " press"); });
            t->onRelease.Add([this](GameObject& g) { events.push_back(g.name + " release"); });
        }
        button->onClick.Add([this](GameObject& g) { events.push_back(g.name + " click"); });
        ui.Step();
    }
    using Events = std::vector<std::string>;
};

// The pressed look replaces red, green and blue but keeps the sprite's own alpha of 0.5. Lifting
// brings back the colour the sprite had before the press, here green 0.8, not a fixed default.
TEST_F(PressTest, TapClicksWithTheSenderAndAPressedLookInBetween) {
    auto* sprite = button->gameObject().GetComponent<Sprite>();
    sprite->color = {0.2f, 0.8f, 0.2f, 0.5f};
    ui.Press(0, buttonAt);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    EXPECT_FLOAT_EQ(sprite->color.r, button->pressedColor.r);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);  // states leave alpha to the fades
    ui.Lift(0, buttonAt);
    EXPECT_EQ(events, Events{"button click"});
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.8f);
}

// Both phases arrive before a single step, so the button must handle the press as well as the
// lift; looking only at the finger's last phase would lose the tap.
TEST_F(PressTest, PressAndLiftInOneFrameIsATap) {
    ui.Touch(0, buttonAt, TouchPhase::Began);
    ui.Touch(0, buttonAt, TouchPhase::Ended);
    ui.Step();
    EXPECT_EQ(events, Events{"button click"});
}

// Once the finger has passed the drag threshold, moving back to the start does not restore the
// click. Each new press starts afresh: the third one clicks although the same finger dragged
// before. Its wobble of (8, 4) is about 9 units, against 60 for the drag.
TEST_F(PressTest, NoClickWhenLiftedElsewhereOrAfterADrag) {
    ui.Press(0, buttonAt);
    ui.Lift(0, nowhere);  // lifted off the button
    ui.Press(0, buttonAt);
    ui.MoveTo(0, buttonAt + Vec2(60, 0));  // a drag past the threshold, still on the button
    ui.MoveTo(0, buttonAt);
    ui.Lift(0, buttonAt);
    EXPECT_TRUE(events.empty());
    ui.Press(0, buttonAt);
    ui.MoveTo(0, buttonAt + Vec2(8, 4));  // a wobble under the threshold still clicks
    ui.Lift(0, buttonAt + Vec2(8, 4));
    EXPECT_EQ(events, Events{"button click"});
}

// The list has no click in it: lifting over the button means nothing to a button that did not take
// the press.
TEST_F(PressTest, TriggerReleasesWhereverTheFingerLifts) {
    ui.Press(0, throttleAt);
    ui.MoveTo(0, buttonAt);  // slides over the button: the throttle keeps the finger
    ui.Lift(0, buttonAt);
    EXPECT_EQ(events, (Events{"throttle press", "throttle release"}));
}

// Finger 2 lands on a trigger that is already held, so it adds no second press event, and the
// release waits until both fingers are gone. Lifting finger 1 off the brake still releases the
// brake.
TEST_F(PressTest, FingersAreCapturedApartAndATriggerHeldTwiceReleasesOnTheLastLift) {
    ui.Press(0, throttleAt);
    ui.Press(1, brakeAt);
    ui.Press(2, throttleAt + Vec2(30, 30));
    EXPECT_TRUE(throttle->isPressed() && brake->isPressed());
    ui.Lift(0, throttleAt);
    EXPECT_TRUE(throttle->isPressed());  // finger 2 still holds it
    ui.Lift(1, nowhere);
    ui.Lift(2, nowhere);
    EXPECT_EQ(events, (Events{"throttle press", "brake press", "brake release", "throttle release"}));
    EXPECT_EQ(UiInput::captureCount(), 0);
}

// Four events are two presses and two releases. The further steps check that the releases are not
// sent again.
TEST_F(PressTest, FocusLossReleasesEveryHeldTrigger) {
    ui.Press(0, throttleAt);
    ui.Press(1, brakeAt);
    Input::ReleaseAll();
    ui.Step();
    EXPECT_FALSE(throttle->isPressed());
    EXPECT_FALSE(brake->isPressed());
    EXPECT_EQ(events.size(), 4u);
    ui.Step(2);
    EXPECT_EQ(events.size(), 4u);
}

// No Ended phase ever arrives here, so the release has to come from the captured finger being
// absent on the next step. Without that, the throttle would stay held.
TEST_F(PressTest, ALostTouchReleasesToo) {
    ui.Press(0, throttleAt);
    Input::Reset();  // the touch vanishes without an end
    ui.Step();
    EXPECT_EQ(events, (Events{"throttle press", "throttle release"}));
}

// The release is expected straight after SetActive, with no step between. The capture goes with
// it, so neither reactivating the trigger nor the later lift adds an event.
TEST_F(PressTest, DeactivatingAHeldTriggerReleasesItOnceAndDropsThePress) {
    ui.Press(0, throttleAt);
    throttle->gameObject().SetActive(false);
    EXPECT_EQ(events, (Events{"throttle press", "throttle release"}));
    throttle->gameObject().SetActive(true);  // back before the finger lifts: the old press is gone
    ui.Step();
    ui.Lift(0, throttleAt);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(throttle->isPressed());
}

// Unlike a trigger, a button that loses its press this way sends nothing; it only returns to
// Normal.
TEST_F(PressTest, DeactivatedButtonDoesNotClickOnTheLaterLift) {
    ui.Press(0, buttonAt);
    button->gameObject().SetActive(false);
    ui.Step();
    button->gameObject().SetActive(true);
    ui.Lift(0, buttonAt);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(button->state(), Button::State::Normal);
}

// The finger goes down on empty space and the next screen puts a button right under it. Lifting
// there must not click, because a click needs a press that began on the button.
TEST_F(PressTest, AFingerHeldWhileTheScreenChangesDoesNotClickTheNextScreen) {
    ui.Press(0, nowhere);
    ui.rootObject->SetActive(false);  // this screen goes (as in a scene switch)
    ui.Step(2);
    GameObject* next = CreateObject("next screen");
    next->AddComponent<UiRoot>();
    GameObject* play = next->AddChild("btnPlay");
    // Centred on the finger that is still down.
    play->transform().localPosition = {nowhere.x, nowhere.y, 0};
    play->AddComponent<Sprite>()->size = {300, 100};
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Add([&](GameObject&) { ++clicks; });
    ui.Step();
    ui.Lift(0, nowhere);
    EXPECT_EQ(clicks, 0);
    ui.Tap(nowhere);  // a fresh tap does
    EXPECT_EQ(clicks, 1);
}

// A disabled button still catches touches, unlike a disabled widget, which lets them fall through
// to what lies beneath.
TEST_F(PressTest, DisabledButtonTakesThePressButDoesNothing) {
    // A trigger under the button must not get the press either.
    auto* under = ui.Add<Sprite>("under", buttonAt, {400, 400})->gameObject().AddComponent<EventTrigger>();
    // Behind the button but larger, so it would get the tap if the button let it pass.
    under->gameObject().GetComponent<Sprite>()->depth = -1;
    under->onPress.Add([this](GameObject& g) { events.push_back(g.name + " press"); });
    auto* sprite = button->gameObject().GetComponent<Sprite>();
    sprite->spriteName = "btn";
    button->disabledSprite = "btn_off";
    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->spriteName, "btn_off");
    EXPECT_FLOAT_EQ(sprite->color.r, button->disabledColor.r);
    ui.Tap(buttonAt);
    EXPECT_TRUE(events.empty());
    // Enabling again restores the sprite name that was set before the button was disabled.
    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->spriteName, "btn");
    ui.Tap(buttonAt);
    EXPECT_EQ(events, Events{"button click"});
}

// The listeners run in the order they were added. The first removes itself, the second destroys
// the sender and removes the third, and the tap must still finish with the third never called.
TEST_F(PressTest, ListenersMayRemoveThemselvesOrDestroyTheirObjectDuringTheClick) {
    int first = 0, second = 0, third = 0;
    int selfId = 0, thirdId = 0;
    // Takes off the listener added in SetUp, so that only the three below run.
    button->onClick.Clear();
    // The id is captured by reference because Add returns it only after the listener has been
    // made; by the time of the tap it is set.
    selfId = button->onClick.Add([&](GameObject&) {
        ++first;
        button->onClick.Remove(selfId);
    });
    button->onClick.Add([&](GameObject& g) {
        ++second;
        // The object has to outlive this call, since the next line still uses its button.
        Destroy(&g);
        button->onClick.Remove(thirdId);  // the third is in the snapshot but must not run
    });
    thirdId = button->onClick.Add([&](GameObject&) { ++third; });
    // Reads as empty once the object is destroyed, whereas a plain pointer could not be checked
    // after the tap.
    Handle<GameObject> handle(&button->gameObject());
    ui.Tap(buttonAt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
    EXPECT_FALSE(handle);
    ui.Tap(buttonAt);  // nothing left there
    EXPECT_EQ(first, 1);
}

}  // namespace
