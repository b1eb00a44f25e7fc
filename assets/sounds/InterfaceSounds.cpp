// Interface sounds: the button click, the purchase "cha-ching" variants, the coin counter loop,
// the clock tick loop and the reward hit.
#include <cmath>

#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using engine::dsp::Biquad;
using synth::kRate;

namespace recipes {

SoundBank::Entry ButtonClick() {
    SynthCanvas canvas(0.06f, 1, false);
    synth::AddNoiseHit(canvas, 0, Biquad::HighPass(2500, 0.7f, kRate), 0.0003f, 0.002f, 0.8f, 11);
    const synth::Partial blip[] = {{1, 0.6f, 0.012f}, {2, 0.2f, 0.006f}};
    synth::AddStruck(canvas, 0, 1750, blip, 1.0f);
    return Done(canvas, "buttonClick", 0.8f);
}

SoundBank::Entry Buy(int variant) {
    const float notes[] = {1318.5f, 1568.0f, 1174.7f};
    float hz = notes[(variant - 1) % 3];
    SynthCanvas canvas(0.75f, 1, false);
    // The drawer's rattle, then two bell strikes, the second a fifth up.
    auto rattle = static_cast<uint32_t>(20 + variant);
    synth::AddNoiseHit(canvas, 0, Biquad::BandPass(4500, 1.0f, kRate), 0.001f, 0.025f, 0.5f, rattle);
    synth::AddNoiseHit(canvas, 0.05f, Biquad::BandPass(3800, 1.5f, kRate), 0.001f, 0.02f, 0.3f, rattle + 10);
    const synth::Partial bell[] = {
        {1, 1, 0.22f}, {2.0f, 0.35f, 0.12f}, {3.0f, 0.2f, 0.08f}, {4.2f, 0.12f, 0.05f}};
    synth::AddStruck(canvas, 0.02f, hz, bell, 0.5f);
    synth::AddStruck(canvas, 0.1f, hz * 1.5f, bell, 0.5f);
    return Done(canvas, "buy" + std::to_string(variant), 0.8f);
}

SoundBank::Entry CoinLoop() {
    // Four coins a loop, alternating two pitches; their rings wrap round the loop point.
    SynthCanvas canvas(0.4f, 1, true);
    const synth::Partial coin[] = {{1, 1, 0.06f}, {3, 0.3f, 0.03f}, {4.16f, 0.15f, 0.02f}};
    for (int i = 0; i < 4; ++i)
        synth::AddStruck(canvas, 0.1f * static_cast<float>(i), i % 2 == 0 ? 1975.5f : 2637.0f, coin, 0.6f);
    return Done(canvas, "coinLoop", 0.7f);
}

SoundBank::Entry ClockTick() {
    // Tick and tock, half a second apart.
    SynthCanvas canvas(1.0f, 1, true);
    const synth::Partial wood[] = {{1, 1, 0.012f}, {2.3f, 0.4f, 0.006f}};
    synth::AddNoiseHit(canvas, 0, Biquad::BandPass(3200, 4, kRate), 0.0003f, 0.004f, 0.5f, 31);
    synth::AddStruck(canvas, 0, 2400, wood, 1.0f);
    synth::AddNoiseHit(canvas, 0.5f, Biquad::BandPass(2400, 4, kRate), 0.0003f, 0.004f, 0.4f, 32);
    synth::AddStruck(canvas, 0.5f, 1700, wood, 0.75f);
    return Done(canvas, "clockTick", 0.7f);
}

SoundBank::Entry Hit() {
    SynthCanvas canvas(0.3f, 1, false);
    synth::AddThump(canvas, 0, 240, 90, 0.07f, 1.0f);
    synth::AddNoiseHit(canvas, 0, Biquad::LowPass(2500, 0.7f, kRate), 0.0005f, 0.012f, 0.6f, 41);
    const synth::Partial knock[] = {{1, 0.3f, 0.05f}, {2.7f, 0.15f, 0.03f}};
    synth::AddStruck(canvas, 0, 520, knock, 1.0f);
    return Done(canvas, "hit", 0.85f);
}

}  // namespace recipes
