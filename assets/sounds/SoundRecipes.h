// The recipes of the sound bank, one function per sound (variants by number), grouped in files
// by family: interface, rewards, crashes, traffic, weather, music.
#pragma once
#include "assets/sounds/SoundBank.h"
#include "assets/sounds/SynthCanvas.h"

namespace recipes {

inline SoundBank::Entry Done(SynthCanvas& canvas, const std::string& name, float peak) {
    return {name, canvas.Finish(name, peak), canvas.IsLoop()};
}

// InterfaceSounds.cpp
SoundBank::Entry ButtonClick();
SoundBank::Entry Buy(int variant);  // 1..3
SoundBank::Entry CoinLoop();
SoundBank::Entry ClockTick();
SoundBank::Entry Hit();

// RewardSounds.cpp
SoundBank::Entry LevelUp();
SoundBank::Entry FeatureUnlock();
SoundBank::Entry MissionReward();

// CrashSounds.cpp
SoundBank::Entry CarCrash(int variant);   // 1..4
SoundBank::Entry CarImpact(int variant);  // 1..3
SoundBank::Entry MetalScrapeLoop();
SoundBank::Entry Explosion();
SoundBank::Entry WheelieEnd();

// TrafficSounds.cpp
SoundBank::Entry TrafficPass(int variant);  // 1..3
SoundBank::Entry CarHorn(int variant);      // 1..2
SoundBank::Entry BusHorn(int variant);      // 1..2
SoundBank::Entry TruckHorn(int variant);    // 1..2
SoundBank::Entry MotorHorn();

// WeatherSounds.cpp
SoundBank::Entry Rain();
SoundBank::Entry Thunder(int variant);  // 1..3

// MenuMusic.cpp
SoundBank::Entry MenuMusic();

}  // namespace recipes
