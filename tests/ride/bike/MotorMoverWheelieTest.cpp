// The wheelie: the 20 s charge, the 0.6 s rev-up, 8.3 s up on a full charge, releases in each
// phase, the landing, and the barrier bounce that blocks a new one.
#include <gtest/gtest.h>

#include "BikeRig.h"

using namespace bike_rig;

namespace {
// Takes the wheelie through its states: Charging, Charged, Preparing during the rev-up, Wheeling,
// then back to Charging. Charge skips the 20 s wait by setting the charge value and the state
// together, as StartWheelie needs a charged bike. Tests then start the wheelie, let time pass and
// end it by release, by an empty charge or by a barrier. Phases are reached by elapsed time, so
// the run lengths in a test add up and their order matters.
void Charge(BikeRig& rig) {
    rig.bike->curWheelieCharge = 1;
    rig.bike->wheelieState = WheelieState::Charged;
}
}  // namespace

TEST(MotorMoverWheelie, ChargeFillsInTwentySeconds) {
    BikeRig rig;
    rig.RunSeconds(19.8);
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charging);
    // 19.8 of 20 seconds is 0.99. The next 0.3 s passes the full mark, and the charge must stop at
    // exactly 1.
    EXPECT_NEAR(rig.bike->curWheelieCharge, 0.99f, 0.002f);
    rig.RunSeconds(0.3);
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charged);
    EXPECT_EQ(rig.bike->curWheelieCharge, 1);
}

TEST(MotorMoverWheelie, RevUpThenFrontUpUntilTheChargeRunsOut) {
    BikeRig rig;
    Charge(rig);
    rig.bike->curRpm = 5000;
    rig.bike->StartWheelie();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Preparing);
    // StartWheelie copies the current engine speed as the starting point of the wheelie's own
    // sound.
    EXPECT_EQ(rig.bike->curRpmSoundForWheelie, 5000);
    // The engine note: a blip, a dip, a second blip.
    rig.RunSeconds(0.1);
    EXPECT_EQ(rig.bike->targetRpmSoundForWheelie, rig.bike->MaxEngineRPM - 500);
    rig.RunSeconds(0.15);
    EXPECT_EQ(rig.bike->targetRpmSoundForWheelie, rig.bike->MinSoundRPM);
    rig.RunSeconds(0.15);
    EXPECT_EQ(rig.bike->targetRpmSoundForWheelie, rig.bike->MaxEngineRPM - 500);
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Preparing);
    // Brings the total to 0.65 s, just past the 0.6 s rev-up, so the wheel has been up for about
    // 0.05 s.
    rig.RunSeconds(0.25);
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Wheeling);

    rig.RunSeconds(2);
    EXPECT_GT(rig.bike->curWheelieValue, 30);
    EXPECT_LT(rig.bike->curWheelieValue, 36);
    rig.RunSeconds(6);  // 8.0 s up
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Wheeling);
    // Now about 8.55 s up, past the 8.3 s a full charge lasts. The quarter second since then
    // refills about 0.0125, within the bound below.
    rig.RunSeconds(0.5);
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charging);
    EXPECT_LT(rig.bike->curWheelieCharge, 0.03f);  // emptied, refilling again
    // The front comes down and lands once, shaking by the angle it had.
    rig.RunSeconds(3);
    EXPECT_EQ(rig.bike->curWheelieValue, 0);
    // Comparing the whole list also fails on a second landing shake or any other recorded call.
    EXPECT_EQ(Calls(), std::vector<std::string>{"FallShake 35"});
}

TEST(MotorMoverWheelie, ReleasingKeepsOrLosesTheCharge) {
    struct Case {
        const char* what;
        double releaseAfter;
        WheelieState after;
        float charge;
    };
    const Case cases[] = {
        {"during the rev-up: kept", 0.3, WheelieState::Charged, 1},
        {"up on the back wheel: lost", 2.0, WheelieState::Charging, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BikeRig rig;
        Charge(rig);
        rig.bike->StartWheelie();
        rig.RunSeconds(c.releaseAfter);
        rig.bike->EndWheelie();
        EXPECT_EQ(rig.bike->wheelieState, c.after);
        // Read before any further frame, since the second that follows would already refill a lost
        // charge by 0.05.
        EXPECT_NEAR(rig.bike->curWheelieCharge, c.charge, 1e-6);
        rig.RunSeconds(1);  // the stopped rev-up does not lift the front later
        EXPECT_NE(rig.bike->wheelieState, WheelieState::Wheeling);
    }
}

TEST(MotorMoverWheelie, WheelieChangesBrakingAndLean) {
    BikeRig rig;
    Charge(rig);
    rig.bike->StartWheelie();
    rig.RunSeconds(0.7);
    ASSERT_EQ(rig.bike->wheelieState, WheelieState::Wheeling);
    // Set after the rev-up so that exactly one frame of braking and drag separates it from the
    // reading. With 39.5 km/h per second of braking, that frame takes 0.066 + 0.05 km/h.
    rig.bike->curSpeed = 100 * kKmh;
    rig.Ride(false, true, 0.2f);
    rig.Step();
    // A tenth of the braking.
    EXPECT_NEAR(rig.Kmh(), 100 - (rig.bike->braking * 2.5f / 60) * 0.1f - 3.0f / 60, 1e-3);
    // Gives the lean time to reach its target, which is 1.8 times larger on the back wheel, while
    // staying well within the 8.3 s.
    rig.Step(40);
    ASSERT_EQ(rig.bike->wheelieState, WheelieState::Wheeling);
    EXPECT_NEAR(rig.bike->curMotorRotation,
                motor_rules::LeanTarget(rig.bike->handling, rig.bike->curSpeed, 0.2f, true), 0.1);
}

TEST(MotorMoverWheelie, BarrierBounceEndsItAndBlocksTheNextUntilBackInside) {
    BikeRig rig;
    Charge(rig);
    rig.bike->StartWheelie();
    rig.RunSeconds(0.7);
    ASSERT_EQ(rig.bike->wheelieState, WheelieState::Wheeling);
    rig.bike->curSpeed = 60 * kKmh;
    rig.PlaceAt(GameStateManager.terrainRightBorder + 0.2f, rig.bike->GetPosZ());
    rig.Step();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charging);
    // The bound leaves room for one frame of refill, 1/1200 or about 0.0008.
    EXPECT_LT(rig.bike->curWheelieCharge, 0.001f);

    // Charged again so that the barrier contact is the only thing left that can refuse the start.
    Charge(rig);
    rig.bike->StartWheelie();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charged);  // the bounce has not re-armed
    rig.PlaceAt(kLane, rig.bike->GetPosZ());
    // Re-arming happens during a frame, so moving the bike back is not enough without this step.
    rig.Step();
    rig.bike->StartWheelie();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Preparing);
}

TEST(MotorMoverWheelie, KeyWStartsAndEndsIt) {
    BikeRig rig;
    Charge(rig);
    engine::Input::FeedKey("w", true);
    // The key is fed before the input frame begins, so the bike's next step sees it as pressed.
    engine::Input::BeginFrame();
    rig.Step();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Preparing);
    engine::Input::FeedKey("w", false);
    engine::Input::BeginFrame();
    rig.Step();
    // Released one frame into the rev-up, so the charge is kept and the state returns to Charged,
    // not Charging.
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charged);
}
