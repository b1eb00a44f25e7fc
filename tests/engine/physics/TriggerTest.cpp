/*
 * Checks when colliders report entering and leaving each other, through the log that each object
 * made by the fixture writes to. A test places objects, runs fixed steps so the world compares
 * overlaps, and empties the log before the next change, so each check sees just what that change
 * caused. Contacts last across steps and end when the objects part, when one side is switched off
 * or when it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Engine.h"

using namespace engine;
using testing_support::PhysicsFixture;
using Log = std::vector<std::string>;

namespace {

// One trigger in the pair is enough for both sides to be told; two plain colliders report nothing.
struct PairCase {
    const char* label;
    bool aTrigger, bTrigger;
    bool bIsSphere;
    bool reports;
};

class TriggerPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(TriggerPairTest, EnterAndExitOnceEachWhileTheOverlapLasts) {
    const PairCase& c = GetParam();
    PhysicsFixture p;
    p.Make("A", {0, 0, 0}, c.aTrigger);
    // The two branches yield unrelated pointer types, so one is cast to the base for the
    // conditional to compile.
    Collider* b = c.bIsSphere ? static_cast<Collider*>(p.Make<SphereCollider>("B", {5, 0, 0}, c.bTrigger))
                              : p.Make("B", {5, 0, 0}, c.bTrigger);
    p.FixedStep();
    EXPECT_TRUE(p.TakeLog().empty());

    b->transform().SetPosition({0.6f, 0, 0});  // overlapping A, not containing it
    // Three steps with the overlap unchanged: an enter repeated at each step would add lines to
    // the log.
    p.FixedStep(3);
    const Log entered = c.reports ? Log{"A.enter:B", "B.enter:A"} : Log{};
    EXPECT_EQ(p.TakeLog(), entered);

    b->transform().SetPosition({5, 0, 0});
    p.FixedStep(3);
    const Log left = c.reports ? Log{"A.exit:B", "B.exit:A"} : Log{};
    EXPECT_EQ(p.TakeLog(), left);
    EXPECT_EQ(p.world.contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairTest,
                         ::testing::Values(PairCase{"TriggerAndCollider", true, false, false, true},
                                           PairCase{"ColliderAndTrigger", false, true, false, true},
                                           PairCase{"TwoTriggers", true, true, false, true},
                                           PairCase{"TriggerAndSphere", true, false, true, true},
                                           PairCase{"TwoPlainColliders", false, false, false, false},
                                           PairCase{"PlainBoxAndSphere", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The inactive car hears nothing of its own exit. Switching it on again starts a new contact, so
// both sides get a fresh enter although neither has moved.
TEST(TriggerTest, DeactivatingOneSideSendsTheExitToTheOtherOnlyAndReactivatingEntersAgain) {
    PhysicsFixture p;
    p.Make("Zone", {0, 0, 0}, true);
    Collider* car = p.Make("Car", {0.5f, 0, 0}, false);
    p.FixedStep();
    p.TakeLog();

    car->gameObject().SetActive(false);
    p.FixedStep(2);
    EXPECT_EQ(p.TakeLog(), (Log{"Zone.exit:Car"}));

    car->gameObject().SetActive(true);
    p.FixedStep();
    EXPECT_EQ(p.TakeLog(), (Log{"Zone.enter:Car", "Car.enter:Zone"}));
}

// Just the collider is disabled; its object and log component stay active. Even so, the exit goes
// to the other side alone.
TEST(TriggerTest, DisablingTheColliderEndsTheContact) {
    PhysicsFixture p;
    Collider* zone = p.Make("Zone", {0, 0, 0}, true);
    p.Make("Car", {0.5f, 0, 0}, false);
    p.FixedStep();
    p.TakeLog();
    zone->SetEnabled(false);
    p.FixedStep();
    EXPECT_EQ(p.TakeLog(), (Log{"Car.exit:Zone"}));
}

TEST(TriggerTest, DestroyingOneSideSendsItsExitOnceToTheSurvivor) {
    struct Case {
        const char* label;
        bool destroyParent;  // the collider sits on a child of the destroyed object
    };
    for (const Case c : {Case{"object", false}, Case{"parent", true}}) {
        SCOPED_TRACE(c.label);
        PhysicsFixture p;
        p.Make("Zone", {0, 0, 0}, true);
        Collider* car = p.Make("Car", {0.5f, 0, 0}, false);
        GameObject* doomed = &car->gameObject();
        if (c.destroyParent) {
            GameObject* parent = p.fx.engine().CreateObject("Parent");
            // The parent stands at the origin, so the car stays at x = 0.5 and keeps overlapping
            // the zone.
            car->gameObject().SetParent(parent);
            doomed = parent;
        }
        p.FixedStep();
        p.TakeLog();

        Destroy(doomed);
        // One frame is shorter than a fixed step, so the exit must come from the removal itself
        // and not wait for the next overlap check. It must also be sent while the car still
        // exists, because the log line reads its name.
        p.fx.Step();  // the flush frees it
        EXPECT_EQ(p.TakeLog(), (Log{"Zone.exit:Car"}));
        EXPECT_EQ(p.world.contactCount(), 0u);
        // The following steps must not find the lost contact again and send a second exit.
        p.FixedStep(2);
        EXPECT_TRUE(p.TakeLog().empty());
    }
}

// The contact already ended in the step after the deactivation, so freeing the object later has
// nothing left to report.
TEST(TriggerTest, DestroyingATriggerLeftInactiveSendsNothingMore) {
    PhysicsFixture p;
    Collider* zone = p.Make("Zone", {0, 0, 0}, true);
    p.Make("Car", {0.5f, 0, 0}, false);
    p.FixedStep();
    p.TakeLog();
    zone->gameObject().SetActive(false);
    p.FixedStep();
    EXPECT_EQ(p.TakeLog(), (Log{"Car.exit:Zone"}));
    Destroy(&zone->gameObject());
    p.FixedStep(2);
    EXPECT_TRUE(p.TakeLog().empty());
}

// Destroys its own object on the first enter, the way a pickup would.
class DestroySelfOnEnter : public Component {
  public:
    // The count is kept by reference because the component is freed with its object before the
    // test reads it.
    explicit DestroySelfOnEnter(int& enterCount) : enters(enterCount) {}
    // Destroy leaves the object in place until the frame's flush, so the rest of the step can
    // still name it in calls to the other sides.
    void OnTriggerEnter(Collider&) override {
        ++enters;
        Destroy(&gameObject());
    }
    int& enters;  // outlives the object
};

TEST(TriggerTest, AHandlerMayDestroyItsOwnObjectDuringEnter) {
    PhysicsFixture p;
    Collider* pickup = p.Make("Pickup", {0, 0, 0}, true);
    int enters = 0;
    pickup->gameObject().AddComponent<DestroySelfOnEnter>(enters);
    // Two objects overlap the pickup in the same step.
    p.Make("Bike", {0.5f, 0, 0}, false);
    p.Make("Car", {-0.5f, 0, 0}, false);
    p.FixedStep();  // the frame's flush then frees the pickup
    p.FixedStep();
    // The first enter destroyed it: the rest of that step's calls to it are skipped, the other
    // sides still hear of the pickup once, then its exit.
    EXPECT_EQ(enters, 1);
    Log log = p.TakeLog();
    // Lines are counted instead of comparing the whole log, so the test does not depend on whether
    // Bike or Car is handled first. The two possible Pickup lines are therefore summed, and just
    // one may appear.
    const auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    EXPECT_EQ(count("Pickup.enter:Bike") + count("Pickup.enter:Car"), 1);
    EXPECT_EQ(count("Bike.enter:Pickup"), 1);
    EXPECT_EQ(count("Bike.exit:Pickup"), 1);
    EXPECT_EQ(count("Car.enter:Pickup"), 1);
    EXPECT_EQ(count("Car.exit:Pickup"), 1);
    EXPECT_EQ(p.world.contactCount(), 0u);
}

// Moves its object a fixed distance every physics step.
class StepMover : public Component {
  public:
    explicit StepMover(Vec3 stepDelta) : delta(stepDelta) {}
    void FixedUpdate() override { transform().SetPosition(transform().position() + delta); }
    Vec3 delta;
};

// The car covers 0.4 a step and stops at x = -0.2 and x = 0.2 on its way, so steps do land inside
// the volume. Compare the next test, where one jump clears it.
TEST(TriggerTest, AnObjectMovingThroughAVolumeEntersOnceAndLeavesOnce) {
    PhysicsFixture p;
    p.Make("Crossroad", {0, 0, 0}, true);
    Collider* car = p.Make<SphereCollider>("Car", {-3, 0, 0}, false);
    car->gameObject().AddComponent<StepMover>(Vec3{0.4f, 0, 0});
    p.FixedStep(20);  // from x = -3 to x = +5
    EXPECT_EQ(p.TakeLog(), (Log{"Crossroad.enter:Car", "Car.enter:Crossroad", "Crossroad.exit:Car",
                                "Car.exit:Crossroad"}));
}

TEST(TriggerTest, OverlapIsTestedWhereObjectsAreAtTheStepNotInBetween) {
    // Detection is discrete: a jump right over the volume between two steps is not seen.
    PhysicsFixture p;
    p.Make("Crossroad", {0, 0, 0}, true);
    Collider* car = p.Make("Car", {-3, 0, 0}, false);
    p.FixedStep();
    car->transform().SetPosition({3, 0, 0});
    p.FixedStep();
    EXPECT_TRUE(p.TakeLog().empty());
}

// Both colliders are triggers in the same place, so sharing an object is the one thing that keeps
// them silent.
TEST(TriggerTest, CollidersOnTheSameObjectDoNotTriggerEachOther) {
    PhysicsFixture p;
    Collider* a = p.Make("Bike", {0, 0, 0}, true);
    a->gameObject().AddComponent<SphereCollider>()->isTrigger = true;
    p.FixedStep(2);
    EXPECT_TRUE(p.TakeLog().empty());
}

TEST(TriggerTest, CollidersMadeBeforeTheWorldJoinIt) {
    // The bare engine fixture is used because PhysicsFixture creates its world before any object
    // can exist.
    testing_support::EngineFixture fx;
    Log log;
    GameObject* zone = fx.engine().CreateObject("Zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<testing_support::TriggerLog>(log);
    GameObject* car = fx.engine().CreateObject("Car");
    car->AddComponent<BoxCollider>();
    // Declared after the engine fixture, so it is destroyed first. Having missed the creation of
    // both colliders, it must pick them up from the engine.
    PhysicsWorld world(fx.engine());
    fx.Step(3);
    // Only the zone carries a log component, hence one line where other tests expect two.
    EXPECT_EQ(log, (Log{"Zone.enter:Car"}));
}

}  // namespace
