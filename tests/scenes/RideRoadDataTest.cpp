// Every location's road, for both road kinds, passes the road checks at every graphics tier, has
// its tunnel and, where there is a railway, its train; the city's crossroads carry their volume.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "assets/models/WorldColliders.h"
#include "assets/models/WorldModels.h"
#include "engine/core/GameObject.h"
#include "ride/road/RoadValidation.h"
#include "scenes/RideSceneWorld.h"

namespace {

// A new engine and road are built for each of the eight combinations, so no scene or registered
// model carries over. A failed ASSERT ends the whole test, leaving later combinations unchecked.
TEST(RideRoadData, EveryLocationAndRoadKindValidatesAtEveryTier) {
    for (Location loc : {Location::Highway, Location::Desert, Location::City, Location::Winter})
        for (DifficultyMode kind : {DifficultyMode::OneWay, DifficultyMode::TwoWay}) {
            // Puts both enum values in one number: location 2 with kind 1 is traced as 21.
            SCOPED_TRACE(int(loc) * 10 + int(kind));
            testing_support::EngineFixture fx;
            world::RegisterWorldModels(fx.engine().resources());
            RideRoad road;
            // The callback fills road by reference, so road is read only after the scene has been
            // loaded and stepped.
            fx.engine().RegisterScene(
                "road", [&](engine::Scene& s) { road = AddRideRoad(s, loc, RideLaneLayout(loc, kind)); });
            fx.engine().LoadScene("road");
            fx.Step();
            for (GraphicsQuality q : {GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High}) {
                const auto problems = road::ValidateRoadGroups(road.groups, q);
                // The message is evaluated only on failure, so front() is not called on an empty
                // list.
                EXPECT_TRUE(problems.empty()) << int(q) << ": " << problems.front();
            }
            ASSERT_NE(road.tunnel, nullptr);
            bool anyTunnelGroup = false, anyTrainGroup = false;
            for (const RoadGroup& g : road.groups) {
                anyTunnelGroup |= g.hasTunnel;
                anyTrainGroup |= g.hasTrain;
            }
            EXPECT_TRUE(anyTunnelGroup);
            // The group flags and the train object must agree; the next check then ties the train
            // to the highway and desert.
            EXPECT_EQ(anyTrainGroup, road.train != nullptr);
            EXPECT_EQ(road.train != nullptr, loc == Location::Highway || loc == Location::Desert);
            // Each part has ground for the thrown rider; city crossroads have their trigger volume.
            int crossroads = 0;
            for (const RoadGroup& g : road.groups)
                for (const auto& part : g.innerRoadParts) {
                    world::BoxVolume box;
                    engine::GameObject* ground = part->FindInChildren("Ground");
                    ASSERT_NE(ground, nullptr);
                    EXPECT_TRUE(world::FindBoxVolume(*ground, box));
                    if (engine::GameObject* d = part->FindInChildren("CrossroadDetector")) {
                        // The box still holds the ground's volume here, so a failed lookup must
                        // stop before its trigger flag is read.
                        ASSERT_TRUE(world::FindBoxVolume(*d, box));
                        EXPECT_TRUE(box.trigger);
                        ++crossroads;
                    }
                }
            // The city needs at least one crossroad; the other locations must have none.
            EXPECT_EQ(crossroads > 0, loc == Location::City);
        }
}

}  // namespace
