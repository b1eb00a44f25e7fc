// The traffic templates: every path the pool lists resolves at both detail levels, and each
// vehicle carries what the traffic code looks up: its mover sized to the model and the lane, the
// collider matching it, the tag and every named lamp and shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "assets/models/TrafficModels.h"
#include "assets/models/WorldColliders.h"
#include "assets/models/WorldModels.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "ride/traffic/TrafficMover.h"

namespace {

class TrafficTemplates : public ::testing::Test {
  protected:
    void SetUp() override {
        world::RegisterWorldModels(fx.engine().resources());
        fx.engine().RegisterScene("empty", [](engine::Scene&) {});
        fx.engine().LoadScene("empty");
        fx.Step();
    }
    testing_support::EngineFixture fx;
};

constexpr const char* kRequiredChildren[] = {
    "shadow",         "shadowHigh",      "stop_left",   "stop_right",   "shortlight_left", "shortlight_right",
    "backlight_left", "backlight_right", "signal_left", "signal_right", "tr_light_ground"};

TEST_F(TrafficTemplates, BothPoolListsHoldTheLargestTargetPlusOneAndEveryPathResolves) {
    const int needed = world::LargestTrafficTarget() + 1;
    EXPECT_EQ(world::LargestTrafficTarget(), 15);  // four lanes at most: 3 x 4 + 3
    for (bool high : {false, true}) {
        const auto paths = world::TrafficTemplatePaths(high, needed);
        ASSERT_EQ(int(paths.size()), needed);
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            EXPECT_NE(fx.engine().resources().LoadTemplate(path), nullptr);
        }
    }
    EXPECT_GE(world::VehicleKinds().size(), 9u);
}

TEST_F(TrafficTemplates, EveryVehicleHasItsMoverColliderTagAndNamedChildren) {
    for (bool high : {false, true})
        for (const world::TrafficTemplateRow& row : world::TrafficTemplateRows()) {
            const std::string path =
                std::string(high ? world::kTrafficHighPath : world::kTrafficPath) + row.name;
            SCOPED_TRACE(path);
            engine::GameObject* v = engine::Instantiate(fx.engine().resources().LoadTemplate(path));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->tag, "TrafficVehicle");
            auto* mover = v->GetComponent<TrafficMover>();
            ASSERT_NE(mover, nullptr);
            const world::VehicleKind* kind = world::FindVehicleKind(row.kind);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(mover->hornType, kind->hornType);
            EXPECT_FLOAT_EQ(mover->halfWidth, kind->width / 2);
            EXPECT_FLOAT_EQ(mover->frontLength, kind->length / 2);
            // It fits its lane with room for the bike to pass between two of them.
            EXPECT_LT(2 * mover->halfWidth, world::kLaneWidth - 0.4f);
            world::BoxVolume box;
            ASSERT_TRUE(world::FindBoxVolume(*v, box));
            EXPECT_FALSE(box.trigger);
            EXPECT_FLOAT_EQ(box.size.x, 2 * mover->halfWidth);
            EXPECT_FLOAT_EQ(box.size.z, 2 * mover->frontLength);
            EXPECT_GT(box.size.y, 1.2f);
            for (const char* child : kRequiredChildren) EXPECT_NE(v->FindInChildren(child), nullptr) << child;
            // Only cars have the third brake lamp; the traffic code copes with its absence.
            EXPECT_EQ(v->FindInChildren("stop_middle") != nullptr, kind->body == world::VehicleBody::Car);
            // At High the wheels turn: each axle's pair is one object on the axle's middle, its
            // mesh both wheels, one on each side. Far away they are in the body's far mesh.
            EXPECT_EQ(mover->wheelsForHighGfx.size() >= 2, high);
            auto* body = v->FindInChildren("Body")->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(body && body->mesh && body->farMesh);
            const float tyre = kind->wheelRadius * 0.7f, outer = kind->width / 2 - tyre * 0.45f + tyre / 2;
            for (size_t axle = 0; axle < mover->wheelsForHighGfx.size(); ++axle) {
                engine::GameObject* wheels = mover->wheelsForHighGfx[axle].Get();
                ASSERT_NE(wheels, nullptr);
                EXPECT_EQ(wheels->name, "wheels_" + std::to_string(axle));
                EXPECT_FLOAT_EQ(wheels->transform().localPosition.x, 0);
                auto* turning = wheels->GetComponent<engine::MeshRenderer>();
                ASSERT_TRUE(turning && turning->mesh && turning->farMesh);
                const engine::Bounds& b = turning->mesh->GetBounds();
                EXPECT_NEAR(b.min.x, -outer, 0.01f);
                EXPECT_NEAR(b.max.x, outer, 0.01f);
                EXPECT_NEAR(b.max.y - b.min.y, 2 * kind->wheelRadius, 0.01f);
                EXPECT_EQ(turning->farMesh->TriangleCount(), 0u);
            }
            if (high) {
                const engine::Bounds& far = body->farMesh->GetBounds();
                EXPECT_NEAR(far.min.x, std::min(-outer, body->mesh->GetBounds().min.x), 0.01f);
                EXPECT_NEAR(far.max.x, std::max(outer, body->mesh->GetBounds().max.x), 0.01f);
                EXPECT_NEAR(far.min.y, 0, 0.01f);  // the tyres stand on the road
            }
            engine::GameObject* ground = v->FindInChildren("tr_light_ground");
            auto* groundRenderer = ground->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(groundRenderer, nullptr);
            ASSERT_NE(groundRenderer->sharedMaterial(), nullptr);
            EXPECT_TRUE(groundRenderer->sharedMaterial()->HasProperty("_Color"));
            // The shadow lies off the vehicle's centre so the sun side can mirror it.
            engine::GameObject* shadow = v->FindInChildren("shadow");
            EXPECT_NE(shadow->transform().localPosition.x, 0);
            EXPECT_NE(shadow->transform().localPosition.z, 0);
            // Far away the body (with its wheels at High) is drawn from fewer triangles, its paint
            // and glass still apart and over the same length.
            size_t nearTriangles = body->mesh->TriangleCount();
            for (const auto& w : mover->wheelsForHighGfx)
                nearTriangles += w.Get()->GetComponent<engine::MeshRenderer>()->mesh->TriangleCount();
            EXPECT_LT(body->farMesh->TriangleCount(), nearTriangles);
            EXPECT_EQ(body->farMesh->PartCount(), body->mesh->PartCount());
            EXPECT_NEAR(body->farMesh->GetBounds().Size().z, body->mesh->GetBounds().Size().z, 0.02f);
            if (!high) {
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(body->farMesh->GetBounds().Size()[axis], body->mesh->GetBounds().Size()[axis],
                                0.02f);
            }
            // Lamps start off; the traffic code switches them.
            EXPECT_FALSE(v->FindInChildren("stop_left")->activeSelf());
            engine::Destroy(v);
        }
}

// Lamps switched together are drawn together: showing a group's named lamps draws one lens per
// lamp (a box of 24 vertices), each round its own lamp's place, in one mesh at most.
TEST_F(TrafficTemplates, EachLampGroupDrawsEveryLensOfItsLampsInOneMesh) {
    const std::vector<std::vector<const char*>> groups = {{"stop_left", "stop_right", "stop_middle"},
                                                          {"shortlight_left", "shortlight_right"},
                                                          {"backlight_left", "backlight_right"},
                                                          {"signal_left"},
                                                          {"signal_right"},
                                                          {"foglight_left", "foglight_right"}};
    for (bool high : {false, true})
        for (const world::TrafficTemplateRow& row : world::TrafficTemplateRows()) {
            const std::string path =
                std::string(high ? world::kTrafficHighPath : world::kTrafficPath) + row.name;
            engine::GameObject* v = engine::Instantiate(fx.engine().resources().LoadTemplate(path));
            ASSERT_NE(v, nullptr);
            for (const auto& group : groups) {
                SCOPED_TRACE(path + " " + group[0]);
                std::vector<engine::GameObject*> lamps;
                for (const char* name : group)
                    if (engine::GameObject* o = v->FindInChildren(name)) lamps.push_back(o);
                if (!high && std::string_view(group[0]) == "foglight_left") {
                    EXPECT_TRUE(lamps.empty());
                    continue;
                }
                ASSERT_FALSE(lamps.empty());
                int meshes = 0;
                size_t vertices = 0;
                engine::Bounds drawn;
                for (engine::GameObject* lamp : lamps) {
                    auto* r = lamp->GetComponent<engine::MeshRenderer>();
                    if (!r || !r->mesh) continue;
                    ++meshes;
                    vertices += r->mesh->VertexCount();
                    const engine::Vec3 at = lamp->transform().localPosition;
                    drawn = {r->mesh->GetBounds().min + at, r->mesh->GetBounds().max + at};
                }
                EXPECT_EQ(meshes, 1);
                EXPECT_EQ(vertices, 24 * lamps.size());
                for (engine::GameObject* lamp : lamps) {
                    const engine::Vec3 at = lamp->transform().localPosition;
                    for (int axis = 0; axis < 3; ++axis) {
                        EXPECT_LE(drawn.min[axis], at[axis]) << lamp->name;
                        EXPECT_GE(drawn.max[axis], at[axis]) << lamp->name;
                    }
                }
            }
            engine::Destroy(v);
        }
}

}  // namespace

// Near the far switch, a detailed vehicle never shows its wheels twice or not at all: the body's
// far mesh carries them from the same distance on which the turning axles stop drawing, whichever
// way the vehicle points (a long one's axles lie metres nearer and farther than its middle).
TEST_F(TrafficTemplates, AtEveryDistanceADetailedVehicleDrawsOneSetOfWheels) {
    for (const world::TrafficTemplateRow& row : world::TrafficTemplateRows()) {
        engine::GameObject* v = engine::Instantiate(
            fx.engine().resources().LoadTemplate(std::string(world::kTrafficHighPath) + row.name));
        ASSERT_NE(v, nullptr);
        auto* body = v->FindInChildren("Body")->GetComponent<engine::MeshRenderer>();
        std::vector<const engine::Mesh*> turning;
        for (const auto& w : v->GetComponent<TrafficMover>()->wheelsForHighGfx)
            turning.push_back(w.Get()->GetComponent<engine::MeshRenderer>()->mesh.get());
        for (float heading : {0.0f, 180.0f, 30.0f})
            for (float distance = 25; distance <= 45; distance += 0.5f) {
                SCOPED_TRACE(std::string(row.name) + " heading " + std::to_string(heading) + " at " +
                             std::to_string(distance));
                v->transform().localPosition = {0, 0, distance};
                v->transform().SetLocalEulerAngles({0, heading, 0});
                engine::RenderFrame frame;
                engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
                int nearBody = 0, farBody = 0, axles = 0;
                for (const auto& d : frame.draws) {
                    nearBody += d.mesh == body->mesh.get() && d.material == body->sharedMaterial().get();
                    farBody += d.mesh == body->farMesh.get() && d.material == body->sharedMaterial().get();
                    axles += std::find(turning.begin(), turning.end(), d.mesh) != turning.end();
                }
                ASSERT_EQ(nearBody + farBody, 1);
                EXPECT_EQ(axles, nearBody ? int(turning.size()) : 0);
            }
        engine::Destroy(v);
    }
}
