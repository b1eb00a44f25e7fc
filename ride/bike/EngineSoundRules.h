// The numbers the bike sends to its engine sound: the sound rpm for an engine speed, the load
// under throttle and lean, and the rev limiter's pulse of the volume.
#pragma once

namespace engine_sound_rules {

// The engine speed r mapped so that idle (minEngineRpm) sounds at minSoundRpm and the rev
// ceiling stays where it is.
inline float SoundRpm(float r, float minSoundRpm, float minEngineRpm, float maxEngineRpm) {
    const float span = maxEngineRpm - minEngineRpm;
    if (span <= 0) return minSoundRpm;
    return minSoundRpm + (maxEngineRpm - minSoundRpm) * (r - minEngineRpm) / span;
}

// The load the sound heads for: full under throttle (without the brake), scaled by how much the
// lean leaves of the throttle.
inline float LoadTarget(bool gas, bool brake, float tiltEffectOnSpeed, float minLoad, float maxLoad) {
    const float target = gas && !brake ? maxLoad : minLoad;
    return minLoad + (target - minLoad) * tiltEffectOnSpeed;
}

// The limiter's beat: 0.036 s quiet, then 0.06 s loud, the timer restarting at each turn.
struct RevLimiterPulse {
    static constexpr float kLowSeconds = 0.036f;
    static constexpr float kHighSeconds = 0.06f;
    bool low = true;
    float timer = 0;
    // The volume for this frame of dt seconds.
    float Step(float dt, float maxVolume, float volumeCoeff) {
        timer += dt;
        const float volume = maxVolume * volumeCoeff * (low ? 0.55f : 1.0f);
        if (timer >= (low ? kLowSeconds : kHighSeconds)) {
            low = !low;
            timer = 0;
        }
        return volume;
    }
};

}  // namespace engine_sound_rules
