/*
 * Queries a physics world with oriented boxes and checks which colliders come back, in what order
 * and how they are added to the caller's list. The table test goes through Road::Ask, which turns
 * the hits into object names; the second test calls OverlapBox directly because it inspects the
 * list itself. The table rows run no physics step, so colliders must be findable as soon as they
 * are made.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using testing_support::PhysicsFixture;

namespace {

// Two lanes of traffic and a checkpoint, asked about by boxes the way the traffic asks.
struct Road : PhysicsFixture {
    Road() {
        Car("CarRight", {1.48f, 0.75f, 50});
        Car("CarLeft", {-1.48f, 0.75f, 80});
        Car("Parked", {-1.48f, 0.75f, 50})->gameObject().SetActive(false);
        auto* checkpoint = Make("Checkpoint", {0, 2, 120}, true);
        checkpoint->size = {8, 4, 1};
        Make<SphereCollider>("Ball", {1.48f, 0.5f, 140}, false);
    }
    BoxCollider* Car(const std::string& name, Vec3 position) {
        BoxCollider* box = Make(name, position, false);
        box->size = {1.8f, 1.5f, 4.5f};  // the rear face at z - 2.25, exact in floats
        return box;
    }
    // half holds half extents and yaw is in degrees. The list starts empty, so the returned count
    // must equal its size.
    std::vector<std::string> Ask(Vec3 center, Vec3 half, float yaw = 0, bool triggers = true) {
        std::vector<Collider*> found;
        const size_t added = world.OverlapBox(center, half, EulerToQuat({0, yaw, 0}), found, triggers);
        EXPECT_EQ(added, found.size());
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->gameObject().name);
        return names;
    }
};

using Names = std::vector<std::string>;

TEST(OverlapBoxTest, FindsTheLiveVolumesTheBoxReaches) {
    struct Case {
        const char* label;
        Vec3 center, half;
        float yaw;
        bool triggers;
        Names expected;
    };
    // The touching row ends at z = 46.75 + 1 = 47.75, exactly the car's rear face at 50 - 2.25, so
    // contact counts as overlap. Turned by 90, the thin box spans x from -3 to 3 and meets
    // CarLeft, whose near side is at -1.48 + 0.9 = -0.58; unturned it stops at -0.5.
    const Case cases[] = {
        {"right lane near the car", {1.48f, 0.75f, 60}, {1, 1, 30}, 0, true, {"CarRight"}},
        {"left lane there: the parked car is not on the road", {-1.48f, 0.75f, 50}, {1, 1, 10}, 0, true, {}},
        {"both lanes, long stretch, in joining order",
         {0, 1, 100},
         {3, 2, 50},
         0,
         true,
         {"CarRight", "CarLeft", "Checkpoint", "Ball"}},
        {"same stretch without triggers", {0, 1, 100}, {3, 2, 50}, 0, false, {"CarRight", "CarLeft", "Ball"}},
        {"touching the car's rear face", {1.48f, 0.75f, 46.75f}, {1, 1, 1}, 0, true, {"CarRight"}},
        {"just short of it", {1.48f, 0.75f, 46.74f}, {1, 1, 1}, 0, true, {}},
        // A thin box across the road along z, turned to lie along x.
        {"turned a quarter across the lanes", {0, 0.75f, 80}, {0.5f, 0.5f, 3}, 90, true, {"CarLeft"}},
        {"unturned it misses", {0, 0.75f, 80}, {0.5f, 0.5f, 3}, 0, true, {}},
        {"over the ball", {1.48f, 1.2f, 140}, {0.3f, 0.3f, 0.3f}, 0, true, {"Ball"}},
        {"nothing that far ahead", {0, 1, 400}, {5, 5, 5}, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Road road;
        EXPECT_EQ(road.Ask(c.center, c.half, c.yaw, c.triggers), c.expected);
    }
}

TEST(OverlapBoxTest, SeesObjectsWhereTheyAreNowAndKeepsWhatTheListHeld) {
    Road road;
    road.FixedStep();
    GameObject* car = GameObject::Find("CarRight");
    car->transform().SetPosition({1.48f, 0.75f, 200});  // moved since the last step
    // The null entry shows that hits are appended and that the return value counts just the new
    // ones: 1, with a list of 2.
    std::vector<Collider*> found{nullptr};
    EXPECT_EQ(road.world.OverlapBox({1.48f, 0.75f, 200}, {1, 1, 1}, Quat{1, 0, 0, 0}, found), 1u);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(&found[1]->gameObject(), car);
    // A zero rotation is taken as none rather than giving a nonsense box.
    EXPECT_EQ(road.Ask({1.48f, 0.75f, 200}, {1, 1, 1}, 0).size(), 1u);
    std::vector<Collider*> again;
    EXPECT_EQ(road.world.OverlapBox({1.48f, 0.75f, 200}, {1, 1, 1}, Quat{0, 0, 0, 0}, again), 1u);
}

}  // namespace
