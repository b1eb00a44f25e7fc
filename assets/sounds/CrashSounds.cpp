// Collisions: the four car crashes (a thump, crumpling metal, ringing panels, some with breaking
// glass), the three lighter impacts, the barrier scrape loop, the explosion and the front wheel
// landing after a wheelie.
#include <cmath>

#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using engine::dsp::Biquad;
using engine::dsp::WhiteNoise;
using synth::kRate;

namespace recipes {
namespace {

// Crumpling: short bursts of band-passed noise, dense at first and thinning out.
void AddCrumple(SynthCanvas& canvas, float start, float span, int bursts, float gain, WhiteNoise& dice) {
    for (int i = 0; i < bursts; ++i) {
        float u = dice.Uniform();
        // Squaring the draw crowds the bursts towards the start: a draw of 0.5 lands a quarter of
        // the way through the span.
        float at = start + span * u * u;
        float hz = 700 + 2800 * dice.Uniform();
        float decay = 0.01f + 0.03f * dice.Uniform();
        // The last factor makes late bursts quieter, down to 0.3 of the level for a draw near 1,
        // so the crumple dies away as it thins out.
        float level = gain * (0.4f + 0.6f * dice.Uniform()) * (1.0f - 0.7f * u);
        // Each burst gets its own noise seed from the same dice, so a fixed dice seed fixes the
        // whole crumple. An extra draw anywhere shifts what follows it.
        synth::AddNoiseHit(canvas, at, Biquad::BandPass(hz, 1.2f, kRate), 0.001f, decay, level,
                           static_cast<uint32_t>(dice.Uniform() * 1e6f) + 1);
    }
}

// A struck panel: inharmonic partials around `baseHz`.
void AddPanel(SynthCanvas& canvas, float at, float baseHz, int partials, float longest, float gain,
              WhiteNoise& dice) {
    std::vector<synth::Partial> ring;
    for (int i = 0; i < partials; ++i) {
        // The product of two draws leans towards small values, so partials gather near the base
        // and few reach far up: two draws of 0.5 give a ratio of 4.25, the top is 14.
        float ratio = 1.0f + 13.0f * dice.Uniform() * dice.Uniform();
        // Dividing by the root of the ratio weakens the high partials, to half at a ratio of 4, so
        // the panel does not turn shrill.
        ring.push_back({ratio, (0.3f + 0.7f * dice.Uniform()) / std::sqrt(ratio),
                        longest * (0.2f + 0.8f * dice.Uniform())});
    }
    synth::AddStruck(canvas, at, baseHz, ring, gain);
}

// Breaking glass: many tiny high pings.
void AddGlass(SynthCanvas& canvas, float start, int shards, float gain, WhiteNoise& dice) {
    for (int i = 0; i < shards; ++i) {
        // As in AddCrumple, the squared draw packs the shards into the start of the 0.6 seconds,
        // and the same draw fades late ones, down to a fifth of the gain.
        float u = dice.Uniform();
        float at = start + 0.6f * u * u;
        const synth::Partial ping[] = {{1, 1, 0.01f + 0.04f * dice.Uniform()}, {1.73f, 0.4f, 0.01f}};
        synth::AddStruck(canvas, at, 2500 + 4500 * dice.Uniform(), ping, gain * (1.0f - 0.8f * u));
    }
    // A single bright burst under the pings marks the moment the pane breaks.
    synth::AddNoiseHit(canvas, start, Biquad::HighPass(5000, 0.7f, kRate), 0.001f, 0.05f, gain * 1.5f, 77);
}

}  // namespace

// Mixes the layers of one crash. Their gains set only the balance between them, because Done
// scales the finished mix to its peak.
SoundBank::Entry CarCrash(int variant) {
    struct Shape {
        float seconds, thumpHz, panelHz, secondHit;
        bool glass;
    };
    // A secondHit of 0 means one blow; otherwise it is the time in seconds of the second.
    const Shape shapes[] = {
        {1.8f, 75, 210, 0, false},
        {2.0f, 65, 260, 0, true},
        {1.6f, 85, 320, 0.18f, false},
        {2.2f, 70, 240, 0.25f, true},
    };
    // Variants count from 1, so 1 picks the first row and 5 would wrap to it again. A variant of 0
    // would index before the table.
    const Shape& shape = shapes[(variant - 1) % 4];
    // The seed depends on the variant alone: a variant comes out the same on each run, yet the
    // four differ in more than their table row.
    WhiteNoise dice(static_cast<uint32_t>(100 + variant));
    SynthCanvas canvas(shape.seconds, 1, false);

    // The thump starts an octave above its resting pitch, 150 Hz falling to 75 for variant 1.
    synth::AddThump(canvas, 0, shape.thumpHz * 2, shape.thumpHz, 0.18f, 1.0f);
    AddCrumple(canvas, 0, 0.5f, 30, 0.6f, dice);
    AddPanel(canvas, 0, shape.panelHz, 7, 0.5f, 0.35f, dice);
    // The second blow is shorter and quieter than the first and its panel rings 1.3 times higher,
    // so it reads as a follow-up: variant 3 strikes again at 0.18 seconds with a panel at 416 Hz.
    if (shape.secondHit > 0) {
        synth::AddThump(canvas, shape.secondHit, shape.thumpHz * 1.6f, shape.thumpHz, 0.12f, 0.6f);
        AddCrumple(canvas, shape.secondHit, 0.3f, 12, 0.4f, dice);
        AddPanel(canvas, shape.secondHit, shape.panelHz * 1.3f, 5, 0.3f, 0.25f, dice);
    }
    if (shape.glass) AddGlass(canvas, 0.03f, 60, 0.15f, dice);
    // Debris settling.
    for (int i = 0; i < 6; ++i) {
        // The clinks start between 0.4 and 1.2 seconds, which fits inside even the shortest canvas
        // of 1.6.
        const synth::Partial clink[] = {{1, 1, 0.03f + 0.05f * dice.Uniform()}, {2.4f, 0.3f, 0.02f}};
        synth::AddStruck(canvas, 0.4f + 0.8f * dice.Uniform(), 900 + 1600 * dice.Uniform(), clink, 0.1f);
    }
    return Done(canvas, "carCrash" + std::to_string(variant), 0.95f);
}

// A crash in small: one thump, a few bursts and one panel. Higher variants sound lighter, as the
// thump settles at 70, 80 or 90 Hz and the panel rings at 450, 600 or 750.
SoundBank::Entry CarImpact(int variant) {
    WhiteNoise dice(static_cast<uint32_t>(200 + variant));
    SynthCanvas canvas(0.6f, 1, false);
    auto v = static_cast<float>(variant);
    synth::AddThump(canvas, 0, 160, 60 + 10 * v, 0.09f, 1.0f);
    AddCrumple(canvas, 0, 0.12f, 8, 0.5f, dice);
    AddPanel(canvas, 0, 300 + 150 * v, 4, 0.25f, 0.35f, dice);
    return Done(canvas, "carImpact" + std::to_string(variant), 0.9f);
}

SoundBank::Entry MetalScrapeLoop() {
    // Grinding metal: resonant noise with a jittery level and a wandering squeal.
    SynthCanvas canvas(1.6f, 1, false);
    WhiteNoise noise(301);
    Biquad low = Biquad::BandPass(2100, 6, kRate), mid = Biquad::BandPass(3400, 8, kRate),
           high = Biquad::BandPass(5200, 10, kRate), grind = Biquad::BandPass(400, 1, kRate);
    synth::Wobble grip(25, 302), squealDrift(3, 303), squealLevel(1.5f, 304);
    double squealPhase = 0;
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        float x = noise.Next();
        // The tanh bounds the wandering value, so the level stays between 0.1 and 1 and the scrape
        // neither stops nor jumps out.
        float level = 0.55f + 0.45f * std::tanh(grip.Next());
        // The four filters share one noise sample per frame and keep state between calls, so run
        // each exactly once per frame.
        float metal = 2.5f * low.Process(x) + 2.0f * mid.Process(x) + 1.5f * high.Process(x);
        float squeal = 0.15f * (0.5f + 0.5f * std::tanh(squealLevel.Next())) * synth::Sine(squealPhase);
        // The drift changes the phase step and not the phase itself, so the pitch strays around
        // 2850 Hz without clicks.
        squealPhase += 2850 * (1 + 0.01f * squealDrift.Next()) / kRate;
        canvas.Add(n, level * (metal + 0.3f * grind.Process(x)) + squeal);
    }
    // This must follow the last Add and precede Done, which reads the loop flag set here.
    canvas.FoldTailIntoLoop(0.15f);
    return Done(canvas, "metalScrapeLoop", 0.8f);
}

SoundBank::Entry Explosion() {
    SynthCanvas canvas(2.6f, 1, false);
    synth::AddThump(canvas, 0, 110, 32, 0.6f, 1.0f);
    // The blast: noise whose brightness falls away as it decays.
    WhiteNoise noise(401);
    // Two one-poles in series cut the highs more steeply than one would.
    engine::dsp::OnePole first, second;
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        float t = SynthCanvas::SecondsAt(n);
        // Frame 0 passes this test too, so both filters have a corner before their first sample.
        // It starts at 6200 Hz, is near 2400 after a quarter of a second and settles towards 200.
        if (n % 32 == 0) {  // the corner moves slowly; no need for an exp every sample
            float cutoff = 200 + 6000 * std::exp(-t / 0.25f);
            first.SetCorner(cutoff, kRate);
            second.SetCorner(cutoff, kRate);
        }
        float blast = second.LowPass(first.LowPass(noise.Next()));
        canvas.Add(n, 2.5f * blast * synth::Strike(t, 0.004f, 0.7f));
    }
    WhiteNoise dice(402);
    // Crackling debris over the first 1.5 seconds, densest and loudest at the start. The seed
    // moves with i, so the crackles do not repeat one noise pattern.
    for (int i = 0; i < 80; ++i) {
        float u = dice.Uniform();
        synth::AddNoiseHit(canvas, 1.5f * u * u, Biquad::BandPass(1000 + 3000 * dice.Uniform(), 2, kRate),
                           0.0005f, 0.005f, 0.3f * (1 - 0.8f * u), 403 + static_cast<uint32_t>(i));
    }
    return Done(canvas, "explosion", 0.95f);
}

// Layers a low thump, a dull knock and a clunk at the moment of contact, then a short bright chirp
// 10 ms later and a faint springy ping at 80 ms. The fixed times let the ear hear them as one
// landing.
SoundBank::Entry WheelieEnd() {
    SynthCanvas canvas(0.55f, 1, false);
    synth::AddThump(canvas, 0, 95, 48, 0.12f, 1.0f);
    synth::AddNoiseHit(canvas, 0, Biquad::BandPass(350, 2, kRate), 0.001f, 0.03f, 0.6f, 501);
    const synth::Partial clunk[] = {{1, 1, 0.05f}, {2.4f, 0.4f, 0.03f}};
    synth::AddStruck(canvas, 0, 180, clunk, 0.4f);
    synth::AddNoiseHit(canvas, 0.01f, Biquad::BandPass(2600, 3, kRate), 0.005f, 0.05f, 0.35f, 502);
    const synth::Partial spring[] = {{1, 1, 0.04f}, {1.5f, 0.5f, 0.03f}};
    synth::AddStruck(canvas, 0.08f, 900, spring, 0.1f);
    return Done(canvas, "wheelieEnd", 0.9f);
}

}  // namespace recipes
