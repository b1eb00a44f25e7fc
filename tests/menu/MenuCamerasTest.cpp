// The menu cameras as the player feels them: the slow turn before any drag, a drag's speeds and
// how they die away at any frame rate, the pitch limits, the screen bands where a drag counts,
// the second mouse button, the rig held still while a panel disables it; and the dolly's presets,
// a move asked for before the first frame, and a move that replaces a running one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "core/MenuGlobals.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "menu/CameraTweener.h"
#include "menu/RTSCam.h"

using engine::DragReport;
using engine::PointerKind;
using engine::Vec2;
using engine::Vec3;

namespace {
// Drives the orbit camera in two ways: by calling Orbit and OnDragging directly with chosen times
// and positions, or by stepping the engine so that fed touches reach the rig. The component sits
// on the child camera, while the turn is read from its parent pivot.
class OrbitRig : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        engine::Input::Reset();
        fx.engine().inputHook = [] { engine::Input::BeginFrame(); };
        // The band cases are worked out from this size: 15 % of 1152 is 172.8 and 20 % of 648 is
        // 129.6. Another size means new numbers there and in middle.
        engine::Screen::width = 1152;
        engine::Screen::height = 648;
        MenuGlobals.isOnStartingScreen = false;
        pivot = fx.engine().CreateObject("CameraPivot");
        cam = pivot->AddChild("Main Camera")->AddComponent<RTSCam>();
    }
    void TearDown() override {
        // The screen size is static and would outlast the test, so it is set to 1280 by 720 again.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Input::Reset();
        FreshHolders::TearDown();
    }
    Vec3 Euler() const { return pivot->transform().eulerAngles(); }
    // Turned yaw in degrees after n frames of t seconds each, run by the rig itself.
    float TurnOver(int frames, float t) {
        const float before = Euler().y;
        float turned = 0, last = before;
        for (int i = 0; i < frames; ++i) {
            cam->Orbit(t);
            const float now = Euler().y;
            // The yaw wraps at 360, so each step is folded into -180..180 before it is added: from
            // 359 to 1 counts as +2, not -358. This holds only while one frame turns less than
            // half a circle.
            turned += std::remainder(now - last, 360.0f);
            last = now;
        }
        return turned;
    }
    void Drag(Vec2 at, Vec2 movement, PointerKind kind = PointerKind::Touch) {
        // Hands the report straight to the rig without a frame passing, so the speeds can be
        // checked before any decay.
        cam->OnDragging({kind, at, movement});
    }

    testing_support::EngineFixture fx;
    engine::GameObject* pivot = nullptr;
    RTSCam* cam = nullptr;
    const Vec2 middle{576, 324};
};
}  // namespace

TEST_F(OrbitRig, BeforeAnyDragThePivotTurnsFourDegreesASecondAndKeepsItsPitch) {
    pivot->transform().SetLocalEulerAngles({12, 225, 0});
    EXPECT_NEAR(TurnOver(60, 1.0f / 60), 4, 1e-3);
    EXPECT_NEAR(Euler().x, 12, 1e-3);
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, 4);  // no decay before the first drag
    EXPECT_FALSE(cam->dragged);
}

// The speed is 5.4 degrees a second for each pixel of the report: 10 gives 54 and 2 gives 10.8.
// Had the second report been added to the first, the yaw speed would be 64.8.
TEST_F(OrbitRig, ADragSetsSpeedsThatEachReportReplaces) {
    Drag(middle, {10, 0});
    EXPECT_TRUE(cam->dragged);
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, 54);
    EXPECT_FLOAT_EQ(cam->orbitSpeedX, 0);
    Drag(middle, {2, -3});  // upward movement is positive: a drag down pitches up
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, 10.8f);
    EXPECT_FLOAT_EQ(cam->orbitSpeedX, 16.2f);
    cam->Orbit(1.0f / 60);
    // A frame of t seconds leaves 1 - 1.8t of the speed; at 60 frames a second that is 1 - 0.03 =
    // 0.97.
    EXPECT_NEAR(cam->orbitSpeedY, 10.8f * 0.97f, 1e-4);
}

// Each frame turns by speed times t and then keeps 1 - 1.8t of the speed, so the whole turn sums
// to speed / 1.8 whatever t is: 54 / 1.8 = 30 degrees for 10 pixels. Twelve seconds are long
// enough for the rest of the turn to be negligible.
TEST_F(OrbitRig, OneReportTurnsAboutThreeDegreesAPixelAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        pivot->transform().SetLocalEulerAngles({10, 0, 0});
        Drag(middle, {10, 0});
        EXPECT_NEAR(TurnOver(static_cast<int>(fps) * 12, 1 / fps), 30, 0.05);
    }
}

TEST_F(OrbitRig, AFrameLongerThanTheDecayStopsTheTurnInsteadOfReversingIt) {
    Drag(middle, {10, 10});
    // For a whole second the decay factor would be 1 - 1.8 = -0.8, which would flip the sign of
    // both speeds; it has to stop at zero.
    cam->Orbit(1.0f);
    EXPECT_EQ(cam->orbitSpeedX, 0);
    EXPECT_EQ(cam->orbitSpeedY, 0);
}

TEST_F(OrbitRig, PitchReadsSignedAndStopsAtItsLimits) {
    struct Case {
        float startPitch, speedX, expected;  // expected as the signed pitch
    };
    // One frame at 1000 degrees a second adds 16.7, so 60 would reach 76.7 and is held at 70;
    // -3000 would take 0 to -50 and is held at -20. The 350 has to be read as -10, or it would
    // count as beyond the upper limit.
    const Case cases[] = {{350, 0, -10}, {60, 1000, 70}, {0, -3000, -20}, {-15, -1000, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startPitch);
        pivot->transform().SetLocalEulerAngles({c.startPitch, 30, 0});
        cam->orbitSpeedX = c.speedX;
        cam->orbitSpeedY = 0;
        cam->Orbit(1.0f / 60);
        EXPECT_NEAR(RTSCam::SignedAngle(Euler().x), c.expected, 1e-3);
    }
}

TEST_F(OrbitRig, TurningAboutTheVerticalLeavesThePitchAndRollAlone) {
    pivot->transform().SetLocalEulerAngles({40, 10, 0});
    cam->orbitSpeedY = 90;
    // The speed dies away during the loop, so the yaw turns about 90 / 1.8 = 50 degrees in all.
    // Six hundred small rotations would let an error in pitch or roll add up to something visible.
    for (int i = 0; i < 600; ++i) cam->Orbit(1.0f / 60);
    EXPECT_NEAR(Euler().x, 40, 1e-2);
    EXPECT_NEAR(std::remainder(Euler().z, 360.0f), 0, 1e-2);
}

TEST_F(OrbitRig, ADragCountsOnlyInTheMiddleBandsOfTheScreen) {
    struct Case {
        const char* what;
        Vec2 at;
        bool garage, accepted;
    };
    // The limits are inclusive: 0.15 to 0.85 of the width, with the right one drawn in to 0.6
    // while the garage is open, and 0.2 to 0.8 of the height. The edge cases come in pairs 0.2
    // pixels apart, one on the limit and one just outside.
    const Case cases[] = {
        {"left edge", {172.8f, 324}, false, true},
        {"left of it", {172.6f, 324}, false, false},
        {"right edge", {979.2f, 324}, false, true},
        {"right of it", {979.4f, 324}, false, false},
        {"0.7 W at home", {806.4f, 324}, false, true},
        {"0.7 W in the garage", {806.4f, 324}, true, false},
        {"garage's right edge", {691.2f, 324}, true, true},
        {"right of it", {691.4f, 324}, true, false},
        {"bottom edge", {576, 129.6f}, false, true},
        {"below it", {576, 129.4f}, false, false},
        {"top edge", {576, 518.4f}, false, true},
        {"above it", {576, 518.6f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuGlobals.isGarageActive = c.garage;
        // An accepted drag leaves the flag set and the speed at 54, so both are put back or the
        // next refused case would fail.
        cam->dragged = false;
        cam->orbitSpeedY = 4;
        Drag(c.at, {10, 0});
        EXPECT_EQ(cam->dragged, c.accepted);
        EXPECT_FLOAT_EQ(cam->orbitSpeedY, c.accepted ? 54 : 4);
    }
    MenuGlobals.isGarageActive = false;
    MenuGlobals.isOnStartingScreen = true;
    cam->dragged = false;
    cam->orbitSpeedY = 4;
    Drag(middle, {10, 0});
    EXPECT_FALSE(cam->dragged);
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, 4);
}

TEST_F(OrbitRig, TheSecondMouseButtonOrTheSceneFlagMarksDraggedButLeavesTheSpeeds) {
    for (bool sceneFlag : {false, true}) {
        SCOPED_TRACE(sceneFlag);
        cam->dragged = false;
        cam->orbitSpeedY = 4;
        cam->dfDragFlag = sceneFlag;
        // Each pass has just one of the two causes: the second button without the flag, then the
        // flag with the first button.
        Drag(middle, {10, 10}, sceneFlag ? PointerKind::FirstMouseButton : PointerKind::SecondMouseButton);
        EXPECT_TRUE(cam->dragged);
        EXPECT_FLOAT_EQ(cam->orbitSpeedY, 4);
        EXPECT_FLOAT_EQ(cam->orbitSpeedX, 0);
        cam->Orbit(1.0f / 60);
        EXPECT_NEAR(cam->orbitSpeedY, 4 * 0.97f, 1e-5);  // the decay has begun
    }
}

TEST_F(OrbitRig, ItStartsEnabledHearsTheFingersAndHoldsStillWhileDisabled) {
    EXPECT_TRUE(cam->enabled());
    fx.Step();
    // A finger dragged across the middle, through the engine's input as a player's would be.
    engine::Input::FeedTouch(1, middle, engine::TouchPhase::Began);
    fx.Step();
    engine::Input::FeedTouch(1, middle + Vec2(10, 0), engine::TouchPhase::Moved);
    fx.Step();
    EXPECT_TRUE(cam->dragged);
    // The one step both delivered the report and ran a frame of the rig, hence 54 * 0.97 = 52.38
    // and not 54.
    EXPECT_NEAR(cam->orbitSpeedY, 54 * 0.97f, 1e-3);
    cam->SetEnabled(false);
    const float yaw = Euler().y, speed = cam->orbitSpeedY;
    // The finger moves 30 pixels further, which would set a speed of 162 if the disabled rig still
    // listened.
    engine::Input::FeedTouch(1, middle + Vec2(40, 0), engine::TouchPhase::Moved);
    fx.Step(30);
    EXPECT_FLOAT_EQ(Euler().y, yaw);
    EXPECT_FLOAT_EQ(cam->orbitSpeedY, speed);  // neither the drag nor the frames touched it
    cam->SetEnabled(true);
    fx.Step();
    // The kept speed of about 52 turns the rig some 0.87 degrees in one frame, so it goes on from
    // where it was held.
    EXPECT_GT(std::remainder(Euler().y - yaw, 360.0f), 0.5f);
    engine::Input::FeedTouch(1, middle, engine::TouchPhase::Ended);
    fx.Step();
}

namespace {
class Dolly : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        engine::GameObject* pivot = fx.engine().CreateObject("CameraPivot");
        camera = pivot->AddChild("Main Camera");
        dolly = camera->AddComponent<CameraTweener>();
        // The presets have to be in place before the first frame, because that frame already jumps
        // to farPosition.
        dolly->closePosition = close;
        dolly->normalPosition = normal;
        dolly->farPosition = far;
    }
    Vec3 At() const { return camera->transform().localPosition; }

    testing_support::EngineFixture fx;
    engine::GameObject* camera = nullptr;
    CameraTweener* dolly = nullptr;
    const Vec3 close{0.6f, 0, -3}, normal{0, 0, -4.5f}, far{0, 0.2f, -7};
};

void ExpectAt(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}
}  // namespace

TEST_F(Dolly, TheFirstFrameJumpsToFarAndAMoveTakesThreeTenthsOfASecond) {
    fx.Step();
    EXPECT_TRUE(dolly->isInitialied);
    ExpectAt(At(), far);
    dolly->MoveToNormal(0, false);
    fx.RunSeconds(0.15);
    EXPECT_NEAR(At().z, (far.z + normal.z) / 2, 0.15);  // half way, eased
    // Together with the 0.15 s before, this makes 0.32 s, just past the end of the 0.3 s move.
    fx.RunSeconds(0.17);
    ExpectAt(At(), normal);
    EXPECT_TRUE(MenuGlobals.IsButtonsReady());
    // The delay of 0.2 s and the move of 0.3 s end at 0.5 s; the checks fall at 0.15 s and 0.55 s.
    dolly->MoveToFar(0.2f, true);
    EXPECT_FALSE(MenuGlobals.IsButtonsReady());  // the move asked to close the gate
    fx.RunSeconds(0.15);
    ExpectAt(At(), normal);  // still in its delay
    fx.RunSeconds(0.4);
    ExpectAt(At(), far);
}

TEST_F(Dolly, AMoveAskedBeforeTheFirstFrameRunsOnItAfterTheJumpToFar) {
    struct Case {
        const char* what;
        bool close, normal, far;
        Vec3 end;
        CameraTweener* dolly = nullptr;
    };
    // The loop asks in the order normal, close, far, so the last row shows that the latest request
    // does not simply win: far is asked last, yet normal is the one that runs.
    Case cases[] = {{"close", true, false, false, close},
                    {"normal then close: close first", true, true, false, close},
                    {"normal and far: normal first", false, true, true, normal}};
    // One camera a case, all asked before the engine's first frame.
    for (Case& c : cases) {
        c.dolly = fx.engine()
                      .CreateObject(std::string("Pivot ") + c.what)
                      ->AddChild("Camera")
                      ->AddComponent<CameraTweener>();
        // The plain close, normal and far are the fixture's preset positions; c.close, c.normal
        // and c.far are the flags of the case.
        c.dolly->closePosition = close;
        c.dolly->normalPosition = normal;
        c.dolly->farPosition = far;
        if (c.normal) c.dolly->MoveToNormal(0.1f, false);
        if (c.close) c.dolly->MoveToClose(0.1f, false);
        if (c.far) c.dolly->MoveToFar(0.1f, false);
    }
    for (const Case& c : cases) ExpectAt(c.dolly->transform().localPosition, {0, 0, 0});  // only remembered
    fx.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAt(c.dolly->transform().localPosition, far);
    }
    fx.RunSeconds(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAt(c.dolly->transform().localPosition, c.end);
    }
}

TEST_F(Dolly, ANewMoveReplacesARunningOneFromWhereTheCameraIs) {
    fx.Step();
    dolly->MoveToClose(0, false);
    fx.RunSeconds(0.1);
    const Vec3 between = At();
    EXPECT_GT(between.z, far.z + 0.01f);
    dolly->MoveToNormal(0, false);
    fx.Step();
    EXPECT_NEAR(At().z, between.z, 0.2);  // no jump back to far or on to close
    fx.RunSeconds(0.35);
    // All three axes count here: close lies at x 0.6 and normal at x 0, so a replaced move that
    // went on running would show.
    ExpectAt(At(), normal);
}
