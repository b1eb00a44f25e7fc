// The bike on a fixture road: braking and drag, the barriers and their re-arm, the gearbox and
// engine model with the limiter, and the lane it reports.
#include <gtest/gtest.h>

#include <cmath>

#include "BikeRig.h"
#include "engine/anim/Animator.h"

using namespace bike_rig;

// Drives a bike on a fixture road frame by frame and checks the speed, position, gearbox and lane
// that come out. Each case builds its own rig, writes the starting state straight into the bike or
// the shared GameStateManager, sets the held controls with Ride where it needs them, and then
// steps. PlaceAt comes before Step, because barrier contact and lane are worked out during the
// step. Speeds are stored in units per second, where one unit is 2.5 km/h, and frames last a
// sixtieth of a second.
TEST(MotorMoverMotion, DerivedStatsAtSceneStart) {
    RigOptions o;
    o.powerSteps = 2;
    o.handlingSteps = 1;
    o.brakingSteps = 3;
    BikeRig rig(o);
    // Stored speeds are multiplied by 2.5 to compare in km/h: two power steps give 129 + 9 = 138,
    // and three braking steps give 39.5 + 8.25 = 47.75 km/h per second.
    EXPECT_NEAR(rig.bike->GetMaxSpeed() * 2.5f, 129 + 2 * 4.5f, 1e-3);
    EXPECT_NEAR(rig.bike->handling, 575, 1e-3);
    EXPECT_NEAR(rig.bike->braking * 2.5f, 39.5f + 3 * 2.75f, 1e-3);
    EXPECT_NEAR(rig.bike->baseSpeed, 8, 1e-5);
    EXPECT_NEAR(rig.bike->quarterWidth, 0.225f, 1e-6);
}

TEST(MotorMoverMotion, SelectedBikeIndexOutsideTheRosterUsesTheClampedBike) {
    for (int index : {-3, 7}) {
        SCOPED_TRACE(index);
        RigOptions o;
        o.power = 100;
        BikeRig rig(o);
        GameStateManager.selectedMotorIndex = index;  // a damaged profile
        // The index changes after the rig is built, so the stats have to be derived again. Both
        // bad indices must give 100 x 0.9 + 84 = 174 km/h.
        rig.bike->DeriveStats();
        EXPECT_NEAR(rig.bike->GetMaxSpeed() * 2.5f, 100 * 0.9f + 84, 1e-3);
    }
}

TEST(MotorMoverMotion, BrakingFromTopSpeedStopsAtTwentyKmh) {
    BikeRig rig;
    rig.bike->curSpeed = rig.bike->maxSpeed;
    rig.Ride(false, true);
    // The minimum is tracked over all ten seconds, because the final speed alone would hide a dip
    // below 20 km/h that recovered.
    float lowest = 1e9f;
    for (int i = 0; i < 600; ++i) {
        rig.Step();
        lowest = std::min(lowest, rig.Kmh());
    }
    EXPECT_NEAR(lowest, 20, 1e-4);
    EXPECT_NEAR(rig.Kmh(), 20, 1e-4);
    EXPECT_FALSE(rig.bike->isCrashed);
}

TEST(MotorMoverMotion, BarrierContactBouncesOrCrashes) {
    struct Case {
        const char* what;
        float kmh;
        MotorState state;
        bool finishedWithResults;
        bool crashes;
    };
    // The limit is exclusive: 100 km/h still bounces and 100.5 crashes. Blinking, or a finished
    // ride with its results showing, turns even 180 km/h into a bounce.
    const Case cases[] = {
        {"exactly 100 km/h", 100, MotorState::Going, false, false},
        {"just above 100 km/h", 100.5f, MotorState::Going, false, true},
        {"fast while blinking", 180, MotorState::Blinking, false, false},
        {"fast behind the results", 180, MotorState::Going, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BikeRig rig;
        if (c.finishedWithResults) {
            GameStateManager.gameState = GameState::Finished;
            rig.hud->panelGameOverActive = true;
        }
        const float right = GameStateManager.terrainRightBorder;
        rig.PlaceAt(right + 0.3f, 10);
        rig.bike->curSpeed = c.kmh * kKmh;
        GameStateManager.motorState = c.state;
        rig.Step();
        EXPECT_EQ(rig.bike->isCrashed, c.crashes);
        // A crash has no bounce, so the position, speed and shake checks below apply only to the
        // surviving cases.
        if (c.crashes) continue;
        // Put back at the margin, 13 km/h slower once (and a frame of drag).
        EXPECT_NEAR(rig.bike->GetPosX(), right - rig.bike->quarterWidth, 1e-3);
        EXPECT_NEAR(rig.Kmh(), c.kmh - 13, 0.1);
        EXPECT_FALSE(rig.bike->canPlayHit);
        ASSERT_EQ(rig.shaker->crashes.size(), 1u);
        // The shaker gets the speed after the loss but before drag, hence the tighter tolerance:
        // 180 km/h in, 167 reported.
        EXPECT_NEAR(rig.shaker->crashes[0], c.kmh - 13, 1e-3);
        // Still against the barrier a second later, behind the results too: riding on, not frozen.
        const float z = rig.bike->GetPosZ();
        rig.RunSeconds(1);
        EXPECT_GT(rig.bike->GetPosZ(), z + 10);
    }
}

TEST(MotorMoverMotion, BounceReArmsOnlyWellInsideTheRoad) {
    BikeRig rig;
    const float left = GameStateManager.terrainLeftBorder;
    rig.PlaceAt(left - 0.3f, 0);
    rig.bike->curSpeed = 60 * kKmh;
    rig.Step();
    ASSERT_FALSE(rig.bike->canPlayHit);
    const float afterBounce = rig.Kmh();
    EXPECT_NEAR(afterBounce, 47, 0.1);

    // Against the barrier again: no more speed lost, and the throttle does nothing.
    rig.Ride(true);
    // The bounce put the bike back at the margin, so it has to be pushed out again to make
    // contact. With canPlayHit still false, this contact must not cost another 13 km/h.
    rig.PlaceAt(left - 0.3f, rig.bike->GetPosZ());
    rig.Step(30);
    EXPECT_LT(rig.Kmh(), afterBounce);
    EXPECT_GT(rig.Kmh(), afterBounce - 3 * 0.5f - 0.01f);  // half a second of drag at most
    EXPECT_EQ(rig.shaker->crashes.size(), 1u);

    // Just inside two half-widths from the border: still not armed; further in: armed.
    rig.PlaceAt(left + 2 * rig.bike->halfWidth - 0.01f, rig.bike->GetPosZ());
    rig.Ride(false);
    rig.Step();
    EXPECT_FALSE(rig.bike->canPlayHit);
    // The two placements bracket the re-arm distance, 0.01 short of it and 0.05 past it, so a
    // changed threshold fails one of them.
    rig.PlaceAt(left + 2 * rig.bike->halfWidth + 0.05f, rig.bike->GetPosZ());
    rig.Step();
    EXPECT_TRUE(rig.bike->canPlayHit);
}

TEST(MotorMoverMotion, ScrapingFollowsTheSteeringIntoTheBarrier) {
    BikeRig rig;
    rig.bike->curSpeed = 60 * kKmh;
    rig.Ride(false, false, 1);
    rig.PlaceAt(GameStateManager.terrainRightBorder + 0.3f, 0);
    rig.Step();
    EXPECT_TRUE(rig.bike->isScrapingRight);
    EXPECT_FALSE(rig.bike->isScrapingLeft);
    GameStateManager.isInCrossroad = true;
    // Pushed past the border once more, so the flag clears because of the crossroad and not
    // because the contact ended.
    rig.PlaceAt(GameStateManager.terrainRightBorder + 0.3f, rig.bike->GetPosZ());
    rig.Step();
    EXPECT_FALSE(rig.bike->isScrapingRight);
}

TEST(MotorMoverMotion, AutomaticGearsNeverJumpTheEngineSpeed) {
    BikeRig rig;
    rig.Ride(true);
    float lastRpm = rig.bike->curRpm;
    int lastGear = rig.bike->curGear;
    int shifts = 0;
    float biggestStepAtShift = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        rig.Step();
        // Frames with changingGear set are measured too, since the engine speed could also jump
        // while the clutch wait runs or as it ends.
        if (rig.bike->curGear != lastGear || rig.bike->changingGear) {
            biggestStepAtShift = std::max(biggestStepAtShift, std::fabs(rig.bike->curRpm - lastRpm));
            // Adds one only when the gear index really changed; frames that merely wait on the
            // clutch add zero.
            shifts += rig.bike->curGear != lastGear;
        }
        // A frame after a shift the engine is eased, not put at the new gear's speed.
        lastRpm = rig.bike->curRpm;
        lastGear = rig.bike->curGear;
    }
    EXPECT_GE(shifts, 5);  // through every gear
    EXPECT_EQ(rig.bike->curGear, static_cast<int>(rig.bike->GearRatio.size()) - 1);
    // One gear apart is 30% of the engine speed (about 2500 rpm); a frame moves a sixth of it.
    EXPECT_LT(biggestStepAtShift, 700);
}

TEST(MotorMoverMotion, ManualShiftIsSmoothedUntilWithinFiftyRpm) {
    BikeRig rig(ManualGears());
    rig.bike->curSpeed = 40 * kKmh;
    rig.Step(60);  // settled in first gear
    ASSERT_EQ(rig.bike->curGear, 2);
    const float before = rig.bike->curRpm;
    rig.bike->GearUp();
    EXPECT_EQ(rig.bike->curGear, 3);
    EXPECT_TRUE(rig.bike->changingGear);
    EXPECT_TRUE(rig.bike->mClutchEffect);
    // Four frames are about 0.067 s, just past the wait, so changingGear is already off while the
    // smoothing still runs.
    rig.Step(4);  // the 0.05 s clutch wait: the engine holds
    EXPECT_FALSE(rig.bike->changingGear);
    int frames = 0;
    float previous = rig.bike->curRpm;
    EXPECT_NEAR(previous, before, 100);
    // The frame cap keeps a smoothing that never finishes from hanging the test.
    while (rig.bike->mClutchEffect && frames < 120) {
        rig.Step();
        ++frames;
        // Recomputed every frame from the current speed, because the speed can change while the
        // engine is being eased.
        const float target = motor_rules::GearedRpm(rig.bike->curSpeed, rig.bike->GearRatio[3], 5.5f);
        // Each frame closes 10/60, a sixth, of the remaining gap: from 3000 rpm towards 2400 the
        // next value is 2900. The result is floored at 1000 rpm.
        const float expected = previous + (target - previous) * 10.0f / 60.0f;
        EXPECT_NEAR(rig.bike->curRpm, std::max(expected, 1000.0f), 40) << "frame " << frames;
        previous = rig.bike->curRpm;
    }
    EXPECT_GT(frames, 10);
    const float target = motor_rules::GearedRpm(rig.bike->curSpeed, rig.bike->GearRatio[3], 5.5f);
    EXPECT_LT(std::fabs(rig.bike->curRpm - std::max(target, 1000.0f)), 60);
}

TEST(MotorMoverMotion, ManualGearsFollowSmallChangesAtOnceAndSmoothLargeOnes) {
    BikeRig rig(ManualGears());
    rig.bike->curSpeed = 25 * kKmh;
    rig.Step(120);
    ASSERT_FALSE(rig.bike->mClutchRpmSmooth);
    const float ratio = rig.bike->GearRatio[2];
    // Under 1000 rpm of change: followed in the same frame.
    rig.bike->curSpeed += 500 / motor_rules::GearedRpm(1, ratio, 5.5f);
    rig.Step();
    EXPECT_NEAR(rig.bike->curRpm, motor_rules::GearedRpm(rig.bike->curSpeed, ratio, 5.5f), 1);
    // Over 1000 rpm: eased.
    rig.bike->curSpeed += 2000 / motor_rules::GearedRpm(1, ratio, 5.5f);
    rig.Step();
    const float geared = motor_rules::GearedRpm(rig.bike->curSpeed, ratio, 5.5f);
    // Closing a sixth of the 2000 rpm gap in this frame would leave about 1667, well beyond the
    // 1000 demanded here.
    EXPECT_LT(rig.bike->curRpm, geared - 1000);
    EXPECT_TRUE(rig.bike->mClutchRpmSmooth);
}

TEST(MotorMoverMotion, RevLimiterBelowTheTopGearOnly) {
    struct Case {
        const char* what;
        bool hasLimiter;
        bool topGear;
        bool comesOn;
    };
    const Case cases[] = {{"first gear", true, false, true},
                          {"top gear", true, true, false},
                          {"bike without a limiter", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Manual gears hold the chosen gear, so the engine can climb to its limit instead of being
        // shifted up first.
        BikeRig rig(ManualGears());
        rig.bike->hasRevLimiter = c.hasLimiter;
        const int top = static_cast<int>(rig.bike->GearRatio.size()) - 1;
        if (c.topGear) {
            rig.bike->ShiftGear(top);
            // Starts the top gear near its working speed; ten frames also outlast the 0.05 s
            // clutch wait.
            rig.bike->curSpeed = rig.bike->maxSpeed * 0.8f;
            rig.Step(10);
        }
        rig.Ride(true);
        bool seen = false;
        // Up to a minute of full throttle. The loop stops at the first sighting, so the cases
        // expecting no limiter run the whole minute.
        for (int i = 0; i < 60 * 60 && !seen; ++i) {
            rig.Step();
            seen = rig.bike->isRevLimiterActive;
        }
        EXPECT_EQ(seen, c.comesOn);
        if (!seen) continue;
        EXPECT_NEAR(rig.bike->curEngineSoundPitch, 0.95f, 1e-6);
        // With a 12000 rpm maximum, the limiter's own value must be above 11895 while the engine
        // itself stays at or below 11900.
        EXPECT_GT(rig.bike->rpmForRevLimiter, rig.bike->MaxEngineRPM - 105);
        EXPECT_LE(rig.bike->curRpm, rig.bike->MaxEngineRPM - 100);
        rig.Ride(false);  // off the throttle: the limiter goes off
        rig.Step();
        EXPECT_FALSE(rig.bike->isRevLimiterActive);
        EXPECT_NEAR(rig.bike->curEngineSoundPitch, 1, 1e-6);
    }
}

TEST(MotorMoverMotion, GearRequestsOutsideTheGearboxAreIgnored) {
    BikeRig rig(ManualGears());
    auto controller = std::make_shared<engine::AnimatorController>();
    // The hand's controller declares the trigger so that TriggerCount can show whether a request
    // worked the clutch.
    controller->parameters.push_back({"activateClutch", engine::AnimatorParameterType::Trigger, 0});
    auto* hand = rig.bike->gameObject().AddChild("LeftHand")->AddComponent<engine::Animator>();
    hand->SetController(controller);
    rig.bike->leftHandAnimator = hand;
    rig.bike->GearDown();  // below first gear
    EXPECT_EQ(rig.bike->curGear, 2);
    EXPECT_FALSE(rig.bike->mClutchEffect);
    rig.bike->ShiftGear(2);  // the same gear still engages the clutch smoothing
    EXPECT_TRUE(rig.bike->mClutchEffect);
    EXPECT_FALSE(rig.bike->changingGear);
    // The list size is one past the last valid index, the smallest request that is too high.
    rig.bike->ShiftGear(static_cast<int>(rig.bike->GearRatio.size()));
    EXPECT_EQ(rig.bike->curGear, 2);
    // First gear sits at index 2, so the reported gear is the index minus one.
    EXPECT_EQ(rig.bike->GetGear(), 1);
    EXPECT_EQ(hand->TriggerCount("activateClutch"), 0);
    rig.bike->GearUp();  // a real shift works the clutch hand
    EXPECT_EQ(hand->TriggerCount("activateClutch"), 1);
    EXPECT_EQ(rig.bike->GetGear(), 2);
}

TEST(MotorMoverMotion, GearboxWithoutFirstGearIsRefused) {
    RigOptions o;
    // Two entries fill only indices 0 and 1, leaving no first gear at index 2, and the bike ends
    // up disabled.
    o.gearRatio = {0, 0};
    BikeRig rig(o);
    EXPECT_FALSE(rig.bike->enabled());
    const float z = rig.bike->GetPosZ();
    rig.Step(10);  // no frame runs, nothing reads past the list
    EXPECT_EQ(rig.bike->GetPosZ(), z);
}

TEST(MotorMoverMotion, LeanAndHandlebarFollowTheSteering) {
    BikeRig rig;
    rig.bike->curSpeed = 100 * kKmh;
    rig.Ride(false, false, 1);
    rig.Step(60);
    // Taken after the ride, because drag has lowered the speed the target depends on. At handling
    // 550, 40 units per second would give 1.1 + 2.5 + 10 = 13.6.
    const float target = motor_rules::LeanTarget(rig.bike->handling, rig.bike->curSpeed, 1, false);
    EXPECT_NEAR(rig.bike->curMotorRotation, target, 0.05);
    // Strafe is the sideways move of one frame: a lean of 13.5 gives 13.5 x 0.8 / 60 = 0.18 units.
    EXPECT_NEAR(rig.bike->curStrafe, rig.bike->curMotorRotation * 0.8f / 60, 1e-3);
    EXPECT_NEAR(rig.bike->handleRotateAmount, 10, 0.01);
    EXPECT_GT(rig.bike->GetPosX(), kLane + 1);
    EXPECT_LE(rig.bike->GetPosX(), GameStateManager.terrainRightBorder);
}

TEST(MotorMoverMotion, LaneAndOncomingFlagEveryPhysicsStep) {
    BikeRig rig(TwoWayRoad());
    rig.PlaceAt(-4, 0);
    rig.Step(3);
    EXPECT_TRUE(rig.bike->isOnOppositeLane);
    EXPECT_EQ(rig.bike->laneId, 1);
    // Left-hand traffic swaps the sides, so the same x = -4 now belongs to the bike's own
    // direction.
    Globals.driveOnLeft = true;
    rig.Step(3);
    EXPECT_FALSE(rig.bike->isOnOppositeLane);
    // After the ride the step ends at once: the lane stays as it was.
    GameStateManager.gameState = GameState::Finished;
    // x = 2 lies in lane 0, so a laneId still at 1 shows that the lane was not worked out again.
    rig.PlaceAt(2, rig.bike->GetPosZ());
    rig.Step(3);
    EXPECT_EQ(rig.bike->laneId, 1);
}
