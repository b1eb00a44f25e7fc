// The persistent sound manager of "mainScene": effect and music sources with base volumes,
// random variants, global volumes and mutes, and fades.
#pragma once
#include "core/SceneSingleton.h"

class AudioManager : public SceneSingleton<AudioManager> {
  public:
    // Counts of fades asked for, until the sources exist.
    int fadeOutCount = 0, fadeOutOnlySfxCount = 0, fadeInCount = 0, fadeInOnlySfxCount = 0;

    void StopAll(bool effects, bool music);
    void FadeOut();
    void FadeOutOnlySfx();
    void FadeIn();
    void FadeInOnlySfx();
    // Mute for a video advertisement, and restore afterwards.
    void OnVideoStarted();
    void OnVideoEnded();
};
