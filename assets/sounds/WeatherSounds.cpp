// Weather: the rain loop (stereo hiss and the patter of drops) and three thunders (a close
// crack, a distant roll, a long rolling one).
#include <algorithm>
#include <cmath>

#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using engine::dsp::OnePole;
using engine::dsp::WhiteNoise;
using synth::kRate;

namespace recipes {

// Mixes two layers into one stereo canvas, hiss first and then 1400 single drops, and folds the
// tail once both are in; a drop added after the fold would miss it.
SoundBank::Entry Rain() {
    SynthCanvas canvas(4.2f, 2, false);
    // Separate seeds keep the hiss of the two sides unrelated, which makes it wide, while `ground`
    // goes equally to both and so sits in the middle.
    WhiteNoise left(701), right(702), ground(703);
    OnePole leftLow(400, kRate), rightLow(400, kRate), leftHigh(5000, kRate), rightHigh(5000, kRate),
        rumble(200, kRate);
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        float under = 2 * rumble.LowPass(ground.Next());
        canvas.AddStereo(n, 0.25f * leftHigh.LowPass(leftLow.HighPass(left.Next())) + under,
                         0.25f * rightHigh.LowPass(rightLow.HighPass(right.Next())) + under);
    }
    WhiteNoise dice(704);
    for (int i = 0; i < 1400; ++i) {
        float at = 4.2f * dice.Uniform();
        float hz = 1500 + 4500 * dice.Uniform();
        // Multiplying two draws favours quiet drops: with both at 0.5 the level is 0.1, not the
        // 0.15 a single draw would give.
        float level = 0.05f + 0.2f * dice.Uniform() * dice.Uniform();
        const synth::Partial drop[] = {{1, 1, 0.001f + 0.003f * dice.Uniform()}};
        synth::AddStruck(canvas, at, hz, drop, level, Pan::At(dice.Next()));
    }
    canvas.FoldTailIntoLoop(0.2f);
    return Done(canvas, "rain", 0.7f);
}

SoundBank::Entry Thunder(int variant) {
    struct Roll {
        float at, rise, decay, level;
    };
    struct Shape {
        float seconds, cutoffHz;
        bool crack;
        std::vector<Roll> rolls;
    };
    const Shape shapes[] = {
        {4.5f, 180, true, {{0, 0.02f, 0.5f, 1}, {0.35f, 0.1f, 1.0f, 0.8f}, {1.2f, 0.3f, 0.9f, 0.5f}}},
        {4.0f, 110, false, {{0, 0.4f, 0.9f, 1}, {1.0f, 0.5f, 0.8f, 0.6f}}},
        {5.0f,
         150,
         false,
         {{0, 0.2f, 0.7f, 0.8f}, {0.7f, 0.2f, 0.8f, 1}, {1.6f, 0.3f, 0.8f, 0.7f}, {2.6f, 0.4f, 0.7f, 0.5f}}},
    };
    // Variants count from 1: 2 picks the second shape and 4 comes round to the first. The seed and
    // the name still follow the unwrapped number.
    const Shape& shape = shapes[(variant - 1) % 3];
    // Steps of 10 leave room for the three seeds a variant uses: 810 to 812 for the first, 820 to
    // 822 for the second.
    auto seed = static_cast<uint32_t>(800 + 10 * variant);
    SynthCanvas canvas(shape.seconds, 1, false);
    WhiteNoise noise(seed), crackNoise(seed + 1);
    OnePole first(shape.cutoffHz, kRate), second(shape.cutoffHz, kRate), crackTone(800, kRate);
    synth::Wobble flutter(8, seed + 2);
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        float t = SynthCanvas::SecondsAt(n);
        float envelope = 0;
        for (const Roll& roll : shape.rolls)
            envelope += roll.level * synth::Strike(t - roll.at, roll.rise, roll.decay);
        // Everything has died away a little before the end.
        envelope *= std::clamp((shape.seconds - t) / 0.8f, 0.0f, 1.0f);
        // tanh holds the flutter within -1 to 1, so the factor stays between 0.2 and 1 and the
        // rumble wavers without cutting out.
        float rumble =
            40 * second.LowPass(first.LowPass(noise.Next())) * (0.6f + 0.4f * std::tanh(flutter.Next()));
        float crack =
            shape.crack ? crackTone.HighPass(crackNoise.Next()) * synth::Strike(t, 0.002f, 0.06f) : 0;
        canvas.Add(n, rumble * envelope + 0.8f * crack);
    }
    return Done(canvas, "thunder" + std::to_string(variant), 0.95f);
}

}  // namespace recipes
