// sound-tool: listen to the game's synthesised sounds.
//   sound-tool list                               the bank's clip names
//   sound-tool clip NAME OUT.wav                  one clip of the bank
//   sound-tool engine [PROFILE] RPM LOAD SECONDS OUT.wav
//                                                 the engine synthesiser held at rpm and load;
//                                                 PROFILE: single_small, single, twin, triple
//                                                 or four (default), "engine_" prefix allowed
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/sounds/SoundBank.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/audio/EngineSynth.h"
#include "engine/audio/WavFile.h"

namespace {
// Sample rate for both the synthesiser and the WAV file, so the recording plays back at the pitch
// it was generated at.
constexpr int kEngineRate = 44100;

// Returns 2, the exit code for a bad command line; a missing clip or a failed write returns 1
// instead, so scripts can tell the two apart.
int Usage() {
    std::fprintf(stderr,
                 "usage: sound-tool list\n"
                 "       sound-tool clip NAME OUT.wav\n"
                 "       sound-tool engine [PROFILE] RPM LOAD SECONDS OUT.wav\n"
                 "         PROFILE: single_small, single, twin, triple or four (default)\n");
    return 2;
}

// Succeeds when the entire text is one number: "0.5" passes, while "0.5x" stops before the x and
// fails, as does empty text. from_chars ignores the locale, so the decimal separator is a point
// everywhere.
bool Number(const char* text, float& out) {
    const std::string s(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

int Clip(const std::string& name, const std::string& path) {
    auto clip = SoundBank::Get(name);
    if (!clip) {
        std::fprintf(stderr, "sound-tool: no clip named %s (sound-tool list shows them)\n", name.c_str());
        return 1;
    }
    // The samples are written in the format the clip stores, with no conversion between 16-bit and
    // float on the way.
    const bool ok = clip->SampleFormat() == engine::AudioClip::Format::Pcm16
                        ? engine::WriteWav16(path, clip->Pcm16(), clip->Channels(), clip->SampleRate())
                        : engine::WriteWavFloat(path, clip->Float32(), clip->Channels(), clip->SampleRate());
    if (!ok) std::fprintf(stderr, "sound-tool: cannot write %s\n", path.c_str());
    return ok ? 0 : 1;
}

int Engine(const engine::EngineSoundProfile& profile, float rpm, float load, float seconds,
           const std::string& path) {
    // The upper limit on seconds also bounds the buffer below: 600 s at 44100 Hz is 26,460,000
    // floats, about 106 MB.
    if (rpm < 0 || load < 0 || load > 1 || seconds <= 0 || seconds > 600) {
        std::fprintf(stderr, "sound-tool: rpm >= 0, load 0..1, seconds 0..600\n");
        return 2;
    }
    engine::EngineSynth synth(profile, kEngineRate);
    // Speed and load are set before the single Generate call and not touched again, which is what
    // holds them steady for the whole recording.
    synth.SetVolume(1);
    synth.SetRPM(rpm);
    synth.SetLoad(load);
    synth.SetPitch(1);
    synth.Restart();
    // One channel, so one float per sample: 2.5 s gives 110250. The cast drops any fraction of a
    // sample.
    std::vector<float> samples(static_cast<size_t>(seconds * kEngineRate));
    synth.Generate(samples);
    if (!engine::WriteWavFloat(path, samples, 1, kEngineRate)) {
        std::fprintf(stderr, "sound-tool: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // The program's own name is left out, so args[0] is the subcommand.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "list") {
        for (const auto& entry : SoundBank::Shared().Entries())
            std::printf("%s%s\n", entry.name.c_str(), entry.loop ? " (loop)" : "");
        return 0;
    }
    if (args.size() == 3 && args[0] == "clip") return Clip(args[1], args[2]);
    // The argument count tells whether a profile was given: "engine" plus four values means none,
    // plus five means args[1] names it.
    if ((args.size() == 5 || args.size() == 6) && args[0] == "engine") {
        const bool named = args.size() == 6;
        auto profile =
            named ? engine::EngineSoundProfile::ByName(args[1]) : engine::EngineSoundProfile::Four();
        if (!profile) {
            std::fprintf(stderr,
                         "sound-tool: no engine named %s (single_small, single, twin, triple, four)\n",
                         args[1].c_str());
            return 2;
        }
        // Index of RPM; LOAD, SECONDS and the output path follow it. With a profile they are
        // args[2] to args[5], without one args[1] to args[4].
        const size_t at = named ? 2 : 1;
        float rpm, load, seconds;
        if (!Number(args[at].c_str(), rpm) || !Number(args[at + 1].c_str(), load) ||
            !Number(args[at + 2].c_str(), seconds))
            return Usage();
        return Engine(*profile, rpm, load, seconds, args[at + 3]);
    }
    // Reached with no arguments, an unknown subcommand or a wrong argument count.
    return Usage();
}
