// The main scene's sound data: gives the sound manager a source for each of its sounds, with its
// clip from the sound bank and its looping, plus the tunnel's reverb zone and the table of the bikes' engine
// sounds, all on the current sound system. Call it before the manager wakes.
#pragma once
#include <future>
#include <memory>

#include "engine/audio/AudioClip.h"

class AudioManager;

void SetUpSoundSources(AudioManager& manager);

// The menu music is heard in the menu alone: a ride scene takes the sound manager's music source's
// clip away so its samples are not kept through the ride, and the menu scene gives it back. Made
// again, the music takes tens of milliseconds, so the menu scene starts making it beside its own
// build (an empty future when the source still has its clip, or there is no sound manager) and
// hands it to the source once built. Nothing without a sound manager.
void LetMenuMusicGo();
std::future<std::shared_ptr<const engine::AudioClip>> StartMakingMenuMusic();
void HoldMenuMusic(std::future<std::shared_ptr<const engine::AudioClip>> made);
// A ride scene gives the rain and thunder sources back the clips a dry ride let go (made again).
void HoldRainSounds();
