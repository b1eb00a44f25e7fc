/*
 * Plays the game's sounds and steers their volume, mute and fades by channel. Awake fills two
 * lists, effects and music, with source pointers and base volumes; the settings, the fades and
 * StopAll work through these lists, while the play methods use the source fields directly. A fade
 * is a sequence that takes one step a frame, and a generation number per channel tells a replaced
 * fade to end. The advertisement calls go through the same mute setters as the settings, so they
 * keep flags of their own for what they changed.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/MainManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

// The lists are built once, here. A source assigned later can be played, but volume, mute and
// fades do not reach it.
void AudioManager::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    if (reverbZone) reverbZone->SetActive(false);
    RegisterSources();
}

void AudioManager::RegisterSources() {
    RegisterSfx(carCrash1Source, carCrash1Volume);
    RegisterSfx(carCrash2Source, carCrash2Volume);
    RegisterSfx(carCrash3Source, carCrash3Volume);
    RegisterSfx(carCrash4Source, carCrash4Volume);
    RegisterSfx(carImpact1Source, carImpact1Volume);
    RegisterSfx(carImpact2Source, carImpact2Volume);
    RegisterSfx(carImpact3Source, carImpact3Volume);
    RegisterSfx(trafficPass1Source, trafficPass1Volume);
    RegisterSfx(trafficPass2Source, trafficPass2Volume);
    RegisterSfx(trafficPass3Source, trafficPass3Volume);
    RegisterSfx(carHorn1Source, carHorn1Volume);
    RegisterSfx(carHorn2Source, carHorn2Volume);
    RegisterSfx(busHorn1Source, busHorn1Volume);
    RegisterSfx(busHorn2Source, busHorn2Volume);
    RegisterSfx(truckHorn1Source, truckHorn1Volume);
    RegisterSfx(truckHorn2Source, truckHorn2Volume);
    RegisterSfx(metalScrapeLoopSource, metalScrapeLoopVolume);
    RegisterSfx(coinLoopSource, coinLoopVolume);
    RegisterSfx(explosionSource, explosionVolume);
    RegisterSfx(hitSource, hitVolume);
    RegisterSfx(levelUpSource, levelUpVolume);
    RegisterSfx(featureUnlockSource, featureUnlockVolume);
    RegisterSfx(missionRewardSource, missionRewardVolume);
    for (size_t i = 0; i < std::min<size_t>(2, buySourceList.size()); ++i)
        RegisterSfx(buySourceList[i], buyVolume);
    RegisterSfx(motorHornSource, motorHornVolume);
    RegisterSfx(buttonClickSource, buttonClickVolume);
    RegisterSfx(wheelieEndSource, wheelieEndVolume);
    RegisterSfx(rainSource, rainVolume);
    RegisterSfx(thunder1Source, thunder1Volume);
    RegisterSfx(thunder2Source, thunder2Volume);
    RegisterSfx(thunder3Source, thunder3Volume);
    if (menuMusicSource) musicList.emplace_back(menuMusicSource.get(), menuMusicVolume);
}

// Skipping missing sources keeps nulls out of the lists, which the loops over them rely on, as
// they do not check. The lists only borrow the pointers: the SourcePtr field stays the owner and
// must not be reset while its entry is listed.
void AudioManager::RegisterSfx(const SourcePtr& source, float baseVolume) {
    if (source) sfxList.emplace_back(source.get(), baseVolume);
}

void AudioManager::Play(const SourcePtr& source) {
    if (source) source->Play();
}

void AudioManager::Stop(const SourcePtr& source) {
    if (source) source->Stop();
}

// The index relies on the integer Range leaving out its upper bound: four crash variants give 0 to
// 3. If the drawn variant is missing, the call is silent and no other is tried. The list must not
// be empty.
void AudioManager::PlayOneOf(std::initializer_list<engine::AudioSource*> variants) {
    const int pick = engine::Random::Range(0, static_cast<int>(variants.size()));
    if (engine::AudioSource* source = variants.begin()[pick]) source->Play();
}

// --- sounds

void AudioManager::PlayMenuMusic() { Play(menuMusicSource); }

void AudioManager::PlayCarCrash() {
    PlayOneOf({carCrash1Source.get(), carCrash2Source.get(), carCrash3Source.get(), carCrash4Source.get()});
}

void AudioManager::PlayCarImpact() {
    PlayOneOf({carImpact1Source.get(), carImpact2Source.get(), carImpact3Source.get()});
}

void AudioManager::PlayTrafficPass() {
    PlayOneOf({trafficPass1Source.get(), trafficPass2Source.get(), trafficPass3Source.get()});
}

void AudioManager::PlayHorn(HornType hornType) {
    switch (hornType) {
        case HornType::Car:
            PlayOneOf({carHorn1Source.get(), carHorn2Source.get()});
            break;
        case HornType::Bus:
            PlayOneOf({busHorn1Source.get(), busHorn2Source.get()});
            break;
        case HornType::Truck:
            PlayOneOf({truckHorn1Source.get(), truckHorn2Source.get()});
            break;
    }
}

void AudioManager::PlayMetalScrapeLoop() {
    // Play starts from the beginning, so without the IsPlaying test repeated calls during one
    // scrape would keep restarting the loop.
    if (metalScrapeLoopSource && !metalScrapeLoopSource->IsPlaying()) metalScrapeLoopSource->Play();
}

void AudioManager::StopMetalScrapeLoop() {
    if (metalScrapeLoopSource && metalScrapeLoopSource->IsPlaying()) metalScrapeLoopSource->Stop();
}

void AudioManager::PlayCoinCounter() { Play(coinLoopSource); }
void AudioManager::StopCoinCounter() { Stop(coinLoopSource); }
void AudioManager::PlayExplosion() { Play(explosionSource); }

void AudioManager::PlayHit() {
    if (!hitSource) return;
    hitSource->SetPitch(engine::Random::Range(0.7f, 1.3f));
    hitSource->Play();
}

void AudioManager::PlayLevelUp() { Play(levelUpSource); }
void AudioManager::PlayFeatureUnlock() { Play(featureUnlockSource); }
void AudioManager::PlayMissionReward() { Play(missionRewardSource); }

void AudioManager::PlayBuy() {
    // Also keeps the modulo below from dividing by zero. With three sources the calls play 0, 1,
    // 2, then 0 again; a missing entry still uses up its turn.
    if (buySourceList.empty()) return;
    const int32_t count = static_cast<int32_t>(buySourceList.size());
    Play(buySourceList[static_cast<size_t>(buySourceIndex)]);
    buySourceIndex = (buySourceIndex + 1) % count;
}

void AudioManager::PlayClockTick() { Play(clockTickSource); }
void AudioManager::StopClockTick() { Stop(clockTickSource); }

void AudioManager::SetClockTickVolume(float volume) {
    // The tick is in neither list, so a new effect volume or mute reaches it only at the next call
    // here. With effects at 0.7, volume 0.5 and base 1 it plays at 0.35.
    if (clockTickSource) clockTickSource->SetVolume(sfxMute ? 0.0f : sfxVolume * volume * clockTickVolume);
}

void AudioManager::PlayButtonClick() { Play(buttonClickSource); }
void AudioManager::PlayMotorHorn() { Play(motorHornSource); }
void AudioManager::StopMotorHorn() { Stop(motorHornSource); }
void AudioManager::PlayWheelieEnd() { Play(wheelieEndSource); }
void AudioManager::PlayRain() { Play(rainSource); }
void AudioManager::StopRain() { Stop(rainSource); }

void AudioManager::LetGoOfRainSounds() {
    // The loop goes over pointers to the fields because a unique_ptr cannot be copied into the
    // list. The sources themselves stay registered, so volume and mute still apply to them.
    for (const SourcePtr* source : {&rainSource, &thunder1Source, &thunder2Source, &thunder3Source})
        if (*source) (*source)->SetClip(nullptr);
}

void AudioManager::PlayThunder() {
    PlayOneOf({thunder1Source.get(), thunder2Source.get(), thunder3Source.get()});
}

// --- settings

void AudioManager::ApplyVolume(const SourceList& list, float volume) {
    // The scrape loop, with base 0.4, plays at 0.28 when the channel is at 0.7.
    for (const auto& pair : list) pair.First->SetVolume(volume * pair.Second);
}

void AudioManager::SetSfxVolume(float value) {
    // Takes effect at once, but a running fade sets its own level again at its next step. A
    // fade-in reads this value as its target, so it heads for the new volume.
    sfxVolume = value;
    ApplyVolume(sfxList, value);
}

void AudioManager::SetMusicVolume(float value) {
    musicVolume = value;
    ApplyVolume(musicList, value);
}

void AudioManager::SetSfxMute(bool value) {
    sfxMute = value;
    for (const auto& pair : sfxList) pair.First->SetMute(value);
}

void AudioManager::SetMusicMute(bool value) {
    musicMute = value;
    for (const auto& pair : musicList) pair.First->SetMute(value);
}

void AudioManager::StopAll(bool stopSfx, bool stopMusic) {
    // Reaches registered sources only: the clock tick and any buy sound after the second play on.
    if (stopSfx)
        for (const auto& pair : sfxList) pair.First->Stop();
    if (stopMusic)
        for (const auto& pair : musicList) pair.First->Stop();
}

// --- fades

void AudioManager::FadeOut() {
    StartFade(Channel::Music, FadeDirection::Out);
    StartFade(Channel::Sfx, FadeDirection::Out);
}

void AudioManager::FadeOutOnlySfx() { StartFade(Channel::Sfx, FadeDirection::Out); }

void AudioManager::FadeIn() {
    StartFade(Channel::Music, FadeDirection::In);
    StartFade(Channel::Sfx, FadeDirection::In);
}

void AudioManager::FadeInOnlySfx() { StartFade(Channel::Sfx, FadeDirection::In); }
void AudioManager::FadeOutOnyMusic() { StartFade(Channel::Music, FadeDirection::Out); }
void AudioManager::FadeInOnlyMusic() { StartFade(Channel::Music, FadeDirection::In); }

// The number goes up before the new sequence starts, so the older fade finds a mismatch at its
// next check and ends without another step.
void AudioManager::StartFade(Channel channel, FadeDirection direction) {
    ChannelFade& fade = FadeOf(channel);
    ++fade.generation;
    fade.direction = direction;
    StartSequence(RunFade(channel, direction, fade.generation));
}

engine::Sequence AudioManager::RunFade(Channel channel, FadeDirection direction, int generation) {
    // A fade starts from a fixed level, not from where a replaced one had got to: a fade-out
    // begins at the global volume even when a fade-in was only halfway.
    FadingVolume(channel) = direction == FadeDirection::Out ? GlobalVolume(channel) : 0.0f;
    // A newer fade of the channel took over when the generation moved on: this one just ends.
    while (FadeOf(channel).generation == generation && StepFade(channel, direction))
        co_await engine::NextFrame();
    // Only the channel's current fade may clear the direction; a replaced one would wipe out that
    // of its successor.
    if (FadeOf(channel).generation == generation) FadeOf(channel).direction = FadeDirection::None;
}

bool AudioManager::StepFade(Channel channel, FadeDirection direction) {
    float& fading = FadingVolume(channel);
    const float step = kFadeSpeed * MainManager::SmartRealTime();
    if (direction == FadeDirection::Out) {
        if (fading <= kFadeOutFloor) return false;
        // A long frame can make the step larger than what is left; the clamp keeps the volume from
        // going negative.
        fading = std::max(0.0f, fading - step);
    } else {
        const float target = GlobalVolume(channel);
        // Ends at once when the global volume is 0, and also when it was lowered below the level
        // already reached.
        if (!(target > fading)) return false;
        fading = std::min(target, fading + step);
    }
    ApplyVolume(Sources(channel), fading);
    return true;
}

// --- advertisements

void AudioManager::OnVideoStarted() {
    // A repeated start changes nothing, so the flags keep describing the state before the first
    // one.
    if (isVideoShowingAd) return;
    isVideoShowingAd = true;
    // Only a channel that is not yet muted gets muted and flagged. If the player had muted the
    // music but not the effects, only sfxMutedForAd is set, and the end unmutes the effects alone.
    if (!musicMute) {
        musicMutedForAd = true;
        SetMusicMute(true);
    }
    if (!sfxMute) {
        sfxMutedForAd = true;
        SetSfxMute(true);
    }
}

void AudioManager::OnVideoEnded() {
    // An end without a start must not touch the player's mutes.
    if (!isVideoShowingAd) return;
    isVideoShowingAd = false;
    if (musicMutedForAd) {
        musicMutedForAd = false;
        SetMusicMute(false);
    }
    if (sfxMutedForAd) {
        sfxMutedForAd = false;
        SetSfxMute(false);
    }
}
