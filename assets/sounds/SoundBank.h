// Every sound effect of the game and the menu music, synthesised at start-up from fixed recipes
// (nothing is loaded from files): the same clips, sample for sample, on every run. Names are
// the sound sources they are made for: "buttonClick", "carCrash1".."carCrash4", "menuMusic", ...
// (Entries() lists them). Loops ("menuMusic", "rain", "metalScrapeLoop", "coinLoop",
// "clockTick", "motorHorn") wrap round without a click.
// The menu music is heard in the menu alone: the process's bank hands out the copy it made at
// start-up and keeps none, so the clip goes once the menu's source lets it go (a ride), and is
// made again, the same sample for sample, when the menu asks for it next.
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
    // The process's bank, generated on first use. A clip made when asked (the menu music) is
    // missing from its entries once handed out: ask Get for it.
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
