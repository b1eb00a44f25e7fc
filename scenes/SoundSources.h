// The main scene's sound data: gives the sound manager a source for each of its sounds, with its
// clip from the sound bank and its looping, plus the tunnel's reverb zone and the table of the bikes' engine
// sounds, all on the current sound system. Call it before the manager wakes.
#pragma once
#include <future>
#include <memory>

#include "engine/audio/AudioClip.h"

class AudioManager;

void SetUpSoundSources(AudioManager& manager);

// The menu music is heard in the menu alone: the menu scene gives the sound manager's music
// source its clip (made again if a ride let it go), a ride scene takes it away so the clip's
// samples are not kept through the ride. Nothing without a sound manager.
void HoldMenuMusic(bool held);
// Made again, the music takes tens of milliseconds: the menu scene starts it beside its own build
// (an empty future when the source still has its clip, or there is no sound manager) and gives
// it to the source once built.
std::future<std::shared_ptr<const engine::AudioClip>> StartMakingMenuMusic();
void HoldMenuMusic(std::future<std::shared_ptr<const engine::AudioClip>> made);
// A ride scene gives the rain and thunder sources back the clips a dry ride let go (made again).
void HoldRainSounds();
