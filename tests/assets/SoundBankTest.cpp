// The synthesised sound bank: one clip for every sound source of the game, the same bytes on
// every run, each audible, within range, starting and ending at silence or looping without a
// click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "assets/sounds/SoundBank.h"

namespace {

// The test's own list of what the bank must hold. Its length is compared with the bank's, so
// adding or removing a sound means changing a row here too.
struct Expected {
    const char* name;
    bool loop;
};

// Named after the sound sources they are made for.
const Expected kSounds[] = {
    {"carCrash1", false},      {"carCrash2", false},     {"carCrash3", false},     {"carCrash4", false},
    {"carImpact1", false},     {"carImpact2", false},    {"carImpact3", false},    {"trafficPass1", false},
    {"trafficPass2", false},   {"trafficPass3", false},  {"carHorn1", false},      {"carHorn2", false},
    {"busHorn1", false},       {"busHorn2", false},      {"truckHorn1", false},    {"truckHorn2", false},
    {"metalScrapeLoop", true}, {"coinLoop", true},       {"explosion", false},     {"hit", false},
    {"levelUp", false},        {"featureUnlock", false}, {"missionReward", false}, {"buy1", false},
    {"buy2", false},           {"buy3", false},          {"clockTick", true},      {"buttonClick", false},
    {"motorHorn", true},       {"wheelieEnd", false},    {"rain", true},           {"thunder1", false},
    {"thunder2", false},       {"thunder3", false},      {"menuMusic", true},
};

// Two banks are generated independently, so a clip that depended on leftover state or an unseeded
// random source would show up as differing bytes. Equal counts, unique names and a successful
// lookup of each expected name together prove the bank holds exactly this list.
TEST(SoundBank, HasEverySoundOnceAndRepeatsByteForByte) {
    SoundBank first = SoundBank::Generate();
    SoundBank second = SoundBank::Generate();
    ASSERT_EQ(first.Entries().size(), std::size(kSounds));
    std::set<std::string> names;
    for (const auto& entry : first.Entries()) names.insert(entry.name);
    EXPECT_EQ(names.size(), std::size(kSounds)) << "no name twice";
    for (const auto& expected : kSounds) {
        SCOPED_TRACE(expected.name);
        auto a = first.Find(expected.name), b = second.Find(expected.name);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(first.IsLoop(expected.name), expected.loop);
        // Must be an ASSERT ahead of std::equal, which takes its length from the first clip and
        // would read past the end of a shorter second one.
        ASSERT_EQ(a->Bytes().size(), b->Bytes().size());
        EXPECT_TRUE(std::equal(a->Bytes().begin(), a->Bytes().end(), b->Bytes().begin()));
    }
}

TEST(SoundBank, EveryClipIsAudibleUnclippedAndCleanAtItsEnds) {
    for (const auto& entry : SoundBank::Shared().Entries()) {
        SCOPED_TRACE(entry.name);
        const auto held = SoundBank::Get(entry.name);
        ASSERT_NE(held, nullptr);
        const auto& clip = *held;
        // Everything below reads the clip as 16-bit samples, so another format has to stop the
        // test here.
        ASSERT_EQ(clip.SampleFormat(), engine::AudioClip::Format::Pcm16);
        EXPECT_GE(clip.Length(), 0.04f);
        EXPECT_LE(clip.Length(), 10.0f);
        auto pcm = clip.Pcm16();
        auto channels = static_cast<size_t>(clip.Channels());
        int peak = 0, maxStep = 0;
        double energy = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            // Widened to int first, so that even -32768 has a valid absolute value.
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
            energy += static_cast<double>(pcm[i]) * pcm[i];
            // Samples of the channels are interleaved, so the previous sample of the same channel
            // lies channels places back: in stereo, sample 2 is compared with sample 0, not with
            // sample 1 of the other side.
            if (i >= channels) maxStep = std::max(maxStep, std::abs(pcm[i] - pcm[i - channels]));
        }
        EXPECT_LT(peak, 32000) << "headroom: nothing reaches full scale";
        EXPECT_GT(peak, 6000) << "loud enough for its base volume to mean something";
        // The root mean square over all channels catches a clip whose peak is only a click: one
        // sample in 400 at 6000 with silence elsewhere gives sqrt(36000000 / 400) = 300, which
        // fails.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 300.0) << "more than a blip of sound";
        for (size_t c = 0; c < channels; ++c) {
            // Takes the first and last sample of this channel. In a stereo clip of 1000 samples
            // the last ones are 998 and 999.
            int firstSample = pcm[c], lastSample = pcm[pcm.size() - channels + c];
            if (entry.loop) {
                // Round the loop point the sound moves no more than it does anywhere else.
                EXPECT_LE(std::abs(firstSample - lastSample), maxStep);
            } else {
                // About one percent of full scale, low enough that a one-shot sound begins and
                // stops without a jump.
                EXPECT_LT(std::abs(firstSample), 330) << "starts at silence";
                EXPECT_LT(std::abs(lastSample), 330) << "ends at silence";
            }
        }
    }
}

// Comparing the two pointers shows that both calls return the same clip, not an equal copy. An
// unknown name gives null from Get and false from IsLoop, so a caller must check the clip before
// using it.
TEST(SoundBank, SharedBankLooksUpByName) {
    auto coin = SoundBank::Get("coinLoop");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin, SoundBank::Get("coinLoop")) << "generated once, shared";
    EXPECT_EQ(coin->Name(), "coinLoop");
    EXPECT_EQ(SoundBank::Get("no such sound"), nullptr);
    EXPECT_FALSE(SoundBank::Shared().IsLoop("no such sound"));
    EXPECT_EQ(SoundBank::Get("menuMusic")->Channels(), 2);
}

}  // namespace
