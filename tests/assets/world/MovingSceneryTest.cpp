// The scenery that moves, on the road parts of each location as a ride lays them: what turns or
// flows there, and that it does move from frame to frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "assets/models/LocationRoads.h"
#include "assets/models/WorldMaterials.h"
#include "assets/world/LaneLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ride/road/PropMotion.h"

namespace {

// What Collect finds in one location's road. The pointers are borrowed from the scene and hold
// only until that road is destroyed, so a new Seen is filled for each location.
struct Seen {
    std::map<std::string, int> counts;  // moving objects by name
    std::vector<engine::GameObject*> turning;
    std::vector<engine::MeshRenderer*> flowing;
};

// Walks the object and all its descendants, adding to the same Seen. An object that both turns and
// scrolls is counted twice under its name.
void Collect(engine::GameObject& object, Seen& seen) {
    const bool turns = object.GetComponent<Rotate>() || object.GetComponent<Rotate1>() ||
                       object.GetComponent<WindMillRotator>();
    if (turns) {
        seen.counts[object.name] += 1;
        // A windmill turns a separate part, not the object that carries the component, so that
        // part is the one to watch. The count above still goes under the carrier's name.
        seen.turning.push_back(object.GetComponent<WindMillRotator>()
                                   ? object.GetComponent<WindMillRotator>()->rotatorTrans.Get()
                                   : &object);
    }
    if (object.GetComponent<SetScrollSpeed>()) {
        seen.counts[object.name] += 1;
        seen.flowing.push_back(object.GetComponent<engine::MeshRenderer>());
    }
    for (const auto& child : object.children()) Collect(*child, seen);
}

}  // namespace

// Reads each moving object's state, steps the engine and compares by the same index, so the lists
// in Seen must not change in between.
TEST(MovingScenery, EachLocationHasSceneryThatTurnsOrFlowsAndItMoves) {
    struct Case {
        Location location;
        std::vector<std::string> names;  // what the location's parts carry
    };
    const Case cases[] = {
        {Location::Highway, {"TurningSign", "ScrollingWater"}},
        {Location::Desert, {"WindMill"}},
        {Location::City, {"TurningSign", "RoofFan"}},
        {Location::Winter, {"WindTurbineRotor"}},
    };
    testing_support::EngineFixture fx;
    const auto materials = world::MakeWorldMaterials();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location));
        const TrafficSegment* layout =
            world::FindLaneLayout(world::LaneLayoutName(c.location == Location::City, false));
        ASSERT_NE(layout, nullptr);
        engine::GameObject* road = engine::CreateObject("Road");
        // Names are counted over all six parts together, so a piece of scenery may be missing from
        // some part numbers as long as one carries it.
        for (int number = 0; number < 6; ++number) {
            engine::GameObject* part = road->AddChild("Part" + std::to_string(number));
            world::BuildRoadPart(
                *part, {c.location, layout, world::PartRole::Inner, number, false, false, false}, *materials);
        }
        Seen seen;
        Collect(*road, seen);
        // A name that was not found is inserted with a count of 0 and fails the comparison. Moving
        // objects not on the list do no harm here, but they still have to move below.
        for (const std::string& name : c.names) EXPECT_GT(seen.counts[name], 0) << name;
        // At least one of the lists must have entries; otherwise the loops below would pass
        // without checking a thing.
        ASSERT_FALSE(seen.turning.empty() && seen.flowing.empty());

        std::vector<engine::Vec3> angles;
        for (auto* t : seen.turning) angles.push_back(t->transform().localEulerAngles());
        std::vector<float> timers;
        // The timer is read through the renderer's material, where the scrolling leaves its mark;
        // the transform of a flowing object is not looked at.
        for (auto* r : seen.flowing) timers.push_back(r->material()->GetFloat("_EnvTimer", 0));
        fx.Step(30);
        for (size_t i = 0; i < seen.turning.size(); ++i) {
            SCOPED_TRACE(seen.turning[i]->name);
            const engine::Vec3 now = seen.turning[i]->transform().localEulerAngles();
            // The length of the change over all three angles must exceed one degree after 30
            // frames: a change of (0, 0.6, 0.9) measures about 1.08 and passes, while (0, 0, 0.9)
            // fails.
            EXPECT_GT(glm::length(now - angles[i]), 1.0f);
        }
        for (size_t i = 0; i < seen.flowing.size(); ++i)
            EXPECT_GT(seen.flowing[i]->material()->GetFloat("_EnvTimer", 0), timers[i]);
        // Removes this road before the next location is built, so two locations' scenery do not
        // run side by side. The pointers in seen must not be used from here on.
        engine::Destroy(road);
        fx.Step();
    }
}
