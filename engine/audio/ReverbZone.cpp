/*
 * Holds one reverb zone's settings and switch, and tells the audio system when either changes what
 * is heard. The zone is registered from construction to destruction.
 */
#include "engine/audio/ReverbZone.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

ReverbZone::ReverbZone(AudioSystem& system, const ReverbSettings& settings)
    : system_(&system), settings_(settings) {
    system_->Register(this);
}

ReverbZone::~ReverbZone() {
    if (system_) system_->Unregister(this);
}

void ReverbZone::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (system_) system_->ZoneSwitched(this);
}

void ReverbZone::SetSettings(const ReverbSettings& settings) {
    settings_ = settings;
    // An inactive zone only stores the settings.
    if (system_ && active_) system_->ApplyReverb();
}

bool ReverbZone::IsAvailable() const { return system_ && system_->HasReverb(); }

}  // namespace engine
