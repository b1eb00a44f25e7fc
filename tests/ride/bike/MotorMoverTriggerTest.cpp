// The bike's trigger volume meeting colliders: only objects tagged as traffic count.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace bike_rig;

TEST(MotorMoverTrigger, OnlyTrafficVehiclesAreTouched) {
    for (const char* tag : {"TrafficVehicle", "Untagged"}) {
        SCOPED_TRACE(tag);
        BikeRig rig;
        engine::PhysicsWorld world(rig.fx.engine());
        AddBikeTrigger(rig.bike->gameObject());
        // An oncoming car right where the bike is.
        TrafficMover* v = rig.AddVehicle(kLane, 0.5f, 60, true);
        v->gameObject().tag = tag;
        auto* box = v->gameObject().AddComponent<engine::BoxCollider>();
        box->size = {1.8f, 1.5f, 4.4f};
        rig.Step(3);
        EXPECT_EQ(rig.bike->isCrashed, std::string(tag) == "TrafficVehicle");
    }
}
