#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/StaticBatch.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vec3;
using std::make_shared;

std::shared_ptr<Material> Named(const char* name, Color c = Color::White()) {
    auto m = make_shared<Material>(name);
    m->SetMainColor(c);
    return m;
}

// Two traffic cars drawing with the same lamp asset.
struct TwoCars : ::testing::Test {
    // Declared first, so the engine is there before SetUp creates the cars and is destroyed after
    // the materials below. The pointers a and b own nothing.
    testing_support::EngineFixture fx;
    std::shared_ptr<Material> lamp = Named("Lamp", {0.3f, 0, 0, 1});
    std::shared_ptr<Material> body = Named("CarBody");
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    void SetUp() override {
        // Both cars get the very same two pointers: the body in slot 0 and the lamp in slot 1,
        // which is why the tests below ask for index 1.
        for (MeshRenderer** r : {&a, &b}) {
            *r = engine::CreateObject("Car")->AddComponent<MeshRenderer>();
            (*r)->SetSharedMaterials({body, lamp});
        }
    }
};

TEST_F(TwoCars, ALampLitThroughItsOwnMaterialStaysOnThatCar) {
    Material* own = a->MaterialInstance(1);
    ASSERT_NE(own, nullptr);
    own->SetMainColor({1, 0, 0, 1});

    EXPECT_EQ(lamp->MainColor(), Color(0.3f, 0, 0, 1));  // the asset is untouched
    EXPECT_EQ(b->sharedMaterials()[1], lamp);            // and so is the other car
    // sharedMaterials() lists what the slots hold now, so after the first write slot 1 shows the
    // copy and not the asset.
    EXPECT_EQ(a->sharedMaterials()[1]->name, "Lamp (Instance)");
    EXPECT_TRUE(a->IsInstance(1));
    EXPECT_FALSE(a->IsInstance(0));
    EXPECT_EQ(a->MaterialInstance(1), own);  // copied once, on the first write
    // There are only slots 0 and 1; an index past the last gives null and adds no slot.
    EXPECT_EQ(a->MaterialInstance(2), nullptr);

    // Every slot as its own copy; asking again copies nothing more.
    const auto list = a->materials();
    // Slot 1 already had its copy and keeps it, so the red lamp and the pointer in own stay good.
    // Only slot 0 is copied here.
    EXPECT_EQ(list[1].get(), own);
    EXPECT_NE(list[0], body);
    // Comparing the lists compares pointers, so this fails if even one slot was copied again.
    EXPECT_EQ(a->materials(), list);
    EXPECT_EQ(a->material(), list[0].get());

    // Setting a slot back to the asset drops the copy; the next write copies the asset afresh.
    a->SetSharedMaterial(lamp);
    EXPECT_FALSE(a->IsInstance(0));
    // Slot 0 now copies the lamp asset and shows its 0.3 red. The full red written earlier lives
    // only in slot 1's copy.
    EXPECT_EQ(a->material()->MainColor(), Color(0.3f, 0, 0, 1));
    EXPECT_EQ(a->material()->name, "Lamp (Instance)");  // no second suffix on a copy's copy
}

TEST_F(TwoCars, ChangesThroughTheSharedMaterialReachEveryCar) {
    // Nobody has asked for an own copy yet, so the slot still holds the asset and the write lands
    // on it.
    a->sharedMaterials()[1]->SetMainColor({0, 1, 0, 1});  // as the weather tints the scene's materials
    EXPECT_EQ(b->sharedMaterials()[1]->MainColor(), Color(0, 1, 0, 1));
}

TEST(MeshRenderer, SwapsSlotsByNameContainmentBothWays) {
    auto off = Named("Lamp_Off"), on = Named("Lamp_On"), glass = Named("Glass");
    MeshRenderer r;
    // One slot of each kind once the calls below have run: a copy that never matches, a copy that
    // does, an empty slot, and a plain shared asset.
    r.SetSharedMaterials({glass, off, nullptr, off});
    r.MaterialInstance(1);  // "Lamp_Off (Instance)": still matched by its asset's name
    r.MaterialInstance(0);

    struct Case {
        const char* what;
        std::string_view from;
        std::shared_ptr<Material> to;
        // The number of slots replaced. It is 0 when nothing matches, and also when the name is
        // empty or the replacement is null.
        int changed;
        std::vector<std::string> names;
    };
    // The rows run in order on one renderer, so each starts from the slots the row before left.
    // The night swap changes slots 1 and 3, the repeat finds no Lamp_Off any more, and the restore
    // turns the same two back. Moving a row changes what the others should expect.
    const Case cases[] = {
        // clang-format off
        {"unknown name", "Mirror", on, 0, {"Glass (Instance)", "Lamp_Off (Instance)", "", "Lamp_Off"}},
        {"empty name matches nothing", "", on, 0, {"Glass (Instance)", "Lamp_Off (Instance)", "", "Lamp_Off"}},
        {"no replacement", "Lamp_Off", nullptr, 0, {"Glass (Instance)", "Lamp_Off (Instance)", "", "Lamp_Off"}},
        {"night swap", "Lamp_Off", on, 2, {"Glass (Instance)", "Lamp_On", "", "Lamp_On"}},
        {"again: nothing left", "Lamp_Off", on, 0, {"Glass (Instance)", "Lamp_On", "", "Lamp_On"}},
        {"restore", "Lamp_On", off, 2, {"Glass (Instance)", "Lamp_Off", "", "Lamp_Off"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.SwapMaterials(c.from, c.to), c.changed);
        std::vector<std::string> names;
        // An empty slot is written as an empty name, so the lists also show that swapping never
        // fills or removes it.
        for (const auto& m : r.sharedMaterials()) names.push_back(m ? m->name : "");
        EXPECT_EQ(names, c.names);
    }
    // The glass copy kept its place; the swapped-in asset is shared, not this renderer's own.
    EXPECT_TRUE(r.IsInstance(0));
    // Slot 1 held a copy before the swaps. If it still counted as one, a later write could go
    // straight into the shared asset.
    EXPECT_FALSE(r.IsInstance(1));
}

// A ride's changes to its bike's mirror live in the bike's own copy, so the next ride built from
// the same asset starts from the asset's values.
TEST(MeshRenderer, TheNextRideStartsFromTheAssetNotTheLastRidesCopy) {
    testing_support::EngineFixture fx;
    auto mirror = Named("Bike_Mirror");
    mirror->SetFloat("_FresnelPower", 1.5f);
    MeshRenderer* current = nullptr;
    // The callback captures by reference: when it builds the scene it points current at that
    // ride's new renderer. The pointer from the ride before must not be used after the next load.
    fx.engine().RegisterScene("ride", [&](engine::Scene& s) {
        current = s.CreateObject("Mirror")->AddComponent<MeshRenderer>();
        current->SetSharedMaterial(mirror);
    });
    // Two rounds are needed: the first writes 5 into its own copy, and only the second can show
    // that the value did not carry over.
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        fx.engine().LoadScene("ride");
        fx.Step(2);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->material()->GetFloat("_FresnelPower"), 1.5f);
        current->material()->SetFloat("_FresnelPower", 5);  // the tunnel's value
    }
    EXPECT_EQ(mirror->GetFloat("_FresnelPower"), 1.5f);
}

TEST(MeshRenderer, EachMeshPartDrawsWithItsSlot) {
    testing_support::EngineFixture fx;
    engine::MeshBuilder builder;
    builder.Add(engine::BoxShape({1, 1, 1}));
    builder.Part(1).Add(engine::BoxShape({1, 1, 1}));
    builder.Part(3).Add(engine::BoxShape({1, 1, 1}));  // part 2 stays empty
    auto paint = Named("Paint"), glass = Named("Glass");
    auto* r = engine::CreateObject("Car")->AddComponent<MeshRenderer>();
    r->mesh = builder.Build("Car");
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Material>> slots;
        // The materials in draw order, one entry for each draw. The empty part 2 gives none, so
        // three boxes make at most three draws.
        std::vector<const Material*> drawn;
    };
    // Part 1 takes slot 1. Part 3 has no slot of its own and falls back to the last one, so with
    // two slots both draw with glass. A null slot 0 drops only part 0.
    const Case cases[] = {
        {"one slot for every part", {paint}, {paint.get(), paint.get(), paint.get()}},
        {"parts past the last slot use it", {paint, glass}, {paint.get(), glass.get(), glass.get()}},
        {"a null slot draws nothing", {nullptr, glass}, {glass.get(), glass.get()}},
        {"no slots, no draws", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->SetSharedMaterials(c.slots);
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
        std::vector<const Material*> drawn;
        for (const auto& d : frame.draws) {
            // One box is 12 triangles, 36 indices, so each draw covers exactly its own part.
            EXPECT_EQ(d.indexCount, 36u);
            drawn.push_back(d.material);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(MeshRenderer, AFarMeshStandsInBeyondItsDistance) {
    testing_support::EngineFixture fx;
    // The two meshes have the same shape on purpose; the checks tell them apart by pointer alone.
    auto near = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    auto far = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    engine::GameObject* wheel = engine::CreateObject("Wheel");
    auto* r = wheel->AddComponent<MeshRenderer>();
    r->mesh = near;
    r->SetSharedMaterial(Named("Tyre"));
    struct Case {
        const char* what;
        Vec3 at;  // from the camera, which stands at the origin
        bool hasFarMesh;
        const engine::Mesh* drawn;
    };
    // The switch comes strictly beyond the distance: at exactly 20 the near mesh is still drawn.
    // The straight-line distance counts, not the depth: 15 to the side and 15 ahead is about 21.2
    // away, so the far mesh is used though neither axis reaches 20.
    const Case cases[] = {
        {"near", {0, 0, 5}, true, near.get()},
        {"at the distance", {0, 0, 20}, true, near.get()},
        {"beyond it, to one side", {15, 0, 15}, true, far.get()},
        {"behind the camera", {0, 0, -30}, true, far.get()},
        {"beyond it without a far mesh", {0, 0, 30}, false, near.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wheel->transform().localPosition = c.at;
        r->farMesh = c.hasFarMesh ? far : nullptr;
        r->farDistance = 20;
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
        // One draw in every case, even behind the camera: the far mesh replaces the near one and
        // is never added to it.
        ASSERT_EQ(frame.draws.size(), 1u);
        EXPECT_EQ(frame.draws[0].mesh, c.drawn);
    }
}

// Far runs: beyond its distance the renderer draws only the given runs of its own mesh, one per
// slot; a far mesh, when there is one, still stands in instead.
TEST(MeshRenderer, FarRunsOfItsOwnMeshStandInBeyondItsDistance) {
    testing_support::EngineFixture fx;
    engine::MeshBuilder builder;
    builder.Add(engine::BoxShape({1, 1, 1}));
    builder.Part(1).Add(engine::BoxShape({1, 1, 1}));
    // Copied into its own vector, so the small box added next does not change these counts.
    const std::vector<engine::MeshPart> farRuns = builder.Parts();  // 36 and 36, before the small thing
    builder.Part(1).Add(engine::BoxShape({0.1f, 0.1f, 0.1f}));
    auto mesh = builder.Build("Part");
    // Part 1 holds the big box and then the small one, 36 indices each.
    ASSERT_EQ(mesh->Part(1).indexCount, 72u);
    auto farMesh = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    engine::GameObject* part = engine::CreateObject("Part");
    auto* r = part->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterials({Named("Ground"), Named("Rail")});
    r->farDistance = 20;
    // The start is read from the finished mesh and only the count from the earlier snapshot. This
    // works because the small box was added last to its part: taking the first 36 of its 72
    // indices leaves just that box out.
    r->farParts = {{0, 36}, {mesh->Part(1).firstIndex, farRuns[1].indexCount}};
    struct Case {
        const char* what;
        Vec3 at;
        bool withFarMesh;
        const engine::Mesh* drawn;
        std::vector<uint32_t> counts;
    };
    const Case cases[] = {
        {"near: every triangle", {0, 0, 5}, false, mesh.get(), {36, 72}},
        {"beyond: the far runs", {0, 0, 30}, false, mesh.get(), {36, 36}},
        {"beyond, with a far mesh", {0, 0, 30}, true, farMesh.get(), {36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        part->transform().localPosition = c.at;
        // The far runs stay set in every case, so the last one shows that a far mesh wins over
        // them. It has a single part and gives one draw, despite the two slots.
        r->farMesh = c.withFarMesh ? farMesh : nullptr;
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
        std::vector<uint32_t> counts;
        for (const auto& d : frame.draws) {
            EXPECT_EQ(d.mesh, c.drawn);
            counts.push_back(d.indexCount);
        }
        EXPECT_EQ(counts, c.counts);
        // With the renderer's own mesh, near or far, the second run follows the 36 indices of part
        // 0. The far mesh makes one draw and has no second to check.
        if (frame.draws.size() == 2) {
            EXPECT_EQ(frame.draws[1].firstIndex, 36u) << "the rail's run starts its part";
        }
    }
}

// A piece of a model may measure its far distance from an ancestor, so all pieces switch at once.
TEST(MeshRenderer, AFarDistanceMeasuredFromAnAncestorUsesThatAncestorsPlace) {
    testing_support::EngineFixture fx;
    auto near = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    auto far = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    engine::GameObject* vehicle = engine::CreateObject("Vehicle");
    vehicle->transform().localPosition = {0, 0, 25};  // past the distance
    engine::GameObject* axle = vehicle->AddChild("Axle");
    axle->transform().localPosition = {0, 0, -10};  // inside it
    auto* r = axle->AddComponent<MeshRenderer>();
    r->mesh = near;
    r->farMesh = far;
    r->farDistance = 20;
    r->SetSharedMaterial(Named("Tyre"));
    // The axle stands at 25 - 10 = 15, inside the distance, and the vehicle at 25, past it.
    // Measured from the axle itself the near mesh is drawn, from its parent the far one. Five
    // steps up run out of parents and stop at the vehicle.
    const struct {
        int up;
        const engine::Mesh* drawn;
    } cases[] = {{0, near.get()}, {1, far.get()}, {5, far.get()} /* past the top: the topmost */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        r->farFromAncestor = c.up;
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
        ASSERT_EQ(frame.draws.size(), 1u);
        EXPECT_EQ(frame.draws[0].mesh, c.drawn);
    }
}

TEST(StaticBatch, ARoadPartsPropsBecomeOneDrawPerMaterial) {
    testing_support::EngineFixture fx;
    auto props = Named("Props"), glass = Named("Glass");
    engine::GameObject* part = engine::CreateObject("RoadPart");
    // Moved away from the origin, so that vertices merged in world space would show up in the
    // bounds below.
    part->transform().localPosition = {0, 0, 90};
    auto box = std::make_shared<engine::Mesh>(engine::BoxShape({1, 2, 1}));
    // The place is relative to the parent, and the new object is returned so that a prop can be
    // hung under another or hidden.
    auto addProp = [&](engine::GameObject* parent, float x, std::shared_ptr<Material> m) {
        engine::GameObject* o = parent->AddChild("Post");
        o->transform().localPosition = {x, 1, 0};
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->SetSharedMaterial(std::move(m));
        return o;
    };
    for (int i = 0; i < 8; ++i) addProp(part, float(i) * 3, props);
    // The glass post stands at x = -3 and carries a second post at x = -2, y = 2, so the merge has
    // to add up the transforms in between.
    addProp(addProp(part, -3, glass), 1, props);  // a nested prop
    addProp(part, 50, props)->SetActive(false);   // hidden props stay out
    // Hidden in the other way: the object is active but its renderer is not visible. At x = 50 and
    // 60, either hidden post would also stretch the bounds.
    addProp(part, 60, props)->GetComponent<MeshRenderer>()->visible = false;

    const auto result = engine::CombineStatic(*part);
    ASSERT_NE(result.renderer, nullptr);
    // Eight posts in the row, the glass one and the one nested under it.
    EXPECT_EQ(result.mergedRenderers, 10);
    EXPECT_EQ(result.draws, 2);
    EXPECT_EQ(result.renderer->mesh->VertexCount(), 10u * 24);

    engine::RenderFrame frame;
    engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
    // Just the batch's draws are left, so the merged posts no longer draw on their own.
    ASSERT_EQ(frame.draws.size(), 2u);
    EXPECT_EQ(frame.draws[0].material, props.get());
    EXPECT_EQ(frame.draws[0].indexCount, 9u * 36);
    EXPECT_EQ(frame.draws[1].material, glass.get());
    // The batch sits where the props were: in the part's frame, moved with the part.
    const engine::Bounds& bounds = result.renderer->mesh->GetBounds();
    // The glass post reaches furthest left, -3 - 0.5. The last of the row reaches furthest right,
    // 21 + 0.5, and the nested post, centred at y = 2 and 2 high, sets the top at 3.
    EXPECT_EQ(bounds.min, engine::Vec3(-3.5f, 0, -0.5f));
    EXPECT_EQ(bounds.max, engine::Vec3(21.5f, 3, 0.5f));
    // The fourth column of the world matrix is its translation, here the part's own place.
    EXPECT_EQ(engine::Vec3(frame.draws[0].world[3]), engine::Vec3(0, 0, 90));

    // With nothing to merge there is no renderer, so callers must check for null.
    EXPECT_EQ(engine::CombineStatic(*engine::CreateObject("Empty")).renderer, nullptr);
}

}  // namespace
