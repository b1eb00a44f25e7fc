// Ride input: the four steering schemes, the throttle modes, the first countdown, the end of
// the ride, the on-screen handlebar and key releases in every state of the bike.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "ride/GameManager.h"
#include "ride/bike/InputController.h"
#include "ride/bike/UIHandlebar.h"

using engine::Input;

namespace {
// Drives one InputController by hand: a test picks the steering type, feeds Input or sets the
// pressed flags, runs Tick and reads tilt, gasPressed and brakePressed. Settings, game state and
// input are process-wide, so they are reset on both sides of a test and nothing set in one reaches
// the next. Steer gives the steering without easing; the tests about easing call Tick themselves.
class InputControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        Input::Reset();
        game = engine::CreateObject("GameManager")->AddComponent<GameManager>();
        // While the first countdown is on, both pedals read as released, so the pedal tests need
        // it off from the start.
        game->isOnFirstCountdown = false;
        input = engine::CreateObject("InputController")->AddComponent<InputController>();
    }
    void TearDown() override {
        ResetProcessState();
        Input::Reset();
    }
    // Raw steering, with the smoothing out of the way (a whole second at rate 30).
    float Steer(float dt = 1) {
        input->oldTilt = 0;
        input->Tick(dt);
        return input->tilt;
    }
    // Starts a new input frame. The axis and button tests call it between feeding and Tick; the
    // acceleration test ticks without it.
    void Feed() { Input::BeginFrame(); }

    testing_support::EngineFixture fx;
    GameManager* game = nullptr;
    InputController* input = nullptr;
};
}  // namespace

// The three points lie on 3 + 4 x sensitivity. The steering cases below build on this: sensitivity
// 0.5 gives gain 5.
TEST_F(InputControllerTest, GainFromSensitivity) {
    EXPECT_FLOAT_EQ(InputController::Gain(0), 3);
    EXPECT_FLOAT_EQ(InputController::Gain(0.5f), 5);
    EXPECT_FLOAT_EQ(InputController::Gain(1), 7);
}

TEST_F(InputControllerTest, TiltWithCalibration) {
    ControllerStates.steeringType = SteeringType::Tilt;
    struct Case {
        float accelX, offset, sensitivity, steer;
    };
    const Case cases[] = {
        // clang-format off
        {0, 0, 0.5f, 0},       {0.1f, 0, 0.5f, 0.5f},   {0.2f, 0, 0.5f, 1},      {0.5f, 0, 0.5f, 1},
        {-0.3f, 0, 0.5f, -1},  {0.1f, 0.1f, 0.5f, 0},   {0.15f, 0.1f, 0.5f, 0.25f}, {-0.1f, -0.2f, 1, 0.7f},
        {0.1f, 0, 0, 0.3f},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "x " << c.accelX << " offset " << c.offset << " sens " << c.sensitivity);
        ControllerStates.calibrationOffset = c.offset;
        ControllerStates.sensitivity = c.sensitivity;
        Input::FeedAcceleration({c.accelX, 0, -1});
        EXPECT_NEAR(Steer(), c.steer, 1e-5);
    }
}

// The stick goes through the gain and a factor of 0.175, while a d-pad pushed past 0.1 replaces
// it. The table sets no sensitivity, so it relies on the reset leaving 0.5, which makes the gain
// 5.
TEST_F(InputControllerTest, GamepadDpadThenStick) {
    ControllerStates.steeringType = SteeringType::Gamepad;
    struct Case {
        float dpad, stick, steer;
    };
    const Case cases[] = {
        // clang-format off
        {0, 0.5f, 0.4375f},   // 0.5 x gain 5 x 0.175
        {0, 1, 0.875f},       {0, -1, -0.875f},
        {0.1f, 0.5f, 0.4375f}, {-0.1f, 0, 0},  // at the threshold: the stick decides
        {0.2f, 0.5f, 0.2f},   {-1, 1, -1},     // past it: the d-pad, unscaled
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dpad " << c.dpad << " stick " << c.stick);
        Input::FeedAxis("HorizontalDpad_Android", c.dpad);
        Input::FeedAxis("HorizontalStick_Android", c.stick);
        Feed();
        EXPECT_NEAR(Steer(), c.steer, 1e-5);
    }
    // 1 x 7 x 0.175 = 1.225, which the limit cuts to 1.
    ControllerStates.sensitivity = 1;  // gain 7: the full stick is past full lock
    Input::FeedAxis("HorizontalDpad_Android", 0);
    Input::FeedAxis("HorizontalStick_Android", 1);
    Feed();
    EXPECT_FLOAT_EQ(Steer(), 1);
}

// A tick covers rate x dt of the gap to the target, here 30 / 60, so half of it: 0 to 0.5, then to
// 0.75, and after the release half way back to 0.
TEST_F(InputControllerTest, SmoothingEasesAtThirtyPerSecond) {
    ControllerStates.steeringType = SteeringType::Handlebar;
    input->isHandlebarPressed = true;
    input->handlebarTilt = 1;
    input->Tick(1.0f / 60);
    EXPECT_NEAR(input->tilt, 0.5f, 1e-6);
    input->Tick(1.0f / 60);
    EXPECT_NEAR(input->tilt, 0.75f, 1e-6);
    // Lifting the finger: back to the centre the same way.
    input->isHandlebarPressed = false;
    input->Tick(1.0f / 60);
    EXPECT_NEAR(input->tilt, 0.375f, 1e-6);
}

// Buttons move the steering on from where it was, by 6 per second, so 0.1 in this frame. The step
// stops at full lock and at the centre: from 0.05 with no button held it lands on 0 and does not
// swing over to -0.05.
TEST_F(InputControllerTest, ButtonsSteerAndCentre) {
    ControllerStates.steeringType = SteeringType::Buttons;
    const float dt = 1.0f / 60;
    struct Case {
        const char* what;
        bool left, right;
        float from, raw;
    };
    const Case cases[] = {
        // clang-format off
        {"left", true, false, 0, -0.1f},          {"left at full lock", true, false, -1, -1},
        {"right", false, true, 0.5f, 0.6f},       {"neither, from the right", false, false, 0.05f, 0},
        {"neither, from the left", false, false, -0.5f, -0.4f}, {"both, like neither", true, true, 0.5f, 0.4f},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input->leftButtonPressed = c.left;
        input->rightButtonPressed = c.right;
        // The step starts from the previous steering, so both fields are set; otherwise a row
        // would depend on the one before it.
        input->tilt = input->oldTilt = c.from;
        input->tiltDamping = 60;  // lerp factor 1 at this frame time: tilt is the raw steering
        input->Tick(dt);
        EXPECT_NEAR(input->tilt, c.raw, 1e-5);
    }
}

// In manual mode gas follows the throttle and can be on together with the brake. In automatic mode
// gas is on until the brake is held. The right-hand flags alone are set here, so one side is
// enough to work a pedal.
TEST_F(InputControllerTest, PedalsByThrottleMode) {
    struct Case {
        const char* what;
        ThrottleType throttle;
        bool throttleHeld, brakeHeld;
        bool gas, brake;
    };
    const Case cases[] = {
        {"manual, nothing held", ThrottleType::Manual, false, false, false, false},
        {"manual, throttle", ThrottleType::Manual, true, false, true, false},
        {"manual, both", ThrottleType::Manual, true, true, true, true},
        {"automatic, no finger on the screen", ThrottleType::Auto, false, false, true, false},
        {"automatic, brake", ThrottleType::Auto, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControllerStates.throttleType = c.throttle;
        input->rightThrottlePressed = c.throttleHeld;
        input->rightBrakePressed = c.brakeHeld;
        input->Tick(1.0f / 60);
        EXPECT_EQ(input->gasPressed, c.gas);
        EXPECT_EQ(input->brakePressed, c.brake);
    }
}

TEST_F(InputControllerTest, GamepadPedalsAndTheBrakeTutorialFlag) {
    ControllerStates.steeringType = SteeringType::Gamepad;
    input->Tick(1.0f / 60);
    EXPECT_FALSE(input->everBrakePressedInGame);  // nothing held yet
    Input::FeedButton("Brake_Android", true);
    Input::FeedButton("Throttle_Android", true);
    Feed();
    // No touch throttle is held, so the gas below has to come from the gamepad button.
    input->leftThrottlePressed = false;
    input->Tick(1.0f / 60);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_TRUE(input->gasPressed);
    // A gamepad rider who brakes has braked: the brake tutorial after a crash is not for them.
    EXPECT_TRUE(input->everBrakePressedInGame);
    Input::FeedButton("Brake_Android", false);
    Feed();
    input->Tick(1.0f / 60);
    EXPECT_TRUE(input->everBrakePressedInGame);  // for the rest of the ride
}

// The presses go through the handlers as in a ride, yet Tick has to report neither pedal while the
// countdown runs, in both throttle modes.
TEST_F(InputControllerTest, FirstCountdownHoldsThePedals) {
    game->isOnFirstCountdown = true;
    for (ThrottleType throttle : {ThrottleType::Manual, ThrottleType::Auto}) {
        ControllerStates.throttleType = throttle;
        input->OnLeftThrottlePressed();
        input->OnLeftBrakePressed();
        input->Tick(1.0f / 60);
        EXPECT_FALSE(input->gasPressed);
        EXPECT_FALSE(input->brakePressed);
    }
}

// Once the state is Finished, Tick steers towards 0 although the handlebar is still held at 1, and
// it leaves gasPressed and brakePressed as they were. The throttle release and the brake press
// after the end therefore do not show in them.
TEST_F(InputControllerTest, AfterTheRideSteeringEasesOutAndPedalsStay) {
    ControllerStates.steeringType = SteeringType::Handlebar;
    input->isHandlebarPressed = true;
    input->handlebarTilt = 1;
    input->OnLeftThrottlePressed();
    for (int i = 0; i < 30; ++i) input->Tick(1.0f / 60);
    ASSERT_NEAR(input->tilt, 1, 1e-3);
    GameStateManager.gameState = GameState::Finished;
    input->OnLeftThrottleReleased();
    input->OnLeftBrakePressed();
    // Ten halvings leave 1/1024, just under the 0.001 limit; nine would not be enough.
    for (int i = 0; i < 10; ++i) input->Tick(1.0f / 60);
    EXPECT_LT(input->tilt, 0.001f);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_FALSE(input->brakePressed);
}

// On a widget 200 wide the thumb travels up to 80 to either side, but full lock comes at 50. So x
// -30 steers -30 / 50 = -0.6, and between 50 and 80 the thumb still moves while the steering stays
// at 1.
TEST_F(InputControllerTest, HandlebarThumb) {
    struct Case {
        float x, thumb, steer;
    };
    const Case cases[] = {{0, 0, 0},    {25, 25, 0.5f},    {50, 50, 1},    {70, 70, 1},
                          {100, 80, 1}, {-30, -30, -0.6f}, {-500, -80, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        EXPECT_FLOAT_EQ(UIHandlebar::ClampThumbX(c.x, 200), c.thumb);
        EXPECT_NEAR(UIHandlebar::TiltFromThumbX(c.x, 200), c.steer, 1e-6);
    }
    EXPECT_EQ(UIHandlebar::TiltFromThumbX(10, 0), 0);  // a widget with no width steers nothing
}

TEST_F(InputControllerTest, KeyReleasesCountInEveryState) {
    // Held before the crash, let go while the bike waits for its respawn: nothing stays held.
    input->OnLeftButtonPressed();
    input->OnRightButtonPressed();
    input->OnLeftThrottlePressed();
    input->OnLeftBrakePressed();
    GameStateManager.gameState = GameState::Finished;
    // The keys are held through a whole step first, so that the second feed is a real release and
    // not just an idle key.
    for (const char* key : {"left", "right", "up", "down", "r"}) Input::FeedKey(key, true);
    Feed();
    fx.Step();
    for (const char* key : {"left", "right", "up", "down", "r"}) Input::FeedKey(key, false);
    Feed();
    fx.Step();
    // The flags were set by the button handlers, and the keyboard releases clear them although the
    // ride is finished.
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_FALSE(input->rightButtonPressed);
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftBrakePressed);
}
