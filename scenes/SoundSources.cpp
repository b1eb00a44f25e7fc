/*
 * Gives the AudioManager its sound sources and later decides which of them hold a clip.
 * SetUpSoundSources creates the sources; the other functions find the manager themselves and
 * change only clips, doing nothing to them when there is no manager. StartMakingMenuMusic and
 * HoldMenuMusic belong together: the future returned by the first is passed to the second.
 */
#include "scenes/SoundSources.h"

#include "assets/sounds/BikeEngineSounds.h"
#include "assets/sounds/SoundBank.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSystem.h"

namespace {
// One name fetches the clip and tells whether it loops, so looping is decided in the sound bank.
// The flag is set only here; the functions below that swap clips do not set it again.
AudioManager::SourcePtr MakeSource(const char* clipName) {
    auto source = std::make_unique<engine::AudioSource>(engine::Audio(), SoundBank::Get(clipName));
    source->SetLoop(SoundBank::Shared().IsLoop(clipName));
    return source;
}
}  // namespace

void SetUpSoundSources(AudioManager& m) {
    m.carCrash1Source = MakeSource("carCrash1");
    m.carCrash2Source = MakeSource("carCrash2");
    m.carCrash3Source = MakeSource("carCrash3");
    m.carCrash4Source = MakeSource("carCrash4");
    m.carImpact1Source = MakeSource("carImpact1");
    m.carImpact2Source = MakeSource("carImpact2");
    m.carImpact3Source = MakeSource("carImpact3");
    m.trafficPass1Source = MakeSource("trafficPass1");
    m.trafficPass2Source = MakeSource("trafficPass2");
    m.trafficPass3Source = MakeSource("trafficPass3");
    m.carHorn1Source = MakeSource("carHorn1");
    m.carHorn2Source = MakeSource("carHorn2");
    m.busHorn1Source = MakeSource("busHorn1");
    m.busHorn2Source = MakeSource("busHorn2");
    m.truckHorn1Source = MakeSource("truckHorn1");
    m.truckHorn2Source = MakeSource("truckHorn2");
    m.metalScrapeLoopSource = MakeSource("metalScrapeLoop");
    m.coinLoopSource = MakeSource("coinLoop");
    m.explosionSource = MakeSource("explosion");
    m.hitSource = MakeSource("hit");
    m.levelUpSource = MakeSource("levelUp");
    m.featureUnlockSource = MakeSource("featureUnlock");
    m.missionRewardSource = MakeSource("missionReward");
    // The list is appended to, unlike the single sources, which are overwritten. Without the clear
    // a second call would leave six entries instead of three.
    m.buySourceList.clear();
    for (const char* name : {"buy1", "buy2", "buy3"}) m.buySourceList.push_back(MakeSource(name));
    m.clockTickSource = MakeSource("clockTick");
    m.buttonClickSource = MakeSource("buttonClick");
    m.motorHornSource = MakeSource("motorHorn");
    m.wheelieEndSource = MakeSource("wheelieEnd");
    m.rainSource = MakeSource("rain");
    m.thunder1Source = MakeSource("thunder1");
    m.thunder2Source = MakeSource("thunder2");
    m.thunder3Source = MakeSource("thunder3");
    m.menuMusicSource = MakeSource("menuMusic");
    m.reverbZone = std::make_unique<engine::ReverbZone>(engine::Audio());
    m.bikeSounds = BikeSoundRows();
}

namespace {
// A source that still has its clip is left alone, so the clip is neither fetched again nor swapped
// under a playing sound.
void GiveClipIfNone(const AudioManager::SourcePtr& source, const char* clipName) {
    if (source && !source->Clip()) source->SetClip(SoundBank::Get(clipName));
}
}  // namespace

void LetMenuMusicGo() {
    // The source itself stays with its settings, so giving the clip back is enough to restore the
    // music.
    if (AudioManager* audio = AudioManager::Find(); audio && audio->menuMusicSource)
        audio->menuMusicSource->SetClip(nullptr);
}

std::future<std::shared_ptr<const engine::AudioClip>> StartMakingMenuMusic() {
    const AudioManager* audio = AudioManager::Find();
    if (!audio || !audio->menuMusicSource || audio->menuMusicSource->Clip()) return {};
    // The manager is checked on the calling thread and the task touches only the sound bank. A
    // future from std::async waits in its destructor, so dropping it instead of passing it on
    // still blocks until the clip is made.
    return std::async(std::launch::async, [] { return SoundBank::Get("menuMusic"); });
}

void HoldMenuMusic(std::future<std::shared_ptr<const engine::AudioClip>> made) {
    // An empty future must not be asked for its result, hence valid() first. get() waits if the
    // clip is still being made, and rethrows whatever the task threw.
    auto clip = made.valid() ? made.get() : nullptr;
    AudioManager* audio = AudioManager::Find();
    // The clip is checked again because the source may have received one since the work began. If
    // the future brought nothing, the music is fetched here on the calling thread.
    if (audio && audio->menuMusicSource && !audio->menuMusicSource->Clip())
        audio->menuMusicSource->SetClip(clip ? std::move(clip) : SoundBank::Get("menuMusic"));
}

void HoldRainSounds() {
    AudioManager* audio = AudioManager::Find();
    if (!audio) return;
    GiveClipIfNone(audio->rainSource, "rain");
    GiveClipIfNone(audio->thunder1Source, "thunder1");
    GiveClipIfNone(audio->thunder2Source, "thunder2");
    GiveClipIfNone(audio->thunder3Source, "thunder3");
}
