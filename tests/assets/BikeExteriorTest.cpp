// The garage's bikes seen from outside: every stand the menu scene builds carries its painter's
// lists (paint, four decal places, the Low-quality parts) once shown, and only shown stands hold
// a bike model; a stand and its bike's ride template
// draw with one paint material and the four decal slot materials, so a colour set in the garage
// is the colour seen from the saddle; and each model keeps the proportions of its family.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "app/GameSession.h"
#include "assets/models/BikeExterior.h"
#include "assets/models/BikeModels.h"
#include "assets/models/BikePaint.h"
#include "core/GameStateManager.h"
#include "core/MotorManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MotorStands.h"

using engine::GameObject;
using engine::Material;

namespace {
void Collect(const GameObject& o, std::set<const Material*>& out) {
    if (auto* r = o.GetComponent<engine::MeshRenderer>())
        for (const auto& m : r->sharedMaterials()) out.insert(m.get());
    for (const auto& child : o.children()) Collect(*child, out);
}

void RunToMenu(GameSession& game) {
    game.engine().Frame();
    for (int frame = 0; frame < 1200 && game.sceneName() != "menuScene"; ++frame) game.StepFrame();
    ASSERT_EQ(game.sceneName(), "menuScene");
    game.StepFrame();
}
}  // namespace

TEST(BikeExterior, EveryStandCarriesItsListsAndSharesItsPaintWithTheRideTemplate) {
    ResetProcessState();
    {
        GameSession game({});
        RunToMenu(game);
        std::vector<GameObject*> stands;
        game.engine().ForEachLoadedScene([&](engine::Scene& scene) {
            for (const auto& root : scene.roots())
                if (root->name.rfind("MotorStand_", 0) == 0) stands.push_back(root.get());
        });
        ASSERT_EQ(static_cast<int>(stands.size()), MotorManager::GetMotorCount());
        // The menu holds the model of the bike on the turntable only.
        const auto models = [&] {
            int built = 0;
            for (GameObject* stand : stands)
                for (const auto& child : stand->children()) built += child->name == "Bike" ? 1 : 0;
            return built;
        };
        int shown = 0;
        for (GameObject* stand : stands) shown += stand->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(stands[static_cast<size_t>(GameStateManager.selectedMotorIndex)]->activeSelf());
        EXPECT_EQ(models(), 1);
        const motor_stands::StandList list(stands.begin(), stands.end());
        for (int i = 0; i < static_cast<int>(stands.size()); ++i) {
            GameObject* stand = stands[static_cast<size_t>(i)];
            SCOPED_TRACE(stand->name);
            auto* painter = motor_stands::Show(list, i);
            ASSERT_EQ(painter, stand->GetComponent<MenuMotorPainter>());
            ASSERT_NE(painter, nullptr);
            ASSERT_EQ(painter->materialsToBeColored.size(), 1u);
            EXPECT_FALSE(painter->toBeDeactivatedOnLowGfx.empty());
            for (int slot = 1; slot <= 4; ++slot) {
                SCOPED_TRACE(slot);
                ASSERT_FALSE(painter->DecalObjects(slot).empty());
                for (auto& decal : painter->DecalObjects(slot)) {
                    ASSERT_NE(decal.Get(), nullptr);
                    auto* r = decal->GetComponent<engine::MeshRenderer>();
                    ASSERT_NE(r, nullptr);
                    EXPECT_EQ(r->sharedMaterial(), BikeDecalMaterials()[static_cast<size_t>(slot - 1)]);
                }
            }
            // The ride template of the same bike draws with the same paint and decal materials.
            const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(i);
            ASSERT_NE(bike, nullptr);
            GameObject* ride = game.engine().CreateObject("RideTemplate");
            ride->SetActive(false);
            engine::LoadTemplate(kBikeTemplatePath + bike->prefabName)->Build(*ride);
            std::set<const Material*> used;
            Collect(*ride, used);
            EXPECT_TRUE(used.count(painter->materialsToBeColored[0].get()));
            for (const auto& decal : BikeDecalMaterials()) EXPECT_TRUE(used.count(decal.get()));
            // A colour set through the stand's painter is the colour the ride draws with.
            const engine::Color sold{0.1f, 0.8f, 0.3f, 1};
            painter->SetColor(sold);
            for (const auto& m : used) {
                if (m == painter->materialsToBeColored[0].get()) {
                    EXPECT_EQ(m->MainColor(), sold);
                }
            }
            engine::Destroy(ride);
        }
        // Browsing the whole roster left the last bike's model and dropped the others.
        game.StepFrame();
        EXPECT_EQ(models(), 1);
        ASSERT_FALSE(stands.back()->children().empty());
        EXPECT_TRUE(std::any_of(stands.back()->children().begin(), stands.back()->children().end(),
                                [](const auto& child) { return child->name == "Bike"; }));
    }
    RestoreFactoryBikePaint();
    ResetProcessState();
}

namespace {
struct Extent {
    float minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};
Extent ExtentOf(const GameObject& part) {
    Extent e;
    const auto* r = part.GetComponent<engine::MeshRenderer>();
    if (!r || !r->mesh) return e;
    const engine::Bounds& b = r->mesh->GetBounds();
    return {b.min.y, b.max.y, b.min.z, b.max.z};
}
// Where the rider sits: the top of the seat's front 40 per cent (a pillion's step behind is higher).
float RiderSeatHeight(const GameObject& seat) {
    const auto* r = seat.GetComponent<engine::MeshRenderer>();
    if (!r || !r->mesh) return 0;
    const engine::Bounds& b = r->mesh->GetBounds();
    const float from = b.max.z - (b.max.z - b.min.z) * 0.4f;
    float top = 0;
    for (const engine::Vec3& p : r->mesh->ReadBack().positions)
        if (p.z >= from) top = std::max(top, p.y);
    return top;
}
}  // namespace

// The figures a showroom visitor would check against a real bike of the family (metres).
TEST(BikeExterior, EachFamilyKeepsItsProportions) {
    struct Range {
        float lo, hi;
    };
    const std::map<BikeFamily, std::pair<Range, Range>> lengthAndSeat = {
        {BikeFamily::Scooter, {{1.78f, 1.97f}, {0.76f, 0.82f}}},
        {BikeFamily::Naked, {{2.0f, 2.14f}, {0.8f, 0.86f}}},
        {BikeFamily::Cruiser, {{2.28f, 2.47f}, {0.66f, 0.75f}}},
        {BikeFamily::Sport, {{2.0f, 2.14f}, {0.82f, 0.87f}}},
        {BikeFamily::Superbike, {{2.0f, 2.14f}, {0.83f, 0.89f}}},
    };
    testing_support::EngineFixture fx;
    for (const BikeModel& model : BikeModels()) {
        SCOPED_TRACE(model.prefab);
        GameObject* root = fx.engine().CreateObject(model.prefab);
        BuildBikeExterior(*root, model);
        Extent all, wheels;
        float seat = 0;
        for (const auto& child : root->children()) {
            if (child->name.rfind("Decal", 0) == 0) continue;
            const Extent e = ExtentOf(*child);
            all = {std::min(all.minY, e.minY), std::max(all.maxY, e.maxY), std::min(all.minZ, e.minZ),
                   std::max(all.maxZ, e.maxZ)};
            if (child->name == "Wheels") wheels = e;
            if (child->name == "Seat") seat = RiderSeatHeight(*child);
        }
        const auto& [length, seatHeight] = lengthAndSeat.at(model.family);
        EXPECT_NEAR(wheels.minY, 0, 0.004) << "the tyres stand on the floor";
        EXPECT_GE(all.minY, -0.004f) << "nothing sinks into the floor";
        EXPECT_GE(all.maxZ - all.minZ, length.lo);
        EXPECT_LE(all.maxZ - all.minZ, length.hi);
        EXPECT_GE(seat, seatHeight.lo);
        EXPECT_LE(seat, seatHeight.hi);
        engine::Destroy(root);
    }
}
