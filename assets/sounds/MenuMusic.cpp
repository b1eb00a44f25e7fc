// The menu music: eight seconds at 120 beats a minute that loop round, C - G - Am - F with a soft
// pad, a plucked arpeggio, a bell melody, bass, and light drums. Every note's tail wraps round the
// loop point, so the repeat is seamless.
#include <array>

#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using engine::dsp::Biquad;
using synth::kRate;
using synth::NoteHz;

namespace recipes {
namespace {
constexpr float kBar = 2.0f;  // seconds: four beats at 120 a minute
constexpr float kEighth = 0.25f;

struct Bar {
    std::array<int, 3> chord;  // MIDI notes of the pad
    int bass;
    std::array<int, 3> melody;  // on beats 1, the "and" of 2, and 4
};
const Bar kBars[] = {
    {{60, 64, 67}, 36, {76, 79, 76}},  // C
    {{55, 59, 62}, 43, {74, 71, 74}},  // G
    {{57, 60, 64}, 45, {72, 76, 81}},  // Am
    {{53, 57, 60}, 41, {72, 69, 67}},  // F, leading back to the top
};
}  // namespace

SoundBank::Entry MenuMusic() {
    SynthCanvas canvas(4 * kBar, 2, true);
    const synth::HarmonicTone pad{.slope = 1.5f, .maxHz = 1600, .vibratoHz = 0.5f, .vibratoDepth = 0.002f};
    const synth::Envelope padShape{0.35f, 0.5f, 0.7f, 0.7f};
    const synth::HarmonicTone bass{.slope = 2, .maxHz = 800};
    const synth::Envelope bassShape{0.005f, 0.15f, 0.5f, 0.08f};
    const synth::Partial bell[] = {{1, 1, 0.5f}, {2, 0.25f, 0.25f}, {3, 0.1f, 0.15f}};
    const int arpeggio[] = {0, 1, 2, 1, 0, 1, 2, 1};
    const int bassSteps[] = {0, 3, 4, 6};  // eighths of the bar

    for (int b = 0; b < 4; ++b) {
        const Bar& bar = kBars[b];
        float start = kBar * static_cast<float>(b);
        for (int note : bar.chord) {
            synth::AddHeld(canvas, start, kBar, NoteHz(note) * 0.997f, pad, padShape, 0.05f, Pan::At(-0.5f));
            synth::AddHeld(canvas, start, kBar, NoteHz(note) * 1.003f, pad, padShape, 0.05f, Pan::At(0.5f));
        }
        for (int e = 0; e < 8; ++e)
            synth::AddPluck(canvas, start + kEighth * static_cast<float>(e),
                            NoteHz(bar.chord[arpeggio[e]] + 12), 0.12f, Pan::At(e % 2 == 0 ? -0.35f : 0.35f),
                            0.35f);
        const float melodyAt[] = {0, 0.75f, 1.5f};
        for (int m = 0; m < 3; ++m)
            synth::AddStruck(canvas, start + melodyAt[m], NoteHz(bar.melody[m]), bell, 0.1f, Pan::At(0.1f));
        for (int step : bassSteps) {
            int note = step == 4 ? bar.bass + 7 : bar.bass;
            synth::AddHeld(canvas, start + kEighth * static_cast<float>(step), 0.2f, NoteHz(note), bass,
                           bassShape, 0.22f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            float at = start + 0.5f * static_cast<float>(beat);
            auto seed = static_cast<uint32_t>(900 + 8 * b + 2 * beat);
            if (beat % 2 == 0) {
                synth::AddThump(canvas, at, 120, 48, 0.12f, 0.45f);
            } else {
                synth::AddNoiseHit(canvas, at, Biquad::BandPass(1800, 0.9f, kRate), 0.001f, 0.06f, 0.12f,
                                   seed);
            }
            synth::AddNoiseHit(canvas, at + kEighth, Biquad::HighPass(7000, 0.7f, kRate), 0.0005f, 0.02f,
                               0.06f, seed + 1, Pan::At(0.3f));
        }
    }
    return Done(canvas, "menuMusic", 0.8f);
}

}  // namespace recipes
