// The glove materials and the engines of the bikes' sounds at the paths the ride loads them from.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "assets/GloveMaterials.h"
#include "assets/sounds/BikeEngineSounds.h"
#include "core/AudioManager.h"
#include "core/BikeTable.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "scenes/SoundSources.h"

namespace {
// Straight-line distance in RGB, ignoring alpha. Black to white is the square root of 3, about
// 1.73.
float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}
}  // namespace

// Gloves are numbered from 1 in their paths and names, while GloveStyles is indexed from 0, hence
// the n - 1 throughout.
TEST(GloveMaterials, TenDistinctGlovesAtTheirPathsInTheGaragesColours) {
    testing_support::EngineFixture fx;
    RegisterGloveMaterials(fx.engine().resources());
    const auto& styles = GloveStyles();
    for (int n = 1; n <= kGloveCount; ++n) {
        SCOPED_TRACE(n);
        auto glove = engine::Load<engine::Material>(kGloveMaterialPath + std::to_string(n));
        ASSERT_NE(glove, nullptr);
        EXPECT_EQ(glove->name, "GloveMat" + std::to_string(n));
        // The first two pixels of the top row carry the main and the trim colour, in that order.
        // The tolerance of 0.01 leaves room for rounding in the texture.
        const auto& texture = glove->MainTexture();
        ASSERT_NE(texture, nullptr);
        // The picture's two colours are the ones the garage draws the glove with.
        EXPECT_LT(Distance(texture->GetPixel(0, 0), styles[size_t(n - 1)].main), 0.01f);
        EXPECT_LT(Distance(texture->GetPixel(1, 0), styles[size_t(n - 1)].trim), 0.01f);
        // The same pointer comes back on a second load, so a change made to the material shows on
        // every user of it.
        EXPECT_EQ(engine::Load<engine::Material>(kGloveMaterialPath + std::to_string(n)), glove) << "shared";
    }
    // Compares each of the 45 pairs once. The two distances are added, so gloves may share a main
    // colour if their trims differ by more than 0.35.
    for (int a = 0; a < kGloveCount; ++a)
        for (int b = a + 1; b < kGloveCount; ++b)
            EXPECT_GT(Distance(styles[size_t(a)].main, styles[size_t(b)].main) +
                          Distance(styles[size_t(a)].trim, styles[size_t(b)].trim),
                      0.35f)
                << "gloves " << a + 1 << " and " << b + 1 << " look alike";
    // Both neighbours of the range 1 to 10 must be absent; adding an eleventh glove means moving
    // the upper check.
    EXPECT_FALSE(fx.engine().resources().Contains(std::string(kGloveMaterialPath) + "0"));
    EXPECT_FALSE(fx.engine().resources().Contains(std::string(kGloveMaterialPath) + "11"));
}

// Ties three tables together: the roster's sound names, the rows in the audio manager and the
// engine profiles. SetUpSoundSources has to run before bikeSounds is read.
TEST(BikeEngineSounds, EveryRosterSoundHasARowAndItsEngineAtItsPath) {
    testing_support::EngineFixture fx;
    RegisterBikeSounds(fx.engine().resources());
    auto* audio = engine::CreateObject("AudioManager")->AddComponent<AudioManager>();
    SetUpSoundSources(*audio);
    const BikeTable roster = ReadBikeTable(BikeTablePath());
    ASSERT_TRUE(roster.ok()) << roster.error;
    std::set<std::string> rosterSounds, rowNames;
    for (const auto& row : roster.rows) rosterSounds.insert(row.soundEventName);
    for (const BikeSoundPair& pair : audio->bikeSounds) {
        SCOPED_TRACE(pair.eventName);
        EXPECT_TRUE(rowNames.insert(pair.eventName).second) << "one row per sound name";
        // The resource is found by the row's prefabName and the expected profile by its eventName,
        // so comparing firing angles and seed shows that both names lead to the same engine.
        auto profile = engine::Load<engine::EngineSoundProfile>(kBikeSoundPath + pair.prefabName);
        ASSERT_NE(profile, nullptr);
        const auto expected = engine::EngineSoundProfile::ByName(pair.eventName);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(profile->firingAngles, expected->firingAngles);
        EXPECT_EQ(profile->seed, expected->seed);
    }
    // Equal sets work both ways: no roster sound lacks a row, and no row is without a bike.
    EXPECT_EQ(rowNames, rosterSounds);
    EXPECT_EQ(rowNames.size(), 5u);
    // Unknown and empty names give an empty optional, not a default engine.
    EXPECT_FALSE(engine::EngineSoundProfile::ByName("engine_v8").has_value());
    EXPECT_FALSE(engine::EngineSoundProfile::ByName("").has_value());
}
