/*
 * Registers one builder lambda per path, each of which fills a root object with particle systems
 * or meshes when its template is built. Effects hand a ParticleLook row to AddParticles, which
 * copies it onto a new ParticleSystem, while the two markers share one gate builder. The lambdas
 * hold the shared material pointer, so the materials live as long as the templates do.
 */
#include "assets/models/EffectModels.h"

#include "assets/models/WorldMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace world {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

// The rows below are filled by position, so reordering these fields would silently change the
// effects. Rain's row starts with max 5000, rate 5000, speed 14 and lifetime 0.6.
struct ParticleLook {
    int max;
    float rate, speed, lifetime, size, cone;
    Vec3 box, gravity;
    bool world, additive;
};

ParticleSystem* AddParticles(GameObject& o, const ParticleLook& l,
                             const std::shared_ptr<engine::Material>& m) {
    auto* p = o.AddComponent<ParticleSystem>(l.max);
    p->emissionRate = l.rate;
    p->startSpeed = l.speed;
    p->startLifetime = l.lifetime;
    p->startSize = l.size;
    p->coneAngle = l.cone;
    p->boxSize = l.box;
    p->gravity = l.gravity;
    p->simulateInWorld = l.world;
    p->additive = l.additive;
    p->material = m;
    return p;
}

}  // namespace

void RegisterEffectTemplates(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& mats) {
    resources.RegisterTemplate(kRainPath, [mats](GameObject& root) {
        // Falls from 6 up over a box round the point 40 ahead of the bike; its speed follows the bike.
        root.transform().SetLocalEulerAngles({90, 0, 0});  // forward points down
        // At 5000 a second living 0.6 seconds, about 3000 drops are alive at once, which stays
        // under the limit of 5000. Raising the rate or lifetime needs the limit checked too.
        AddParticles(root, {5000, 5000, 14, 0.6f, 0.05f, 2, {24, 70, 1}, {0, -4, 0}, true, false},
                     mats->rain);
        GameObject* splash = root.AddChild("Splash");
        splash->transform().localPosition = {0, 0, 5.9f};  // on the road (local z is down)
        // The parent is pitched by 90, so this -180 leaves -90 in total and the splashes fly up
        // from the road.
        splash->transform().SetLocalEulerAngles({-180, 0, 0});
        AddParticles(*splash, {1500, 1500, 1.2f, 0.3f, 0.12f, 60, {20, 60, 0}, {0, -6, 0}, true, false},
                     mats->splash);
    });
    resources.RegisterTemplate(kCameraRainLensPath, [mats](GameObject& root) {
        GameObject* drops = root.AddChild("Drops");
        // Simulated in the object's own space, unlike the other effects, so the drops stay on the
        // lens while the camera moves.
        AddParticles(*drops, {60, 10, 0.02f, 2.5f, 0.03f, 5, {0.5f, 0.3f, 0}, {0, -0.02f, 0}, false, false},
                     mats->lensDrop);
    });
    resources.RegisterTemplate(kSnowPath, [mats](GameObject& root) {
        root.transform().SetLocalEulerAngles({90, 0, 0});
        AddParticles(root, {2500, 200, 2.5f, 6, 0.08f, 25, {40, 80, 1}, {0, -0.6f, 0}, true, false},
                     mats->snow);
    });
    resources.RegisterTemplate(kSpeedEffectPath, [mats](GameObject& root) {
        // Streaks fly back past the rider from 50 ahead.
        root.transform().SetLocalEulerAngles({0, 180, 0});
        // The rate of 0 means no streaks appear until the system's emissionRate is raised. At
        // speed 60 for 1 second a streak starting 50 ahead ends about 10 behind.
        AddParticles(root, {400, 0, 60, 1, 0.03f, 6, {14, 6, 2}, {0, 0, 0}, true, true}, mats->streak);
    });
    resources.RegisterTemplate(kScrapeEffectPath, [mats](GameObject& root) {
        ParticleSystem* p = AddParticles(
            root, {300, 120, 5, 0.35f, 0.04f, 25, {0.05f, 0.05f, 0.05f}, {0, -9.8f, 0}, true, true},
            mats->spark);
        // Stopped at once, so a new copy throws no sparks until it is started.
        p->Stop();
    });
    resources.RegisterTemplate(kLightCastPath, [mats](GameObject& root) {
        auto* r = root.AddChild("Pool")->AddComponent<engine::MeshRenderer>();
        r->mesh = engine::MakeQuad(5, 9);
        r->SetSharedMaterial(mats->lightCast);
        // Raising the quad by half its height puts its near edge, not its centre, at the root.
        r->transform().localPosition = {0, 4.5f, 0};  // the quad reaches 9 ahead once laid flat
    });
}

void RegisterMarkerTemplates(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& mats) {
    // The builder is a local variable, so the two templates below each capture it by copy.
    auto gate = [mats](GameObject& root, Color band, bool chequered) {
        engine::MeshBuilder b;
        const float half = 9;
        for (float x : {-half, half})
            b.Add(engine::BoxShape({0.4f, 6, 0.4f}), engine::Place({x, 3, 0}), Color{0.85f, 0.85f, 0.85f, 1});
        // At 18.4 wide the beam ends flush with the outer faces of the posts, at 9.2 on each side.
        b.Add(engine::BevelBoxShape({2 * half + 0.4f, 1.2f, 0.3f}, 0.05f), engine::Place({0, 6, 0}), band);
        // A band across the road: chequered for the finish, a plain stripe for a checkpoint.
        for (int i = 0; i < 36; ++i)
            for (int row = 0; row < (chequered ? 2 : 1); ++row) {
                const bool dark = chequered && (i + row) % 2 == 0;
                // The 36 tiles of 0.5 fill the 18 between the post centres, with the first tile
                // centred at -8.75 and the last at 8.75.
                b.Add(engine::BoxShape({0.5f, 0.01f, 0.5f}),
                      engine::Place({-half + 0.25f + 0.5f * float(i), 0, 0.5f * float(row)}),
                      dark        ? Color{0.05f, 0.05f, 0.05f, 1}
                      : chequered ? Color{0.95f, 0.95f, 0.95f, 1}
                                  : band);
            }
        auto* r = root.AddChild("Gate")->AddComponent<engine::MeshRenderer>();
        r->mesh = b.BuildDrawOnly(root.name);
        r->SetSharedMaterial(mats->common);
    };
    resources.RegisterTemplate(kCheckpointPath, [gate](GameObject& root) {
        gate(root, {0.1f, 0.6f, 0.25f, 1}, false);
    });
    resources.RegisterTemplate(kFinishLinePath, [gate](GameObject& root) {
        gate(root, {0.75f, 0.1f, 0.1f, 1}, true);
    });
}

}  // namespace world
