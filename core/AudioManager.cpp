#include "core/AudioManager.h"

void AudioManager::StopAll(bool, bool) {}
void AudioManager::FadeOut() { ++fadeOutCount; }
void AudioManager::FadeOutOnlySfx() { ++fadeOutOnlySfxCount; }
void AudioManager::FadeIn() { ++fadeInCount; }
void AudioManager::FadeInOnlySfx() { ++fadeInOnlySfxCount; }
void AudioManager::OnVideoStarted() {}
void AudioManager::OnVideoEnded() {}
