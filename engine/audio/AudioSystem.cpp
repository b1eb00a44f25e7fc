/*
 * Keeps one backend and lists of raw pointers to the sources, streams and reverb zones bound to
 * the system. A change of backend runs in a fixed order: DetachAll drops the voices, the old
 * backend is released, then UseBackend installs the new one, sends it the master gain and reverb,
 * and gives each source and stream a new voice. Sources and streams register and unregister
 * themselves, and the destructor cuts the links of those still bound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/NullBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
template <typename T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

std::string Joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + ", " + b;
}
AudioSystem* g_current = nullptr;
}  // namespace

AudioSystem& Audio() {
    // Built on the first call, even when another system is installed.
    static AudioSystem fallback;
    return g_current ? *g_current : fallback;
}

void SetAudio(AudioSystem* system) { g_current = system; }

AudioSystem::AudioSystem() : backend_(std::make_unique<NullBackend>()), listener_(*this) {}

AudioSystem::~AudioSystem() {
    // Voices must go before backend_, which is destroyed only after this body. The pointers
    // cleared below stop sources and streams that outlive the system from unregistering with it.
    DetachAll();
    for (AudioSource* source : sources_) source->system_ = nullptr;
    for (AudioStream* stream : streams_) stream->system_ = nullptr;
    for (ReverbZone* zone : zones_) zone->system_ = nullptr;
}

void AudioSystem::Init(AudioMode mode, const std::string& deviceName) {
    DetachAll();
    backend_.reset();  // releases OpenAL before a new device is opened
    // The last argument, 0, keeps a value already in the environment.
    if (mode == AudioMode::Headless || mode == AudioMode::Loopback) setenv("ALSOFT_DRIVERS", "null", 0);

    std::unique_ptr<AudioBackend> backend;
    std::string whyNot;
    if (mode == AudioMode::Device) backend = OpenALBackend::OpenDevice(deviceName, whyNot);
    if (!backend && (mode == AudioMode::Device || mode == AudioMode::Headless)) {
        std::string loopbackWhyNot;
        // With false the device is advanced by Update; the true below leaves mixing to
        // RenderLoopback.
        backend = OpenALBackend::OpenLoopback(false, loopbackWhyNot);
        if (!backend) whyNot = Joined(whyNot, loopbackWhyNot);
    }
    if (mode == AudioMode::Loopback) backend = OpenALBackend::OpenLoopback(true, whyNot);
    if (!backend) backend = std::make_unique<NullBackend>(whyNot);

    std::string line = "audio: " + backend->Description();
    // A failed device leaves its reason in whyNot even though the loopback then opened; the null
    // backend was already given the reason.
    if (backend->Kind() == AudioBackendKind::Loopback && !whyNot.empty()) line += "; " + whyNot;
    Log::Write(line);
    UseBackend(std::move(backend));
}

void AudioSystem::Shutdown() {
    DetachAll();
    backend_.reset();
    UseBackend(std::make_unique<NullBackend>());
}

void AudioSystem::Update(float dt) { backend_->Update(dt); }

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    // Two floats a frame: 480 frames need 960. A negative count becomes 0.
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (!backend_->Render(out)) return {};
    return out;
}

void AudioSystem::DetachAll() {
    for (AudioSource* source : sources_) source->Attach(nullptr);
    for (AudioStream* stream : streams_) stream->Attach(nullptr);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    ApplyListener();
    ApplyReverb();
    for (AudioSource* source : sources_) source->Attach(backend_.get());
    for (AudioStream* stream : streams_) stream->Attach(backend_.get());
}

void AudioSystem::Register(AudioSource* source) {
    sources_.push_back(source);
    source->Attach(backend_.get());
}

void AudioSystem::Register(AudioStream* stream) {
    streams_.push_back(stream);
    stream->Attach(backend_.get());
}

void AudioSystem::Unregister(AudioSource* source) { Erase(sources_, source); }

void AudioSystem::Unregister(AudioStream* stream) { Erase(streams_, stream); }

void AudioSystem::Unregister(ReverbZone* zone) {
    Erase(zones_, zone);
    if (zone->IsActive()) {
        Erase(activeZones_, zone);
        ApplyReverb();
    }
}

void AudioSystem::ZoneSwitched(ReverbZone* zone) {
    // Erasing first keeps a zone from being listed twice, and switching it on again moves it to
    // the end. With A then B on, B's settings apply; when B goes off, A's return.
    Erase(activeZones_, zone);
    if (zone->IsActive()) activeZones_.push_back(zone);
    ApplyReverb();
}

void AudioSystem::ApplyReverb() {
    if (!backend_) return;
    backend_->SetReverb(activeZones_.empty() ? nullptr : &activeZones_.back()->Settings());
}

void AudioSystem::ApplyListener() {
    if (backend_) backend_->SetMasterGain(listener_.Volume());
}

}  // namespace engine
