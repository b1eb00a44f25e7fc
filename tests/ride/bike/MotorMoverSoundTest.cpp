// The bike's engine sound: what it sends (rpm, load, volume with the limiter's beat and the
// pause fade), which profile it plays, and the horn.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "core/AudioManager.h"
#include "core/MainManager.h"
#include "core/UtilityScenes.h"
#include "engine/audio/EngineSound.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/core/Resources.h"
#include "ride/bike/EngineSoundRules.h"
#include "support/LogCapture.h"

using bike_rig::BikeRig;
using namespace engine_sound_rules;

// Checks the engine sound at two levels: the rules for rpm, load and limiter volume as plain
// calculations, then a riding bike whose EngineSound is read back. Volume follows the effects
// volume of the AudioManager. Instance() creates that manager while Find() only looks for one, so
// which of them a test calls decides whether the engine can be heard. Whatever the bike must find
// when it starts, such as the manager or a sound profile, is set up in the rig's configure
// callback.
TEST(MotorMoverSound, SoundRpmMapsIdleToTheSoundIdleAndKeepsTheCeiling) {
    struct Case {
        float r, minSound, expected;
    } cases[] = {{1000, 1000, 1000},
                 {12000, 1000, 12000},
                 {1000, 2000, 2000},
                 {12000, 2000, 12000},
                 {6500, 2000, 7000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // The range from 1000 to 12000 rpm is stretched linearly onto minSound to 12000. 6500 is
        // halfway, so with a sound idle of 2000 it becomes 2000 + 0.5 x 10000 = 7000.
        EXPECT_FLOAT_EQ(SoundRpm(c.r, c.minSound, 1000, 12000), c.expected);
    }
    // Equal minimum and maximum leave a range of zero width, which must give the sound idle and
    // not a division by zero.
    EXPECT_FLOAT_EQ(SoundRpm(5000, 1500, 8000, 8000), 1500) << "a bike without an rpm range sounds at idle";
}

TEST(MotorMoverSound, LoadUnderThrottleLeanAndBrake) {
    struct Case {
        const char* name;
        bool gas, brake;
        float tiltEffect, load;
    } cases[] = {{"full throttle upright", true, false, 1, 0.56f},
                 {"throttle, leaning away half of it", true, false, 0.5f, 0.50f},
                 {"throttle and brake", true, true, 1, 0.44f},
                 {"coasting", false, false, 1, 0.44f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Throttle moves the load from 0.44 towards 0.56 by the tilt effect: at half effect, 0.44
        // + 0.12 x 0.5 = 0.50. Braking cancels the throttle and leaves 0.44.
        EXPECT_FLOAT_EQ(LoadTarget(c.gas, c.brake, c.tiltEffect, 0.44f, 0.56f), c.load);
    }
}

TEST(MotorMoverSound, TheRevLimiterBeatsQuietThenLoud) {
    RevLimiterPulse pulse;
    // One-millisecond steps make the frame counts read as milliseconds; the tolerance below allows
    // about two of them.
    const float dt = 0.001f;
    int quiet = 0, loud = 0;
    // One whole beat: quiet frames, then loud ones until it turns quiet again.
    while (pulse.Step(dt, 1, 0.7f) < 0.5f) ++quiet;
    // The call that ended the quiet loop already returned a loud frame, so it is counted here.
    ++loud;
    while (pulse.Step(dt, 1, 0.7f) > 0.5f) ++loud;
    EXPECT_NEAR(quiet * dt, 0.036f, 0.0021f);
    EXPECT_NEAR(loud * dt, 0.06f, 0.0021f);
    EXPECT_FLOAT_EQ(RevLimiterPulse{}.Step(dt, 1, 0.7f), 0.7f * 0.55f);
    // The extra parentheses are required: the commas inside the braces would otherwise split the
    // macro's arguments. A pulse started outside its quiet part returns the full 0.7 instead of
    // 0.385.
    EXPECT_FLOAT_EQ((RevLimiterPulse{false, 0}.Step(dt, 1, 0.7f)), 0.7f);
}

TEST(MotorMoverSound, TheEngineFollowsTheBikeAndFadesOutWhilePaused) {
    // The sound manager whose effects volume the engine follows, as the game keeps one.
    bike_rig::RigOptions o;
    o.configure = [](engine::GameObject&, MotorMover&) { AudioManager::Instance(); };
    BikeRig rig(o);
    engine::EngineSound* sound = rig.bike->GetEngineSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    rig.Ride(true);
    rig.RunSeconds(3);
    const float full = AudioManager::Instance()->SfxVolume() * rig.bike->maxEngineVolume;
    EXPECT_NEAR(sound->Volume(), full, 0.01f);
    EXPECT_NEAR(sound->Load(), 0.56f, 0.01f);
    EXPECT_NEAR(
        sound->RPM(),
        SoundRpm(rig.bike->curRpm, rig.bike->MinSoundRPM, rig.bike->MinEngineRPM, rig.bike->MaxEngineRPM), 1);

    // Paused: the frame time all but stops, the fade runs in real time.
    MainManager::realtime = 1.0f / 60;
    Utility::PauseGame(false);
    rig.Step(30);  // half a second
    EXPECT_LT(sound->Volume(), full * 0.1f);
    Utility::ResumeGame();
    rig.RunSeconds(2);
    EXPECT_NEAR(sound->Volume(), full, 0.02f);
    MainManager::realtime = 0;
}

// With no sound manager the engine stays silent, and asking for the volume makes none.
TEST(MotorMoverSound, WithNoSoundManagerTheEngineIsSilentAndNoneIsMade) {
    BikeRig rig;
    rig.Ride(true);
    rig.RunSeconds(1);
    EXPECT_NEAR(rig.bike->GetEngineSound()->Volume(), 0, 1e-3);
    // Find() is used because Instance() would create the very manager whose absence is being
    // checked.
    EXPECT_EQ(AudioManager::Find(), nullptr);
}

TEST(MotorMoverSound, MutedEffectsSilenceTheEngine) {
    BikeRig rig;
    rig.Ride(true);
    rig.RunSeconds(1);
    AudioManager::Instance()->SetSfxMute(true);
    rig.RunSeconds(2);
    EXPECT_NEAR(rig.bike->GetEngineSound()->Volume(), 0, 1e-3);
}

TEST(MotorMoverSound, TheBikesProfilePlaysAndAnUnknownNameFallsBackToTheDefault) {
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "known" : "unknown");
        // Capturing starts before the rig is built, since the profile is looked up and a missing
        // name reported during construction.
        LogCapture log;
        bike_rig::RigOptions o;
        o.configure = [known](engine::GameObject&, MotorMover&) {
            MotorManager::GetSelectedMotor()->soundEventName = known ? "engine_twin" : "engine_none";
            // The lookup has two steps: the motor's event name selects an entry here, and that
            // entry's second name completes the resource path registered below.
            AudioManager::Instance()->bikeSounds = {{"engine_twin", "Twin"}};
            engine::CurrentResources().Register(
                "_BikeSounds/Twin",
                std::make_shared<engine::EngineSoundProfile>(engine::EngineSoundProfile::Twin()));
        };
        BikeRig rig(o);
        // The bike keeps the requested name even when it is unknown; only the profile that plays
        // falls back.
        EXPECT_EQ(rig.bike->eventName, known ? "engine_twin" : "engine_none");
        ASSERT_NE(rig.bike->GetEngineSound(), nullptr);
        const bool logged = std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
            return l.find("engine_none") != std::string::npos;
        });
        EXPECT_EQ(logged, !known);
    }
}

TEST(MotorMoverSound, TheHornIsHeldBetweenPressAndRelease) {
    BikeRig rig;
    rig.bike->HornPressed();
    EXPECT_TRUE(rig.bike->isHorning);
    rig.bike->HornReleased();
    EXPECT_FALSE(rig.bike->isHorning);
}
