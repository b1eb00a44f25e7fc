// The main scene's sound data: gives the sound manager a source for each of its sounds, with its
// clip from the sound bank and its looping, plus the tunnel's reverb zone and the table of the bikes' engine
// sounds, all on the current sound system. Call it before the manager wakes.
#pragma once

class AudioManager;

void SetUpSoundSources(AudioManager& manager);
