/*
 * Synthesises the clips into one process-wide bank on first use and answers lookups by name with a
 * linear search. Get splits the names in two: most clips stay in the bank and are shared, while
 * the few in its table go through MadeWhenAsked, which gives the bank's copy away and afterwards
 * tracks it only by weak reference. A mutex guards that hand-over.
 */
#include "assets/sounds/SoundBank.h"

#include <map>
#include <mutex>

#include "assets/sounds/SoundRecipes.h"

SoundBank SoundBank::Generate() {
    using namespace recipes;
    SoundBank bank;
    auto& e = bank.entries_;
    for (int v = 1; v <= 4; ++v) e.push_back(CarCrash(v));
    for (int v = 1; v <= 3; ++v) e.push_back(CarImpact(v));
    for (int v = 1; v <= 3; ++v) e.push_back(TrafficPass(v));
    for (int v = 1; v <= 2; ++v) e.push_back(CarHorn(v));
    for (int v = 1; v <= 2; ++v) e.push_back(BusHorn(v));
    for (int v = 1; v <= 2; ++v) e.push_back(TruckHorn(v));
    e.push_back(MetalScrapeLoop());
    e.push_back(CoinLoop());
    e.push_back(Explosion());
    e.push_back(Hit());
    e.push_back(LevelUp());
    e.push_back(FeatureUnlock());
    e.push_back(MissionReward());
    for (int v = 1; v <= 3; ++v) e.push_back(Buy(v));
    e.push_back(ClockTick());
    e.push_back(ButtonClick());
    e.push_back(MotorHorn());
    e.push_back(WheelieEnd());
    e.push_back(Rain());
    for (int v = 1; v <= 3; ++v) e.push_back(Thunder(v));
    e.push_back(MenuMusic());
    return bank;
}

// Non-const, unlike Shared, because MadeWhenAsked takes clips out of the entries. The static is
// initialised once even if several threads arrive together; the others wait.
SoundBank& SoundBank::Process() {
    static SoundBank bank = Generate();
    return bank;
}

const SoundBank& SoundBank::Shared() { return Process(); }

std::shared_ptr<const engine::AudioClip> SoundBank::Get(std::string_view name) {
    // Heard in one part of the game alone: the menu, a rainy ride.
    struct WhenAsked {
        std::string_view name;
        Entry (*make)();
    };
    // Each name must also be an entry of the bank, or MadeWhenAsked returns null without calling
    // the recipe. The lambdas fix the variant number, giving every row the same plain function
    // type.
    static constexpr WhenAsked kWhenAsked[] = {
        {"menuMusic", &recipes::MenuMusic},
        {"rain", &recipes::Rain},
        {"thunder1", [] { return recipes::Thunder(1); }},
        {"thunder2", [] { return recipes::Thunder(2); }},
        {"thunder3", [] { return recipes::Thunder(3); }},
    };
    for (const WhenAsked& w : kWhenAsked)
        if (w.name == name) return MadeWhenAsked(name, w.make);
    return Shared().Find(name);
}

std::shared_ptr<const engine::AudioClip> SoundBank::MadeWhenAsked(std::string_view name, Entry (*make)()) {
    static std::mutex mutex;
    // Once handed out, the copy in use, if any, by name.
    static std::map<std::string, std::weak_ptr<const engine::AudioClip>, std::less<>> handedOut;
    SoundBank& bank = Process();
    // Held through the synthesis below too, so two threads asking for the same missing clip end up
    // sharing one.
    const std::lock_guard lock(mutex);
    Entry* entry = const_cast<Entry*>(bank.Lookup(name));
    if (!entry) return nullptr;
    auto& inUse = handedOut[std::string(name)];
    // The start-up copy goes to the first to ask (the menu waits for no synthesis on start-up).
    if (entry->clip) {
        // Must come before the move, which leaves the entry's clip null. Its name and loop flag
        // remain, so Lookup and IsLoop still work for it.
        inUse = entry->clip;
        return std::move(entry->clip);
    }
    // Succeeds while some caller still holds the clip; otherwise it is synthesised again.
    if (auto live = inUse.lock()) return live;
    auto made = make().clip;
    inUse = made;
    return made;
}

const SoundBank::Entry* SoundBank::Lookup(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundBank::Find(std::string_view name) const {
    const Entry* entry = Lookup(name);
    return entry ? entry->clip : nullptr;
}

bool SoundBank::IsLoop(std::string_view name) const {
    const Entry* entry = Lookup(name);
    return entry && entry->loop;
}
