/*
 * Feeds faulty and sound road groups to the terrain manager and the road planner and checks what
 * comes of them. Most faults must be logged and still leave a road that can be laid, which is then
 * ridden for 3000 units in search of a part used twice at once. With too few parts nothing is laid
 * and the scene stays as built. A faulty tunnel shade must be replaced on activation, and sound
 * data must pass through the planner without complaint.
 */
#include <gtest/gtest.h>

#include <set>

#include "RoadFixture.h"
#include "ride/road/RoadFallback.h"
#include "support/LogCapture.h"

namespace {
using road_test::GroupSpec;

struct RoadDataTest : road_test::RoadFixture {
    // Rides far enough for every group to come round twice and checks that no part is laid
    // while it is still on the road.
    void ExpectNoPartTwiceOnTheRoad(float until) {
        for (float z = 10; z < until; z += 40) {
            RideTo(z);
            // New at every stop, because a part may come round again later; only the same object
            // twice among the active parts at one moment is an error.
            std::set<const engine::GameObject*> seen;
            for (const auto& p : terrain->activeTerrains) {
                ASSERT_TRUE(p);
                ASSERT_TRUE(seen.insert(p.Get()).second) << p->name << " twice on the road at z " << z;
            }
        }
    }
};

TEST_F(RoadDataTest, BrokenDataIsLoggedAndTheRoadStillRuns) {
    struct Case {
        const char* what;
        std::vector<GroupSpec> groups;
        bool trainObject;
        const char* logged;  // part of a line that names the problem
    };
    const Case cases[] = {
        {"every group has a tunnel",
         {{"T", 5, 1, GraphicsQuality::Low, true}, {"U", 6, 1, GraphicsQuality::Low, true}},
         true,
         "no group to start with"},
        {"no group has five inner parts", {{"A", 4}, {"B", 3}}, true, "no group to start with"},
        {"the only long group is above the tier",
         {{"A", 3}, {"H", 6, 1, GraphicsQuality::High}},
         true,
         "no group to start with"},
        {"an empty inner list", {{"A", 5}, {"E", 0}}, true, "no inner parts"},
        {"inner parts laid twice within five slots", {{"A", 3, 2}, {"B", 5}}, true, "is laid again"},
        {"a train group without a train object",
         {{"A", 5, 1, GraphicsQuality::Low, false, true}},
         false,
         "has a train but the scene has no train object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The middle tier puts group H, marked High, out of reach, which leaves only A with three
        // inner parts, too short to start with.
        Globals.graphicsQuality = GraphicsQuality::Medium;
        std::vector<RoadGroup> groups;
        for (const GroupSpec& g : c.groups) groups.push_back(Group(g));
        // Must exist before Build, since the problems are logged while the road is being set up.
        LogCapture log;
        Build(groups, true, c.trainObject);
        bool found = false;
        for (const std::string& line : log.Lines()) found |= line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found);
        ASSERT_TRUE(terrain->canLayRoad());
        ExpectNoPartTwiceOnTheRoad(3000);
        EXPECT_FALSE(terrain->isTrainActive);
        // The cases share one fixture, so the old road is switched off and the bike taken back to
        // the start before the next one is built.
        terrain->gameObject().SetActive(false);
        BikeAt(0);
    }
}

TEST_F(RoadDataTest, TooFewPartsLeaveTheRoadAsBuilt) {
    LogCapture log;
    Build({Group({"A", 2})});
    EXPECT_FALSE(terrain->canLayRoad());
    // The start part can still be found by name, so giving up on the road must not have switched
    // it off.
    EXPECT_TRUE(engine::GameObject::Find("A_Start")) << "not hidden";
    for (float z = 10; z < 500; z += 40) RideTo(z);
    EXPECT_TRUE(terrain->activeTerrains.empty());
}

TEST_F(RoadDataTest, ABadTunnelShadeIsReplaced) {
    // The tunnel is 80 long, twice its half length, and the shade must fall strictly between 0 and
    // 80. Both limits are therefore bad values themselves, as are -5 and 200.
    for (float shadow : {0.0f, -5.0f, 80.0f, 200.0f}) {
        SCOPED_TRACE(shadow);
        auto* object = engine::CreateObject("TerrainManager");
        // Kept inactive while its fields are filled; activating it below is what triggers the
        // check of the shade, by which time the log is being captured.
        object->SetActive(false);
        auto* t = object->AddComponent<TerrainManager>();
        t->roadGroups = {Group({"A", 5}), Group({"T", 5, 1, GraphicsQuality::Low, true})};
        t->tunnelObject = engine::CreateObject("Tunnel");
        t->tunnelHalfLength = 40;
        t->tunnelShadowLength = shadow;
        LogCapture log;
        object->SetActive(true);
        EXPECT_GT(t->tunnelShadowLength, 0);
        EXPECT_LT(t->tunnelShadowLength, 80);
        EXPECT_FALSE(log.Lines().empty());
    }
}

TEST_F(RoadDataTest, GoodDataIsLaidAsGiven) {
    const road::RoadPlan plan =
        road::PlanRoad({Group({"A", 6, 2}), Group({"T", 5, 1, GraphicsQuality::Low, true})},
                       GraphicsQuality::High, true, true);
    EXPECT_TRUE(plan.problems.empty());
    EXPECT_FALSE(plan.usesFallback);
    ASSERT_EQ(plan.groups.size(), 2u);
    EXPECT_TRUE(plan.groups[1].hasTunnel);
}

}  // namespace
