/*
 * Plays sound through OpenAL, on a sound device or on the loopback device that mixes into memory.
 * Opening returns a backend that owns its device and current context, or null with the reason in
 * whyNot; one backend at a time holds OpenAL in the process. A device plays in its own time, while
 * a loopback's time moves as chunks are mixed, by Update or by Render depending on the mode chosen
 * at opening. The listed streams are refilled before a chunk is mixed and once more in Update.
 * Voices and streams are handed one shared reverb slot, which is 0 when there is no reverb.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/OpenALStreamVoice.h"
#include "engine/audio/OpenALVoice.h"

namespace engine {
namespace {
// The size of the scratch buffer in stereo frames, and the longest stretch mixed between two
// stream refills.
constexpr size_t kChunkFrames = 1024;
// The loopback advanced by Update mixes at most this much per frame; after a longer stall its
// sounds end a little late rather than costing a burst of mixing.
constexpr float kMaxLoopbackStep = 0.25f;

// Set by the constructor and cleared at the end of the destructor. The current context belongs to
// the whole process, so a second backend would take it from the first.
bool openALInUse = false;

// Opening the device probes every sound system the library knows; on a machine with no sound
// card the sound libraries print pages of their own errors. The game says in one line what it
// fell back to, so their stderr is sent to /dev/null while the device opens (main thread, at
// start-up, before anything else writes there).
class QuietStderr {
  public:
    // The flush comes first so that text written earlier still reaches the real stderr. If dup
    // fails, stderr is left alone, since there would be no way to put it back.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && devNull >= 0) ::dup2(devNull, STDERR_FILENO);
        if (devNull >= 0) ::close(devNull);
    }
    ~QuietStderr() {
        // Flushed while stderr may still point at /dev/null, so what the libraries left buffered
        // goes there too.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// Extension functions are looked up at run time; an unknown name can give null, so LoadReverb
// tests the pointers before using them.
template <typename F>
F ProcAddress(const char* name) {
    return reinterpret_cast<F>(alGetProcAddress(name));
}
}  // namespace

// This tests the flag without setting it. The constructor sets it, so a failed open leaves OpenAL
// free for the next attempt, such as the loopback after a missing device.
bool OpenALBackend::Claim(std::string& whyNot) {
    if (!openALInUse) return true;
    whyNot = "another audio system holds OpenAL";
    return false;
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDevice(const std::string& deviceName, std::string& whyNot) {
    if (!Claim(whyNot)) return nullptr;
    ALCdevice* device = nullptr;
    {
        QuietStderr quiet;
        device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    }
    if (!device) {
        whyNot = deviceName.empty() ? "no sound device" : "no sound device \"" + deviceName + "\"";
        return nullptr;
    }
    // Pairs of name and value, ended by 0. The one auxiliary send lets a source feed the reverb
    // slot.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 1, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes before its device, because a device that still has a context cannot be
        // closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the sound device gave no context";
        return nullptr;
    }
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context, Output::Device));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(bool renderedByCaller, std::string& whyNot) {
    if (!Claim(whyNot)) return nullptr;
    // Asked with a null device because none is open yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        whyNot = "no loopback device";
        return nullptr;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A missing entry point ends in the same null device as a failed open, so one check covers
    // both.
    ALCdevice* device = openLoopback && formatSupported && render ? openLoopback(nullptr) : nullptr;
    if (!device) {
        whyNot = "the loopback device did not open";
        return nullptr;
    }
    if (!formatSupported(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        whyNot = "the loopback device has no float stereo output";
        return nullptr;
    }
    // A loopback has no hardware format to fall back on, so channels, sample type and rate are
    // spelled out. They must agree with RenderChunks, which counts two floats to a frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 1,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the loopback device gave no context";
        return nullptr;
    }
    auto backend = std::unique_ptr<OpenALBackend>(new OpenALBackend(
        device, context, renderedByCaller ? Output::LoopbackByCaller : Output::LoopbackByUpdate));
    // Set after construction, which mixes nothing; it must be in place before the first Update or
    // Render.
    backend->renderSamples_ = render;
    return backend;
}

// Takes ownership of the device and context. The context must already be current, since the
// extension queries and LoadReverb act on it.
OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context, Output output)
    : device_(device), context_(context), output_(output), scratch_(kChunkFrames * 2) {
    openALInUse = true;
    if (const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
    clipBuffers_ = std::make_unique<OpenALClipBuffers>(alIsExtensionPresent("AL_EXT_FLOAT32"));
    LoadReverb();
}

OpenALBackend::~OpenALBackend() {
    // Every voice is gone by now (AudioSystem destroys them first).
    if (slot_ != 0) deleteSlots_(1, &slot_);
    if (effect_ != 0) deleteEffects_(1, &effect_);
    // The effect objects above need the context, and a context must not be current when it is
    // destroyed, hence this order.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    openALInUse = false;
}

// Leaves slot_ and effect_ both set or both 0. Zero is the sign of no reverb that SetReverb tests,
// so a failure halfway has to undo the half already made.
void OpenALBackend::LoadReverb() {
    if (!alcIsExtensionPresent(device_, "ALC_EXT_EFX")) return;
    genEffects_ = ProcAddress<LPALGENEFFECTS>("alGenEffects");
    deleteEffects_ = ProcAddress<LPALDELETEEFFECTS>("alDeleteEffects");
    effecti_ = ProcAddress<LPALEFFECTI>("alEffecti");
    effectf_ = ProcAddress<LPALEFFECTF>("alEffectf");
    genSlots_ = ProcAddress<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
    deleteSlots_ = ProcAddress<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots");
    sloti_ = ProcAddress<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti");
    if (!genEffects_ || !deleteEffects_ || !effecti_ || !effectf_ || !genSlots_ || !deleteSlots_ || !sloti_)
        return;

    // Clears an error left by earlier calls, which the check below would otherwise take for a
    // failed effect.
    alGetError();
    genEffects_(1, &effect_);
    effecti_(effect_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    if (alGetError() != AL_NO_ERROR) {
        if (effect_ != 0) deleteEffects_(1, &effect_);
        effect_ = 0;
        return;
    }
    genSlots_(1, &slot_);
    if (alGetError() != AL_NO_ERROR) {
        slot_ = 0;
        deleteEffects_(1, &effect_);
        effect_ = 0;
    }
}

AudioBackendKind OpenALBackend::Kind() const {
    return output_ == Output::Device ? AudioBackendKind::Device : AudioBackendKind::Loopback;
}

std::string OpenALBackend::Description() const {
    std::string text;
    switch (output_) {
        case Output::Device:
            text = "OpenAL device \"" + deviceName_ + "\"";
            break;
        case Output::LoopbackByUpdate:
            text = "OpenAL loopback device (mixed, not sent to a sound card)";
            break;
        case Output::LoopbackByCaller:
            text = "OpenAL loopback device (rendered by the caller)";
            break;
    }
    text += HasReverb() ? ", EFX reverb" : ", no reverb";
    return text;
}

std::unique_ptr<AudioVoice> OpenALBackend::CreateVoice() {
    return std::make_unique<OpenALVoice>(slot_, *clipBuffers_);
}

std::unique_ptr<StreamVoice> OpenALBackend::CreateStreamVoice(SampleGenerator& generator, int sampleRate) {
    return std::make_unique<OpenALStreamVoice>(*this, generator, sampleRate, slot_);
}

void OpenALBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

// Null empties the slot. Values are clamped because OpenAL rejects one out of range and keeps the
// old parameter: a decay time of 30 seconds is set as 20.
void OpenALBackend::SetReverb(const ReverbSettings* settings) {
    if (slot_ == 0) return;
    if (!settings) {
        sloti_(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
        return;
    }
    auto set = [&](ALenum parameter, float value, float low, float high) {
        effectf_(effect_, parameter, std::clamp(value, low, high));
    };
    set(AL_REVERB_DECAY_TIME, settings->decayTime, AL_REVERB_MIN_DECAY_TIME, AL_REVERB_MAX_DECAY_TIME);
    set(AL_REVERB_DECAY_HFRATIO, settings->decayHfRatio, AL_REVERB_MIN_DECAY_HFRATIO,
        AL_REVERB_MAX_DECAY_HFRATIO);
    set(AL_REVERB_DENSITY, settings->density, AL_REVERB_MIN_DENSITY, AL_REVERB_MAX_DENSITY);
    set(AL_REVERB_DIFFUSION, settings->diffusion, AL_REVERB_MIN_DIFFUSION, AL_REVERB_MAX_DIFFUSION);
    set(AL_REVERB_GAIN, settings->gain, AL_REVERB_MIN_GAIN, AL_REVERB_MAX_GAIN);
    set(AL_REVERB_GAINHF, settings->gainHf, AL_REVERB_MIN_GAINHF, AL_REVERB_MAX_GAINHF);
    set(AL_REVERB_REFLECTIONS_GAIN, settings->reflectionsGain, AL_REVERB_MIN_REFLECTIONS_GAIN,
        AL_REVERB_MAX_REFLECTIONS_GAIN);
    set(AL_REVERB_REFLECTIONS_DELAY, settings->reflectionsDelay, AL_REVERB_MIN_REFLECTIONS_DELAY,
        AL_REVERB_MAX_REFLECTIONS_DELAY);
    set(AL_REVERB_LATE_REVERB_GAIN, settings->lateReverbGain, AL_REVERB_MIN_LATE_REVERB_GAIN,
        AL_REVERB_MAX_LATE_REVERB_GAIN);
    set(AL_REVERB_LATE_REVERB_DELAY, settings->lateReverbDelay, AL_REVERB_MIN_LATE_REVERB_DELAY,
        AL_REVERB_MAX_LATE_REVERB_DELAY);
    // The slot copies the effect's parameters when the effect is attached.
    sloti_(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
}

// The list holds bare pointers, so a stream must be removed before it is destroyed.
void OpenALBackend::AddStream(OpenALStreamVoice* stream) { streams_.push_back(stream); }

void OpenALBackend::RemoveStream(OpenALStreamVoice* stream) {
    streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
}

// Refill must not add or remove streams, as that would upset this loop.
void OpenALBackend::RefillStreams() {
    for (OpenALStreamVoice* stream : streams_) stream->Refill();
}

// Mixes in chunks so that stream queues are topped up along the way: 2500 frames go as 1024, 1024
// and 452. With a null out, the chunks overwrite one another in scratch_ and are dropped.
void OpenALBackend::RenderChunks(float* out, size_t frames) {
    while (frames > 0) {
        size_t chunk = std::min(frames, kChunkFrames);
        RefillStreams();
        renderSamples_(device_, out ? out : scratch_.data(), static_cast<ALCsizei>(chunk));
        if (out) out += chunk * 2;
        frames -= chunk;
    }
}

void OpenALBackend::Update(float dt) {
    if (output_ == Output::LoopbackByUpdate) {
        pendingFrames_ += static_cast<double>(std::clamp(dt, 0.0f, kMaxLoopbackStep)) * kLoopbackRate;
        // Whole frames are mixed and the fraction is carried over, so rounding does not slow the
        // sounds: 735.6 pending mixes 735 and keeps 0.6.
        auto frames = static_cast<size_t>(pendingFrames_);
        pendingFrames_ -= static_cast<double>(frames);
        RenderChunks(nullptr, frames);
    }
    RefillStreams();
    // Now and then rather than every frame: one question to OpenAL for each voice holding a buffer.
    sinceBufferRelease_ += std::max(dt, 0.0f);
    if (sinceBufferRelease_ >= kBufferReleaseInterval) {
        sinceBufferRelease_ = 0;
        clipBuffers_->ReleaseSilent();
    }
}

// Two floats make a frame, so an odd last float in out is left as it was. In the other modes out
// is untouched and the result is false.
bool OpenALBackend::Render(std::span<float> out) {
    if (output_ != Output::LoopbackByCaller) return false;
    RenderChunks(out.data(), out.size() / 2);
    return true;
}

}  // namespace engine
