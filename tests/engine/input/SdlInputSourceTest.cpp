/*
 * Feeds hand-built SDL events to an SdlInputSource and checks what the global Input then reports.
 * In most tests Handle takes the events in, Input::BeginFrame turns them into the state of a new
 * frame, and the queries read that frame. The tilt test instead calls source.Update with a time
 * step and reads the acceleration at once. Input and Screen are static and outlive a test, so the
 * fixture sets them afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"

using namespace engine;

namespace {
SDL_Event Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}
// SDL_Event is a union whose motion and button members hold their own x and y, so the position
// must go into the member that the type selects.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
struct SdlInputSourceTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        Screen::width = 1280;
        Screen::height = 720;
    }
    void TearDown() override { Input::Reset(); }
    SdlInputSource source;
};
}  // namespace

TEST_F(SdlInputSourceTest, KeysArriveByLowerCaseNameWithDownHeldAndUp) {
    for (SDL_Keycode k : {SDLK_F9, SDLK_ESCAPE, SDLK_w, SDLK_LEFT}) source.Handle(Key(k, true));
    Input::BeginFrame();
    for (const char* name : {"f9", "escape", "w", "left"}) {
        EXPECT_TRUE(Input::GetKeyDown(name)) << name;
        EXPECT_TRUE(Input::GetKey(name)) << name;
    }
    // Only w is released: its down edge must last a single frame, while left, with no new event,
    // must still count as held.
    source.Handle(Key(SDLK_w, false));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown("w"));
    EXPECT_TRUE(Input::GetKeyUp("w"));
    EXPECT_TRUE(Input::GetKey("left"));
}

TEST_F(SdlInputSourceTest, MouseIsTouchZeroWithBottomLeftOrigin) {
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    // SDL counts y from the top, so 20 becomes 720 - 20 = 700, using the height set in SetUp.
    EXPECT_FLOAT_EQ(Input::touches()[0].position.y, 700);
    source.Handle(Mouse(SDL_MOUSEMOTION, 110, 20));
    // The release shares a frame with the move and decides the phase. The ended touch stays listed
    // for that frame and is gone after the next BeginFrame.
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 20));
    Input::BeginFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputSourceTest, ArrowKeysLeanTheTiltStandInGradually) {
    source.Handle(Key(SDLK_RIGHT, true));
    // One 0.02 s step must start the lean without finishing it; twenty more, 0.4 s, must reach the
    // limit without overshooting. The way back to zero gets the same 0.4 s.
    source.Update(0.02f);
    EXPECT_GT(Input::acceleration().x, 0);
    EXPECT_LT(Input::acceleration().x, SdlInputSource::kArrowTiltG);
    for (int i = 0; i < 20; ++i) source.Update(0.02f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, SdlInputSource::kArrowTiltG);
    source.Handle(Key(SDLK_RIGHT, false));
    for (int i = 0; i < 20; ++i) source.Update(0.02f);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0);
}

TEST_F(SdlInputSourceTest, FocusLossReleasesEverythingHeld) {
    source.Handle(Key(SDLK_UP, true));
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    Input::BeginFrame();
    // No key-up or button-up event is sent, so the focus event alone has to end what is held; the
    // touch must end as Canceled, not Ended.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    source.Handle(focus);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp("up"));
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
}

// Losing the window (focus or minimising) pauses the application once, getting focus back
// resumes it once, however many of those events come in a row; components hear each change.
TEST_F(SdlInputSourceTest, TheWindowLostOrBackIsTheApplicationsPauseAndResume) {
    struct Case {
        const char* name;
        std::vector<Uint8> events;
        std::vector<bool> pauses;
    };
    const Case cases[] = {
        // clang-format off
        {"focus lost", {SDL_WINDOWEVENT_FOCUS_LOST}, {true}},
        {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, {true}},
        {"minimised after the focus went", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {true}},
        {"away and back in one frame", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {true, false}},
        {"focus gained while never lost", {SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"a resize", {SDL_WINDOWEVENT_SIZE_CHANGED}, {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one source and the first ends paused, so this reset must clear the
        // paused state too, or the second case would see no new pause.
        Input::Reset();
        for (Uint8 event : c.events) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = event;
            source.Handle(e);
        }
        Input::BeginFrame();
        EXPECT_EQ(Input::ApplicationPauses(), c.pauses);
        Input::BeginFrame();
        EXPECT_TRUE(Input::ApplicationPauses().empty());
    }
}

namespace {
SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
SDL_Event Button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}
}  // namespace

TEST_F(SdlInputSourceTest, ControllerFeedsTheRideInputNames) {
    source.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 16384));
    source.Handle(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    source.Handle(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    source.Handle(Button(SDL_CONTROLLER_BUTTON_Y, true));
    source.Handle(Button(SDL_CONTROLLER_BUTTON_START, true));
    Input::BeginFrame();
    EXPECT_NEAR(Input::GetAxis("HorizontalStick_Android"), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalDpad_Android"), -1);
    EXPECT_TRUE(Input::GetButton("Throttle_Android"));
    EXPECT_TRUE(Input::GetButtonDown("Wheelie_Android"));
    EXPECT_TRUE(Input::GetKeyDown("escape"));  // the back key

    // The trigger is an analogue axis read as a button: 30000, about 0.92 of full travel, counts
    // as pressed and 1000, about 0.03, as let go.
    source.Handle(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1000));
    source.Handle(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Throttle_Android"));
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalDpad_Android"), 0);
}
