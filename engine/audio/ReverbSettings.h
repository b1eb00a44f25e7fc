// The character of a reverb zone, in the units of the standard EFX reverb. The defaults sound
// like a long concrete tunnel.
#pragma once

namespace engine {

struct ReverbSettings {
    float decayTime = 2.8f;          // seconds, 0.1..20
    float decayHfRatio = 0.6f;       // high-frequency decay relative to decayTime, 0.1..2
    float density = 1.0f;            // 0..1
    float diffusion = 0.8f;          // 0..1
    float gain = 0.45f;              // level of the reverb send, 0..1
    float gainHf = 0.6f;             // high-frequency damping of the send, 0..1
    float reflectionsGain = 0.9f;    // early reflections, 0..3.16
    float reflectionsDelay = 0.02f;  // seconds, 0..0.3
    float lateReverbGain = 1.3f;     // 0..10
    float lateReverbDelay = 0.03f;   // seconds, 0..0.1
};

}  // namespace engine
