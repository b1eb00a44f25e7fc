// Every sound effect of the game and the menu music, synthesised at start-up from fixed recipes
// (nothing is loaded from files): the same clips, sample for sample, on every run. Names are
// the sound sources they are made for: "buttonClick", "carCrash1".."carCrash4", "menuMusic", ...
// (Entries() lists them). Loops ("menuMusic", "rain", "metalScrapeLoop", "coinLoop",
// "clockTick", "motorHorn") wrap round without a click.
// The menu music is heard in the menu alone, rain and thunder in a rainy ride alone: the process's
// bank hands out the copies it made at start-up and keeps none, so a clip goes once its source
// lets it go (the menu music in a ride, the rain in a dry ride), and is made again, the same
// sample for sample, when asked for next.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

class SoundBank {
  public:
    struct Entry {
        std::string name;
        std::shared_ptr<const engine::AudioClip> clip;
        bool loop = false;  // made to be played looping
    };

    // Synthesises every clip afresh.
    static SoundBank Generate();
    // The process's bank, generated on first use. A clip made when asked (the menu music, rain,
    // thunder) is missing from its entries once handed out: ask Get for it.
    static const SoundBank& Shared();
    // The shared bank's clip of that name; nullptr if there is none. Thread-safe.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);

    std::shared_ptr<const engine::AudioClip> Find(std::string_view name) const;
    // False for an unknown name too.
    bool IsLoop(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    static SoundBank& Process();
    static std::shared_ptr<const engine::AudioClip> MadeWhenAsked(std::string_view name, Entry (*make)());
    const Entry* Lookup(std::string_view name) const;

    std::vector<Entry> entries_;
};
