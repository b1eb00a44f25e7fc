// The engine sound: its profile and start at scene start, the load, volume and sound rpm every
// frame (with the rev limiter's pulse and the fade while paused), the wind-down once the ride is
// over, and the horn.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/MainManager.h"
#include "core/MotorManager.h"
#include "core/UtilityScenes.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "ride/bike/BikeEngineSound.h"
#include "ride/bike/EngineSoundRules.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"

using engine::Lerp;

// The flag is set even when there is no audio manager to play the horn.
void MotorMover::HornPressed() {
    isHorning = true;
    if (auto* audio = AudioManager::Find()) audio->PlayMotorHorn();
}

void MotorMover::HornReleased() {
    isHorning = false;
    if (auto* audio = AudioManager::Find()) audio->StopMotorHorn();
}

// Resolves the sound anew through the object's handle on each call. The result is null before
// StartEngineSound has run or once the carrying object is gone, which is why the per-frame methods
// test it.
engine::EngineSound* MotorMover::GetEngineSound() const {
    engine::GameObject* object = engineSoundObject_.Get();
    auto* carrier = object ? object->GetComponent<BikeEngineSound>() : nullptr;
    return carrier ? &carrier->sound() : nullptr;
}

// Goes from the selected motor's event name to the matching entry in bikeSounds, and from there to
// the profile resource. The sound then starts at its lowest volume, rpm and load, and
// UpdateEngineSound raises them from there.
void MotorMover::StartEngineSound() {
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    eventName = selected ? selected->soundEventName : std::string();
    std::shared_ptr<engine::EngineSoundProfile> profile;
    if (const AudioManager* audio = AudioManager::Find()) {
        const auto& pairs = audio->bikeSounds;
        const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                       [&](const BikeSoundPair& p) { return p.eventName == eventName; });
        if (pair != pairs.end())
            profile = engine::Load<engine::EngineSoundProfile>("_BikeSounds/" + pair->prefabName);
    }
    // Reached when there is no audio manager, no entry for the event name, or the resource did not
    // load. The built-in profile makes sure there is one to dereference below.
    if (!profile) {
        engine::Log::Write("MotorMover: no engine sound for \"" + eventName + "\"; the default engine plays");
        profile = std::make_shared<engine::EngineSoundProfile>(engine::EngineSoundProfile::Four());
    }
    // The sound object becomes a child of the main camera when there is one, otherwise an object
    // of its own.
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* object =
        cam ? cam->gameObject().AddChild("EngineSound") : engine::CreateObject("EngineSound");
    object->AddComponent<BikeEngineSound>(*profile);
    engineSoundObject_ = object;

    // No null test is needed here, as the component was added just above.
    engine::EngineSound* sound = GetEngineSound();
    sound->Start();
    sound->SetVolume(minEngineVolume);
    sound->SetRPM(MinEngineRPM);
    sound->SetLoad(minLoad);
    sound->SetPitch(engineSoundPitch);
}

// Eases load, volume and sound rpm towards targets picked from the game and wheelie state, then
// hands them to the sound. The mover's own values advance even when there is no sound object; only
// the calls on it are skipped.
void MotorMover::UpdateEngineSound(float dt) {
    const auto* input = InputController::Instance();
    const float load = engine_sound_rules::LoadTarget(input->gasPressed, input->brakePressed,
                                                      curTiltEffectOnSpeed, minLoad, maxLoad);
    // At a dt of 0.02 the load covers a tenth of the gap to its target each frame, so a tap on the
    // throttle does not make it jump.
    curLoad = Lerp(curLoad, load, 5 * dt);

    engine::EngineSound* sound = GetEngineSound();
    float r = curRpm;
    if (GameStateManager.gameState == GameState::Running) {
        const AudioManager* audio = AudioManager::Find();
        if (Utility::IsGamePaused() || !audio || audio->SfxMute()) {
            // Real time: the scaled frame time all but stops during a pause.
            targetEngineVolume = 0;
            curEngineVolume =
                Lerp(curEngineVolume, 0.0f, engineVolumeSmooth * 2 * MainManager::SmartRealTime());
        } else if (isRevLimiterActive) {
            // The pulse works on a copy of the limiter's state. Both fields must be written back
            // after the step, or the next frame would start the same pulse again.
            engine_sound_rules::RevLimiterPulse pulse{isRpmLimiterSoundLow, revLimiterTimer};
            curEngineVolume = pulse.Step(dt, curMaxEngineVolume, revLimiterVolumeCoeff);
            isRpmLimiterSoundLow = pulse.low;
            revLimiterTimer = pulse.timer;
        } else {
            // The normal volume also eases in real time, at half the rate of the fade to silence.
            targetEngineVolume = curMaxEngineVolume;
            curEngineVolume =
                Lerp(curEngineVolume, targetEngineVolume, engineVolumeSmooth * MainManager::SmartRealTime());
        }
        if (sound) sound->SetVolume(curEngineVolume);

        if (wheelieState == WheelieState::Wheeling) {
            // The sound runs a tenth of MaxEngineRPM above the engine but not below a floor that
            // sinks with the charge. With a maximum of 10000 and a charge of 0.5 the range is 4750
            // to 9500, so 6000 rpm aims for 7000. The charge must stay within 0 to 1, as
            // UpdateWheelie keeps it, or the lower bound would pass the upper one.
            const float top = MaxEngineRPM - 500;
            curRpmSoundForWheelie =
                Lerp(curRpmSoundForWheelie,
                     std::clamp(curRpm + 0.1f * MaxEngineRPM, top * curWheelieCharge, top), 5 * dt);
        } else if (wheelieState == WheelieState::Preparing) {
            // RevUp moves this target up, down and up again; the easing here turns those steps
            // into a blip.
            curRpmSoundForWheelie = Lerp(curRpmSoundForWheelie, targetRpmSoundForWheelie, 5 * dt);
        } else {
            // Outside a wheelie the value follows the engine directly, without easing, except that
            // the rev limiter holds it at its own rpm.
            curRpmSoundForWheelie = isRevLimiterActive ? rpmForRevLimiter : curRpm;
        }
        r = curRpmSoundForWheelie;
    } else {
        // The ride is over and the bike rides on behind the results.
        targetEngineVolume = minEngineVolume;
        // This fade runs on the frame time passed in, and r stays at the real engine rpm, with no
        // wheelie or limiter effect.
        curEngineVolume = Lerp(curEngineVolume, minEngineVolume, 2.6f * dt);
        if (sound) sound->SetVolume(curEngineVolume);
    }
    // Placed after the state updates so that those run with or without a sound.
    if (!sound) return;
    sound->SetRPM(engine_sound_rules::SoundRpm(r, MinSoundRPM, MinEngineRPM, MaxEngineRPM));
    sound->SetLoad(curLoad);
    sound->SetPitch(curEngineSoundPitch);
}

// Lets the engine fall to idle by 10000 rpm per second, so 8000 down to 2000 takes 0.6 s. It sends
// curRpm as it is, without the SoundRpm mapping used during the ride, and sends minLoad without
// changing curLoad.
void MotorMover::WindDownEngine(float dt) {
    curRpm = std::max(MinEngineRPM, curRpm - 10000 * dt);
    targetEngineVolume = minEngineVolume;
    curEngineVolume = Lerp(curEngineVolume, minEngineVolume, engineVolumeSmooth * dt);
    if (engine::EngineSound* sound = GetEngineSound()) {
        sound->SetVolume(curEngineVolume);
        sound->SetRPM(curRpm);
        sound->SetLoad(minLoad);
    }
}
