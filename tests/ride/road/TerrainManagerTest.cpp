#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "core/AudioManager.h"
#include "core/Globals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sequence/Sequence.h"
#include "support/LogCapture.h"

namespace {
using road_test::GroupSpec;

struct TerrainManagerTest : road_test::RoadFixture {};

TEST_F(TerrainManagerTest, TheRearmostPartIsLaidAheadEachPartLength) {
    Build({Group({"A", 6})});
    EXPECT_EQ(Names(), (std::vector<std::string>{"A_Start", "A_0", "A_1", "A_2"}));
    EXPECT_EQ(Zs(), (std::vector<float>{0, 90, 180, 270}));
    // A part is 90 long, so the first change comes when the bike passes 45, the middle of the
    // second gap's first half. The part at 0 goes and one appears at 360, and the next threshold
    // is 45 + 90 = 135.
    RideTo(44.9f);
    EXPECT_EQ(Zs(), (std::vector<float>{0, 90, 180, 270}));
    RideTo(45.1f);
    EXPECT_EQ(Zs(), (std::vector<float>{90, 180, 270, 360}));
    const engine::GameObject* removed = engine::GameObject::Find("A_Start");
    EXPECT_EQ(removed, nullptr) << "the removed part is hidden";
    EXPECT_FLOAT_EQ(terrain->targetZ, 135);
    RideTo(135.1f);
    EXPECT_EQ(Zs(), (std::vector<float>{180, 270, 360, 450}));
    // With the bike between kL - L/2 and kL + L/2 the parts are at kL .. (k+3)L.
    for (float z = 136; z < 2000; z += 30) RideTo(z);
    // The ride goes in steps of 30, well under a part length, and ends at 1996. k is 22 there, so
    // the parts stand at 1980, 2070, 2160 and 2250.
    const int k = int((1999.0f + 45) / 90);
    EXPECT_EQ(Zs(), (std::vector<float>{90.0f * k, 90.0f * (k + 1), 90.0f * (k + 2), 90.0f * (k + 3)}));
    // Counts over all eight objects of the group, so a part left switched on after its removal
    // would show up as a fifth.
    int shown = 0;
    for (const auto& g : terrain->roadGroups) {
        shown += g.startingRoadPart->activeSelf() + g.endingRoadPart->activeSelf();
        for (const auto& p : g.innerRoadParts) shown += p->activeSelf();
    }
    EXPECT_EQ(shown, 4);
}

TEST_F(TerrainManagerTest, AGroupWithSixInnerPartsTwiceThenTheNextGroup) {
    // B carries the tunnel flag, and road::FirstRoadGroup passes over such groups, so the road
    // starts with A.
    Build({Group({"A", 6, 2}), Group({"B", 5, 1, GraphicsQuality::Low, true})});
    std::vector<std::string> laid = Names();
    // Four parts lie there after Build and each pass adds one, which makes the 15 names: the
    // start, 2 * 6 inner parts, the ending and B's start.
    for (int i = 0; i < 11; ++i) {
        // Half a unit past the threshold moves the road on by one part, so no name is missed by
        // reading only the last one.
        RideTo(terrain->targetZ + 0.5f);
        laid.push_back(Names().back());
    }
    EXPECT_EQ(laid, (std::vector<std::string>{"A_Start", "A_0", "A_1", "A_2", "A_3", "A_4", "A_5", "A_0",
                                              "A_1", "A_2", "A_3", "A_4", "A_5", "A_End", "B_Start"}));
}

TEST_F(TerrainManagerTest, GroupsAboveTheQualityTierAreSkipped) {
    struct Case {
        GraphicsQuality quality;
        std::vector<std::string> starts;  // the groups laid after the first, in order
    };
    const Case cases[] = {
        {GraphicsQuality::High, {"M_Start", "H_Start", "L_Start"}},
        {GraphicsQuality::Medium, {"M_Start", "L_Start", "M_Start"}},
        {GraphicsQuality::Low, {"L_Start", "L_Start", "L_Start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.quality));
        Globals.graphicsQuality = c.quality;
        // M and H have four inner parts, too few for a first group, so the expected lists can be
        // fixed without knowing the random draw.
        Build({Group({"L", 5}), Group({"M", 4, 1, GraphicsQuality::Medium}),
               Group({"H", 4, 1, GraphicsQuality::High})});
        ASSERT_EQ(Names().front(), "L_Start") << "only L can start at every tier";
        std::vector<std::string> starts;
        while (starts.size() < c.starts.size()) {
            RideTo(terrain->targetZ + 0.5f);
            const std::string name = Names().back();
            if (name.ends_with("_Start")) starts.push_back(name);
        }
        EXPECT_EQ(starts, c.starts);
        // The old road is switched off and the bike put back at 0, so the next road begins under
        // the bike and is the one that follows it.
        terrain->gameObject().SetActive(false);
        BikeAt(0);
    }
}

TEST_F(TerrainManagerTest, TheTunnelWindowAndItsShade) {
    // The tunnel stands 60 past its group's starting part, 80 long, with 20 of shade at each end.
    // Offsets from its centre: with the centre at 510 the rows read 450, 450.5, 470, ... 550.5.
    auto* sound = engine::CreateObject("AudioManager");
    // The object stays inactive until the reverb zone is in place, so that the AudioManager wakes
    // up with it.
    sound->SetActive(false);
    auto* audio = sound->AddComponent<AudioManager>();
    audio->reverbZone = std::make_unique<engine::ReverbZone>(engine::Audio());
    sound->SetActive(true);
    Build({Group({"A", 5}), Group({"T", 5, 1, GraphicsQuality::Low, true})});
    float z = 0;
    while (!terrain->isTunnelActive) RideTo(z += 10);
    // The tunnel is placed in the step that lays its group's start, so the newest part is the one
    // to measure from.
    const float startPart = terrain->activeTerrains.back()->transform().localPosition.z;
    EXPECT_EQ(terrain->activeTerrains.back()->name, "T_Start");
    const float centre = terrain->tunnelPosZ;
    EXPECT_FLOAT_EQ(centre, startPart + 60);
    EXPECT_TRUE(tunnel->activeSelf());
    EXPECT_FLOAT_EQ(tunnel->transform().localPosition.z, centre);
    // Both ends are exclusive here: exactly 40 from the centre counts as outside.
    EXPECT_FALSE(terrain->IsInTunnel(centre - 40));
    EXPECT_TRUE(terrain->IsInTunnel(centre - 39.99f));
    EXPECT_TRUE(terrain->IsInTunnel(centre + 39.99f));
    EXPECT_FALSE(terrain->IsInTunnel(centre + 40));

    struct Row {
        float offset;
        bool shadow, inside;
    };
    // The rows go forward only, as the flags change with the ride. Shade starts past -(40 + 20)
    // and ends past 40 - 20. At +40 the inside flag is still set, although IsInTunnel already says
    // no for that position; it clears once the bike is beyond.
    const Row rows[] = {{-60, false, false},  {-59.5f, true, false}, {-40, true, false},
                        {-39.5f, true, true}, {20, true, true},      {20.5f, false, true},
                        {40, false, true},    {40.5f, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.offset);
        RideTo(centre + r.offset);
        EXPECT_EQ(terrain->isMotorInTunnelShadow, r.shadow);
        EXPECT_EQ(terrain->isMotorInTunnel, r.inside);
        EXPECT_EQ(audio->reverbZone->IsActive(), r.inside) << "the tunnel's echo";
    }
    EXPECT_FALSE(terrain->isTunnelActive);
    // The centre itself no longer counts, because the tunnel has been given up even though its
    // object is still visible.
    EXPECT_FALSE(terrain->IsInTunnel(centre));
    EXPECT_TRUE(tunnel->activeSelf()) << "hidden only 3 s later";
    // 2.9 s and then 0.2 s more put the 3 s delay between the two checks.
    fx.RunSeconds(2.9);
    EXPECT_TRUE(tunnel->activeSelf());
    fx.RunSeconds(0.2);
    EXPECT_FALSE(tunnel->activeSelf());
}

TEST_F(TerrainManagerTest, AStepPastTheWholeExitLeavesNoShade) {
    Build({Group({"A", 5}), Group({"T", 5, 1, GraphicsQuality::Low, true})});
    float z = 0;
    while (!terrain->isTunnelActive) RideTo(z += 10);
    const float centre = terrain->tunnelPosZ;
    RideTo(centre - 50);
    RideTo(centre - 10);
    ASSERT_TRUE(terrain->isMotorInTunnel && terrain->isMotorInTunnelShadow);
    // This jumps over both +20, where the shade ends, and +40, where the tunnel ends. Clearing the
    // shade only while the bike is between the two would leave it set for good.
    RideTo(centre + 50);  // one step from before the exit stretch to past the end
    EXPECT_FALSE(terrain->isMotorInTunnel);
    EXPECT_FALSE(terrain->isMotorInTunnelShadow);
}

TEST_F(TerrainManagerTest, ATunnelPlacedAgainWithinThreeSecondsStaysShown) {
    // Two tunnel groups back to back after the start: the second places the tunnel again soon
    // after the bike leaves the first.
    Build({Group({"A", 5}), Group({"T", 5, 1, GraphicsQuality::Low, true}),
           Group({"U", 5, 1, GraphicsQuality::Low, true})});
    float z = 0;
    while (!terrain->isTunnelActive) RideTo(z += 10);
    // The second centre lies seven parts, 630, further on. U's start is laid about 215 past the
    // first exit, which is some five steps of 45, or 0.1 s, so the first hide is still waiting
    // then.
    const float first = terrain->tunnelPosZ;
    while (terrain->tunnelPosZ == first || !terrain->isTunnelActive) RideTo(z += 45);
    // The bike stands still for longer than the 3 s delay, so a hide left over from the first
    // tunnel would have run by now.
    fx.RunSeconds(3.5);
    EXPECT_TRUE(terrain->isTunnelActive);
    EXPECT_TRUE(tunnel->activeSelf()) << "the hide of the first tunnel must not hide the second";
}

TEST_F(TerrainManagerTest, TheTrainRunsBesideTheRoadUntilTheTunnel) {
    // Seeds until the scene-start draw gives a train (one in four).
    for (uint64_t seed = 1;; ++seed) {
        // The seed has to be set before Build, because the draw for the train is made while the
        // road starts.
        engine::Random::Seed(seed);
        Build({Group({"A", 5, 1, GraphicsQuality::Low, false, true}),
               Group({"T", 5, 1, GraphicsQuality::Low, true})});
        if (terrain->isTrainActive) break;
        terrain->gameObject().SetActive(false);
        // Keeps the loop finite if no train ever comes; with one chance in four, fifty misses in a
        // row are next to impossible.
        ASSERT_LT(seed, 50u);
    }
    EXPECT_TRUE(train->activeSelf());
    EXPECT_FLOAT_EQ(train->transform().localPosition.x, 30.1f);
    EXPECT_FLOAT_EQ(train->transform().localPosition.y, 1.3f);
    EXPECT_NEAR(train->transform().localPosition.z, 50, 1) << "placed at 50, then ran one frame";
    const float z0 = train->transform().localPosition.z;
    fx.Step(10);
    // The train runs at 0.55 of the bike's top speed: 44 units/s over 0.204 s is about 8.98.
    EXPECT_NEAR(train->transform().localPosition.z - z0, 0.55f * 80 * 10 * 0.0204f, 0.05f);
    float z = 0;
    while (!terrain->isMotorInTunnel) RideTo(z += 10);
    EXPECT_FALSE(terrain->isTrainActive);
    EXPECT_FALSE(train->activeSelf());
    // This stays set after the train has gone.
    EXPECT_TRUE(terrain->hasTrainActivatedThisRun);
}

TEST_F(TerrainManagerTest, OneRideInFourStartsWithATrainAndNoRideHasTwo) {
    int startedWithTrain = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        Build({Group({"A", 5, 1, GraphicsQuality::Low, false, true})});
        int trainsStarted = terrain->isTrainActive ? 1 : 0;
        startedWithTrain += trainsStarted;
        // Three more laps of the train group, each with its own draw until a train has run.
        for (float z = 10; z < 3 * 7 * 90; z += 45) {
            // Compares the flag before and after the step, so a train that runs for many steps
            // counts once.
            const bool before = terrain->isTrainActive;
            RideTo(z);
            if (!before && terrain->isTrainActive) ++trainsStarted;
        }
        EXPECT_LE(trainsStarted, 1);
        terrain->gameObject().SetActive(false);
        BikeAt(0);
    }
    // 50 of 200 are expected, with a standard deviation of about 6, so both bounds lie more than
    // three deviations away. The seeds are fixed, so the count is the same on each run.
    EXPECT_GT(startedWithTrain, 30);
    EXPECT_LT(startedWithTrain, 72);
}

}  // namespace
