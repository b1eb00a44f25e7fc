// Reward jingles: level up (a rising arpeggio into a chord), feature unlock (two notes and a
// sparkle) and mission reward (a small brass fanfare).
#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using synth::NoteHz;

namespace recipes {
namespace {
// Ratio, amplitude and decay time of each partial. The upper ones are weaker and die sooner, so a
// strike begins bright and mellows.
const synth::Partial kBell[] = {{1, 1, 0.3f}, {2, 0.3f, 0.15f}, {3, 0.15f, 0.1f}};
}

SoundBank::Entry LevelUp() {
    SynthCanvas canvas(1.5f, 1, false);
    const int run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // Notes come 0.09 seconds apart, the last at 0.27, so the chord at 0.36 falls on the next
        // step of the same rhythm.
        float at = 0.09f * static_cast<float>(i);
        synth::AddPluck(canvas, at, NoteHz(run[i]), 0.5f, {}, 0.3f);
        synth::AddStruck(canvas, at, NoteHz(run[i]), kBell, 0.25f);
    }
    const synth::HarmonicTone shine{.slope = 1.6f, .maxHz = 6000, .vibratoHz = 5.5f, .vibratoDepth = 0.004f};
    const synth::Envelope swell{0.02f, 0.2f, 0.6f, 0.5f};
    for (int note : {84, 88, 91}) {
        // Held 0.45 seconds with a release of 0.5, the chord is silent at 1.31, before the canvas
        // ends at 1.5. Lengthen the canvas along with the chord.
        synth::AddHeld(canvas, 0.36f, 0.45f, NoteHz(note), shine, swell, 0.12f);
        synth::AddPluck(canvas, 0.36f, NoteHz(note), 0.25f, {}, 0.4f);
    }
    return Done(canvas, "levelUp", 0.85f);
}

SoundBank::Entry FeatureUnlock() {
    SynthCanvas canvas(1.1f, 1, false);
    // The pairs are spelled out because a braced list in a range-for needs elements of one
    // deducible type.
    for (auto [at, note] : {std::pair{0.0f, 79}, std::pair{0.14f, 84}}) {
        synth::AddPluck(canvas, at, NoteHz(note), 0.5f, {}, 0.4f);
        synth::AddStruck(canvas, at, NoteHz(note), kBell, 0.3f);
    }
    // A sparkle of high pentatonic notes thinning out.
    const int sparkle[] = {96, 98, 100, 103, 105, 108};
    engine::dsp::WhiteNoise dice(51);
    const synth::Partial glint[] = {{1, 1, 0.08f}, {2, 0.2f, 0.04f}};
    for (int i = 0; i < 14; ++i) {
        // The product of two draws favours early times. The latest possible is 0.8, which keeps
        // the 1 - at in the gain below positive.
        float at = 0.14f + 0.66f * dice.Uniform() * dice.Uniform();
        // The remainder keeps the index inside the table even if a draw reaches 1.
        int note = sparkle[static_cast<int>(dice.Uniform() * 6) % 6];
        synth::AddStruck(canvas, at, NoteHz(note), glint, 0.08f * (1.0f - at));
    }
    return Done(canvas, "featureUnlock", 0.85f);
}

SoundBank::Entry MissionReward() {
    SynthCanvas canvas(1.7f, 1, false);
    const synth::HarmonicTone brass{.slope = 1.1f,
                                    .maxHz = 5000,
                                    .vibratoHz = 5,
                                    .vibratoDepth = 0.006f,
                                    .formantHz = 1200,
                                    .formantGain = 1.5f};
    const synth::Envelope blow{0.03f, 0.1f, 0.8f, 0.25f};
    // Three short pickup notes on G, 0.11 seconds apart. Each lasts 0.1 with its release, so they
    // stay separate and lead into the C chord at 0.33.
    for (int i = 0; i < 3; ++i)
        synth::AddHeld(canvas, 0.11f * static_cast<float>(i), 0.07f, NoteHz(67), brass,
                       {0.015f, 0.03f, 0.8f, 0.03f}, 0.14f);
    // The chord fades out by 1.48 seconds, inside the canvas of 1.7.
    for (int note : {72, 76, 79, 84}) synth::AddHeld(canvas, 0.33f, 0.9f, NoteHz(note), brass, blow, 0.12f);
    synth::AddThump(canvas, 0.33f, 110, 70, 0.3f, 0.4f);
    return Done(canvas, "missionReward", 0.88f);
}

}  // namespace recipes
