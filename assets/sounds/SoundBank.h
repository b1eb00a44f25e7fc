// Every sound effect of the game and the menu music, synthesised at start-up from fixed recipes
// (nothing is loaded from files): the same clips, sample for sample, on every run. Names are
// the sound sources they are made for: "buttonClick", "carCrash1".."carCrash4", "menuMusic", ...
// (Entries() lists them). Loops ("menuMusic", "rain", "metalScrapeLoop", "coinLoop",
// "clockTick", "motorHorn") wrap round without a click.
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
    // The process's bank, generated on first use.
    static const SoundBank& Shared();
    // The shared bank's clip of that name; nullptr if there is none.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);

    std::shared_ptr<const engine::AudioClip> Find(std::string_view name) const;
    // False for an unknown name too.
    bool IsLoop(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    const Entry* Lookup(std::string_view name) const;

    std::vector<Entry> entries_;
};
