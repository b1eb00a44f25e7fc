// The one sound manager of the game, on an object of "mainScene" that survives every later scene
// load. It plays every sound except the bike's engine: the menu music, ride and crash effects,
// reward jingles, interface clicks, rain and thunder. Each registered source plays at its
// channel's global volume (effects or music) times its own base volume; the two mutes switch
// a whole channel without touching its volumes. Pause and resume fade the channels on the
// pause-proof frame time, and a video advertisement mutes both channels and restores them after.
//
// The sources, the reverb zone and the bike sound table are scene data, filled before the main
// scene wakes; a missing source simply stays silent.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/BikeSoundPair.h"
#include "core/Enums.h"
#include "core/Pair.h"
#include "core/SceneSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ReverbZone.h"
#include "engine/sequence/Sequence.h"

class AudioManager : public SceneSingleton<AudioManager> {
  public:
    using SourcePtr = std::unique_ptr<engine::AudioSource>;
    using SourceList = std::vector<Pair<engine::AudioSource*, float>>;

    // What a channel's fade is doing.
    enum class FadeDirection { None, Out, In };

    // Before the main manager, whose start-up load applies the saved volumes to the sources
    // registered here.
    static constexpr int kExecutionOrder = -200;
    // A fade moves the channel's volume by this much per second.
    static constexpr float kFadeSpeed = 2.5f;
    // A fade-out ends once the volume is this low.
    static constexpr float kFadeOutFloor = 0.02f;

    AudioManager() { SetExecutionOrder(kExecutionOrder); }

    // --- scene data: sources with their clips, and the base volume each plays at
    SourcePtr carCrash1Source, carCrash2Source, carCrash3Source, carCrash4Source;
    float carCrash1Volume = 0.7f, carCrash2Volume = 0.6f, carCrash3Volume = 0.6f, carCrash4Volume = 0.6f;
    SourcePtr carImpact1Source, carImpact2Source, carImpact3Source;
    float carImpact1Volume = 1, carImpact2Volume = 1, carImpact3Volume = 1;
    SourcePtr trafficPass1Source, trafficPass2Source, trafficPass3Source;
    float trafficPass1Volume = 1, trafficPass2Volume = 1, trafficPass3Volume = 1;
    SourcePtr carHorn1Source, carHorn2Source;
    float carHorn1Volume = 1, carHorn2Volume = 1;
    SourcePtr busHorn1Source, busHorn2Source;
    float busHorn1Volume = 1, busHorn2Volume = 1;
    SourcePtr truckHorn1Source, truckHorn2Source;
    float truckHorn1Volume = 1, truckHorn2Volume = 1;
    SourcePtr metalScrapeLoopSource;
    float metalScrapeLoopVolume = 0.4f;
    SourcePtr coinLoopSource;
    float coinLoopVolume = 1;
    SourcePtr explosionSource;
    float explosionVolume = 1;
    SourcePtr hitSource;
    float hitVolume = 1;
    SourcePtr levelUpSource;
    float levelUpVolume = 1;
    SourcePtr featureUnlockSource;
    float featureUnlockVolume = 1;
    SourcePtr missionRewardSource;
    float missionRewardVolume = 1;
    // Played in turn; only the first two follow the effect volume and mute.
    std::vector<SourcePtr> buySourceList;
    float buyVolume = 0.8f;
    // Not registered: only SetClockTickVolume and StopClockTick touch it.
    SourcePtr clockTickSource;
    float clockTickVolume = 1;
    SourcePtr buttonClickSource;
    float buttonClickVolume = 0.5f;
    SourcePtr motorHornSource;
    float motorHornVolume = 1;
    SourcePtr wheelieEndSource;
    float wheelieEndVolume = 1;
    SourcePtr rainSource;
    float rainVolume = 1;
    SourcePtr thunder1Source, thunder2Source, thunder3Source;
    float thunder1Volume = 1, thunder2Volume = 1, thunder3Volume = 1;
    SourcePtr menuMusicSource;
    float menuMusicVolume = 1;

    // The tunnel's reverb: off from start-up; the road switches it on inside a tunnel.
    std::unique_ptr<engine::ReverbZone> reverbZone;
    // The engine-sound template of each bike sound event name.
    std::vector<BikeSoundPair> bikeSounds;

    // --- state
    // The registered sources with their base volumes.
    SourceList sfxList;
    SourceList musicList;
    // Where a running fade of each channel has got to.
    float fadingMusicVolume = 0, fadingSfxVolume = 0;
    // Entry of buySourceList that plays next.
    int32_t buySourceIndex = 0;
    bool isVideoShowingAd = false;
    // The advertisement muted these channels and unmutes them when it ends.
    bool musicMutedForAd = false, sfxMutedForAd = false;

    void Awake() override;

    // --- sounds ("plays" starts from the beginning)
    void PlayMenuMusic();
    // The ride has no music.
    void PlayInGameMusic() {}
    void StopInGameMusic() {}
    void PlayCarCrash();
    void PlayCarImpact();
    void PlayTrafficPass();
    void PlayHorn(HornType hornType);
    // Starts the scrape only when it is not already sounding.
    void PlayMetalScrapeLoop();
    void StopMetalScrapeLoop();
    void PlayCoinCounter();
    // The coin sound loops between ticks: the count-up stops it when its figures are reached.
    void StopCoinCounter();
    void PlayExplosion();
    // At a random pitch in 0.7..1.3.
    void PlayHit();
    void PlayLevelUp();
    void PlayFeatureUnlock();
    void PlayMissionReward();
    void PlayBuy();
    void PlayClockTick();
    void StopClockTick();
    // 0 while effects are muted, else the effect volume × volume × the tick's base volume.
    void SetClockTickVolume(float volume);
    void PlayButtonClick();
    void PlayMotorHorn();
    void StopMotorHorn();
    void PlayWheelieEnd();
    void PlayRain();
    void StopRain();
    void PlayThunder();
    // Rain and thunder are heard only in a rainy ride: a dry ride lets their clips go, so their
    // samples are not kept through it (the next ride's scene gives them back).
    void LetGoOfRainSounds();

    // --- settings: a global volume sets every source of its channel to volume × base; a mute
    // sets every source's mute flag and keeps its volume
    float SfxVolume() const { return sfxVolume; }
    void SetSfxVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    bool SfxMute() const { return sfxMute; }
    void SetSfxMute(bool value);
    bool MusicMute() const { return musicMute; }
    void SetMusicMute(bool value);

    void StopAll(bool stopSfx, bool stopMusic);

    // --- fades, one step a frame on the pause-proof frame time, so they run during a pause. A
    // channel has one fade at a time: a new fade replaces the running one at once.
    void FadeOut();
    void FadeOutOnlySfx();
    // Both from silence up to the global volume.
    void FadeIn();
    void FadeInOnlySfx();
    void FadeOutOnyMusic();
    void FadeInOnlyMusic();
    FadeDirection MusicFadeDirection() const { return musicFade_.direction; }
    FadeDirection SfxFadeDirection() const { return sfxFade_.direction; }

    // Mute for a video advertisement and restore afterwards; a channel the player had muted
    // stays muted.
    void OnVideoStarted();
    void OnVideoEnded();

  private:
    enum class Channel { Music, Sfx };
    struct ChannelFade {
        int generation = 0;  // the running fade's number; an older fade that sees a newer one ends
        FadeDirection direction = FadeDirection::None;
    };

    void RegisterSources();
    void RegisterSfx(const SourcePtr& source, float baseVolume);
    void PlayOneOf(std::initializer_list<engine::AudioSource*> variants);
    static void Play(const SourcePtr& source);
    static void Stop(const SourcePtr& source);
    static void ApplyVolume(const SourceList& list, float volume);

    SourceList& Sources(Channel channel) { return channel == Channel::Music ? musicList : sfxList; }
    float GlobalVolume(Channel channel) const { return channel == Channel::Music ? musicVolume : sfxVolume; }
    float& FadingVolume(Channel channel) {
        return channel == Channel::Music ? fadingMusicVolume : fadingSfxVolume;
    }
    ChannelFade& FadeOf(Channel channel) { return channel == Channel::Music ? musicFade_ : sfxFade_; }
    void StartFade(Channel channel, FadeDirection direction);
    engine::Sequence RunFade(Channel channel, FadeDirection direction, int generation);
    // One step of a fade; false once the fade has reached its end.
    bool StepFade(Channel channel, FadeDirection direction);

    float sfxVolume = 0.7f;
    bool sfxMute = false;
    float musicVolume = 0.7f;
    bool musicMute = false;
    ChannelFade musicFade_, sfxFade_;
};
