// Touching traffic, the crash and its call order, the stall, the respawn and its blink.
#include <gtest/gtest.h>

#include "BikeRig.h"

using namespace bike_rig;

// Puts the bike in contact with one vehicle and reads which of three outcomes follows: a crash, a
// bump, or the vehicle taken off the road. For a vehicle going the same way, the crash limit lies
// between 49 and 51 km/h of closing speed. A bump sets the bike's speed from the vehicle's: 60 -
// 13 = 47 behind it, 60 - 4 = 56 when its front is behind the bike's, and 0 where the result would
// be negative.
TEST(MotorMoverContact, ContactOutcomesOnTheRoad) {
    struct Case {
        const char* what;
        bool oncoming;
        // The vehicle's front is at vehicleZ + 2.2, against the bike's at 1.1. At z -1.5 it is at
        // 0.7, still beside the bike; at z -3 it is at -0.8 and counts as passed.
        float vehicleZ, vehicleKmh, bikeKmh;
        bool crashes, parked;
        float bikeKmhAfter;  // for a bump
    };
    // Bike front length 1.1 at z 0; vehicle front length 2.2.
    const Case cases[] = {
        {"oncoming at low speed", true, 3, 20, 40, true, false, 0},
        {"parked car, 51 km/h closing", false, 3, 0, 51, true, false, 0},
        {"49 km/h closing: a hard bump", false, 3, 0, 49, false, false, 0},
        {"slow closing: 13 km/h under the car", false, 3, 60, 70, false, false, 47},
        {"car front behind the bike's front: 4 km/h under", false, -1.5f, 60, 70, false, false, 56},
        {"car already passed: it is parked", false, -3, 90, 70, false, true, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BikeRig rig;
        rig.bike->curSpeed = c.bikeKmh * kKmh;
        // The count is set by hand, so the expected 4 shows that parking a vehicle takes one off
        // it, while a crash or a bump leaves it at 5.
        TrafficManager::Instance()->activeTrafficVehicleCount = 5;
        TrafficMover* v = rig.AddVehicle(kLane, c.vehicleZ, c.vehicleKmh, c.oncoming);
        rig.bike->HitVehicle(*v);
        EXPECT_EQ(rig.bike->isCrashed, c.crashes);
        EXPECT_EQ(!v->isActive, c.parked);
        EXPECT_EQ(TrafficManager::Instance()->activeTrafficVehicleCount, c.parked ? 4 : 5);
        // A crash or a parked vehicle is not a bump, so the flag that holds back throttle and lean
        // has to stay off. These rows have no speed to compare.
        if (c.crashes || c.parked) {
            EXPECT_FALSE(rig.bike->hasHitVehicle);
            continue;
        }
        EXPECT_TRUE(rig.bike->hasHitVehicle);
        EXPECT_TRUE(v->hasBeenHit);
        EXPECT_NEAR(rig.Kmh(), std::max(0.0f, c.bikeKmhAfter), 1e-3);
    }
}

// An oncoming car at this spot crashes a bike that is going in a running ride. While the bike
// blinks or after the end, the same contact must neither crash it nor tell the HUD of a game over.
TEST(MotorMoverContact, NoContactWhileBlinkingOrAfterTheRide) {
    for (bool blinking : {true, false}) {
        SCOPED_TRACE(blinking ? "blinking" : "ride finished");
        BikeRig rig;
        if (blinking)
            GameStateManager.motorState = MotorState::Blinking;
        else
            GameStateManager.gameState = GameState::Finished;
        rig.bike->HitVehicle(*rig.AddVehicle(kLane, 3, 20, true));
        EXPECT_FALSE(rig.bike->isCrashed);
        EXPECT_EQ(rig.hud->gameOverCalls, 0);
    }
}

// The hit location names the side of the vehicle, and the bike is moved out on that side until a
// gap of 0.1 is left. From behind that gives z = 3.5 - 2.2 - 1.1 - 0.1 = 0.1; from a side the bike
// ends 0.9 + 0.45 + 0.1 = 1.45 from the car's centre.
TEST(MotorMoverContact, BumpPushesTheBikeClearAndItStaysClear) {
    struct Case {
        const char* what;
        float vehicleX, vehicleZ;
        HitLocation where;
    };
    const Case cases[] = {
        {"into its rear", kLane, 3.5f, HitLocation::Back},
        {"on its right side", kLane - 0.8f, 0.5f, HitLocation::Right},
        {"on its left side", kLane + 0.8f, 0.5f, HitLocation::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BikeRig rig;
        rig.PlaceAt(kLane, 0);
        rig.bike->curSpeed = 70 * kKmh;
        TrafficMover* v = rig.AddVehicle(c.vehicleX, c.vehicleZ, 60);
        rig.bike->HitVehicle(*v);
        EXPECT_EQ(rig.bike->vehicleHitLocation, c.where);
        const engine::Vec3 pushed = rig.bike->transform().localPosition;
        switch (c.where) {
            case HitLocation::Back:
                EXPECT_NEAR(pushed.z, c.vehicleZ - 2.2f - 1.1f - 0.1f, 1e-4);
                break;
            case HitLocation::Right:
                EXPECT_NEAR(pushed.x, c.vehicleX + 0.9f + 0.45f + 0.1f, 1e-4);
                break;
            case HitLocation::Left:
                EXPECT_NEAR(pushed.x, c.vehicleX - 0.9f - 0.45f - 0.1f, 1e-4);
                break;
        }
        // The next frame starts from where the bump put the bike, not from before it.
        rig.Ride(false, false, 0);
        rig.Step();
        EXPECT_NEAR(rig.bike->GetPosX(), pushed.x, 0.02);
        EXPECT_NEAR(rig.bike->GetPosZ(), pushed.z + rig.bike->curSpeed / 60, 0.02);
    }
}

// Throttle and full right steering stay held throughout. The first 25 steps are about 0.42 s,
// inside the half second in which both are held back; 8 more make 0.55 s, and the step after that
// leans right again.
TEST(MotorMoverContact, AfterABumpNoThrottleAndNoLeanIntoTheVehicle) {
    BikeRig rig;
    rig.bike->curSpeed = 70 * kKmh;
    // The bike is on the car's left; steering right would lean into it.
    rig.bike->HitVehicle(*rig.AddVehicle(kLane + 0.8f, 0.5f, 60));
    ASSERT_EQ(rig.bike->vehicleHitLocation, HitLocation::Left);
    const float bumped = rig.Kmh();
    rig.Ride(true, false, 1);
    for (int i = 0; i < 25; ++i) {
        rig.Step();
        EXPECT_LE(rig.bike->curMotorRotation, 0);
    }
    EXPECT_LT(rig.Kmh(), bumped);  // drag, no throttle
    EXPECT_TRUE(rig.bike->hasHitVehicle);
    rig.Step(8);  // past half a second
    EXPECT_FALSE(rig.bike->hasHitVehicle);
    EXPECT_EQ(rig.bike->vehicleHitTimer, 0);
    rig.Step();
    EXPECT_GT(rig.bike->curMotorRotation, 0);
}

// The first bump leaves the bike slower than the car, so its speed is put back before the second
// contact. Without a restart the flag would be gone by 0.8 s; counted from the second bump, that
// moment is 0.4 s, and 8 more steps make it 0.53 s.
TEST(MotorMoverContact, SecondBumpRestartsTheHalfSecond) {
    BikeRig rig;
    rig.bike->curSpeed = 70 * kKmh;
    rig.bike->HitVehicle(*rig.AddVehicle(kLane, 3.5f, 60));
    rig.Step(24);  // 0.4 s
    rig.bike->curSpeed = 70 * kKmh;
    rig.bike->HitVehicle(*rig.AddVehicle(kLane, rig.bike->GetPosZ() + 3.5f, 60));
    rig.Step(24);  // 0.8 s after the first, 0.4 s after the second
    EXPECT_TRUE(rig.bike->hasHitVehicle);
    rig.Step(8);
    EXPECT_FALSE(rig.bike->hasHitVehicle);
}

TEST(MotorMoverContact, CrashRunsItsStepsInOrder) {
    for (bool braked : {false, true}) {
        SCOPED_TRACE(braked ? "brake used" : "brake never used");
        BikeRig rig;
        // By the time the rider's head is thrown: marked crashed and the HUD has ended the ride;
        // the crash is not yet counted and the bike is still drawn.
        std::string seen;
        // The camera push comes in the middle of Crash, so a callback on it can record which steps
        // are done by then. Moving a step across the push changes the recorded text.
        rig.cameraMover->onPush = [&] {
            seen = std::string(rig.bike->isCrashed ? "crashed " : "") +
                   (rig.hud->gameOverCalls == 1 ? "hud-game-over " : "") +
                   (GameStateManager.gameState == GameState::Finished ? "finished " : "") +
                   (PlayerStats.lifetimeCrashes == 0 ? "not-counted " : "") +
                   (rig.BodyVisible() ? "visible" : "");
        };
        // No step runs between this press and the crash, so the press alone has to count as having
        // braked.
        if (braked) rig.input->OnLeftBrakePressed();
        rig.bike->Crash();
        EXPECT_EQ(seen, "crashed hud-game-over finished not-counted visible");
        EXPECT_TRUE(rig.bike->isCrashed);
        EXPECT_EQ(PlayerStats.lifetimeCrashes, 1);
        EXPECT_FALSE(rig.BodyVisible());
        EXPECT_EQ(Globals.needToShowTutorialBrake, !braked);
        EXPECT_EQ(GameStateManager.gameState, GameState::Finished);
        // A crash after the end is ignored.
        rig.bike->Crash();
        EXPECT_EQ(PlayerStats.lifetimeCrashes, 1);
    }
}

// A crash stops the bike on the spot even with 80 km/h set. ResetMotor(false) then gives it a
// fresh start instead of its old speed and place.
TEST(MotorMoverContact, CrashedBikeOnlyWindsDownUntilReset) {
    BikeRig rig;
    rig.bike->curSpeed = 80 * kKmh;
    rig.bike->Crash();
    const float z = rig.bike->GetPosZ();
    rig.Step(30);
    EXPECT_EQ(rig.bike->GetPosZ(), z);
    // The HUD puts it back with time left: start lane, base speed, blinking.
    GameStateManager.gameState = GameState::Running;
    rig.bike->ResetMotor(false);
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_NEAR(rig.bike->GetPosX(), kLane, 1e-5);
    EXPECT_NEAR(rig.Kmh(), 20, 1e-4);
    EXPECT_EQ(rig.bike->curGear, 2);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Blinking);
    // The last entry alone is compared, because the crash came earlier and may have logged calls
    // of its own.
    EXPECT_EQ(Calls().back(), "CameraReset");
    rig.Step(10);
    EXPECT_GT(rig.bike->GetPosZ(), z);
}

// ResetMotor(true) keeps the speed set before the crash and shows the body that the crash hid. The
// start lane changes sign when driving on the left.
TEST(MotorMoverContact, ResumingKeepsSpeedAndDoesNotBlink) {
    BikeRig rig;
    Globals.driveOnLeft = true;
    rig.bike->curSpeed = 80 * kKmh;
    rig.bike->Crash();
    rig.bike->ResetMotor(true);
    EXPECT_NEAR(rig.bike->GetPosX(), -kLane, 1e-5);
    EXPECT_NEAR(rig.Kmh(), 80, 1e-3);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Going);
    EXPECT_TRUE(rig.BodyVisible());
}

// 5 - 13 = -8 is held at 0. The next step takes the standing bike as stalled and restarts it at 20
// km/h, blinking, with no game over and no crash counted.
TEST(MotorMoverContact, StallRespawnsWithoutACrash) {
    BikeRig rig;
    rig.bike->curSpeed = 30 * kKmh;
    // Into the back of a car doing 5 km/h: the bump leaves the bike at 0.
    rig.bike->HitVehicle(*rig.AddVehicle(kLane, 3.5f, 5));
    ASSERT_EQ(rig.Kmh(), 0);
    rig.Step();
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_NEAR(rig.Kmh(), 20, 1e-4);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Blinking);
    EXPECT_EQ(rig.hud->gameOverCalls, 0);
    EXPECT_EQ(PlayerStats.lifetimeCrashes, 0);
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    // The camera rig is reset though it was never pushed.
    EXPECT_EQ(Calls(), std::vector<std::string>{"CameraReset"});
}

// A blink is 15 intervals of 0.12 s, 1.8 s in total, so it starts and ends with the bike shown.
// Sampling mid-interval leaves 0.06 s to either edge, more than a step of 1/60 s, and the end is
// checked from both sides.
TEST(MotorMoverContact, BlinkTimeline) {
    BikeRig rig;
    rig.bike->BlinkMotor();
    const double start = engine::Time::time;
    // Times count from the start of the blink, so step rounding does not add up over the
    // intervals. The 1e-6 keeps a clock that is a hair short from costing one more step.
    auto runTo = [&](double t) {
        while (engine::Time::time - start < t - 1e-6) rig.Step();
    };
    // Sampled in the middle of each 0.12 s interval: shown, hidden, shown, ... shown.
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(testing::Message() << "interval " << k);
        runTo(0.06 + 0.12 * k);
        EXPECT_EQ(rig.BodyVisible(), k % 2 == 0);
        EXPECT_EQ(GameStateManager.motorState, MotorState::Blinking);
    }
    runTo(1.78);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Blinking);
    runTo(1.84);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Going);
    EXPECT_TRUE(rig.BodyVisible());
}

// Left running, the first blink would end at 1.8 s and set Going in the middle of the second. At
// 2.85 s the second is 1.85 s old and done.
TEST(MotorMoverContact, BlinkStartedDuringABlinkRestartsIt) {
    BikeRig rig;
    rig.bike->BlinkMotor();
    rig.RunSeconds(1.0);
    rig.bike->BlinkMotor();
    rig.RunSeconds(1.0);  // 2 s after the first: the second still runs
    EXPECT_EQ(GameStateManager.motorState, MotorState::Blinking);
    rig.RunSeconds(0.85);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Going);
    EXPECT_TRUE(rig.BodyVisible());
}

// 12 x 0.12 = 1.44 s stays inside the blink's 1.8 s, so the bike is visible because the ride is
// over and not because the blink has ended.
TEST(MotorMoverContact, BlinkShowsTheBikeOnceTheRideIsOver) {
    BikeRig rig;
    rig.bike->BlinkMotor();
    GameStateManager.gameState = GameState::Finished;
    for (int i = 0; i < 12; ++i) {
        rig.RunSeconds(0.12);
        EXPECT_TRUE(rig.BodyVisible());
    }
}
