// The persistent sound manager of "mainScene": effect and music sources with base volumes,
// random variants, global volumes and mutes, and fades.
#pragma once
#include "core/SceneSingleton.h"

class AudioManager : public SceneSingleton<AudioManager> {
  public:
    // Counts of fades asked for, until the sources exist.
    int fadeOutCount = 0, fadeOutOnlySfxCount = 0, fadeInCount = 0, fadeInOnlySfxCount = 0;

    float sfxVolume = 0.7f;
    bool sfxMute = false;
    float musicVolume = 0.7f;
    bool musicMute = false;

    // Global volumes (0..1) and mutes of the effect and music channels; the settings group loads and
    // saves them. Until the sources are registered the setters only keep the values.
    float SfxVolume() const { return sfxVolume; }
    void SetSfxVolume(float value) { sfxVolume = value; }
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value) { musicVolume = value; }
    bool SfxMute() const { return sfxMute; }
    void SetSfxMute(bool value) { sfxMute = value; }
    bool MusicMute() const { return musicMute; }
    void SetMusicMute(bool value) { musicMute = value; }

    void StopAll(bool effects, bool music);
    void FadeOut();
    void FadeOutOnlySfx();
    void FadeIn();
    void FadeInOnlySfx();
    // Mute for a video advertisement, and restore afterwards.
    void OnVideoStarted();
    void OnVideoEnded();
};
