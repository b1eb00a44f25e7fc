// The bike templates: the shared materials and mesh helpers, and the assembly of one bike from
// its table row (engine data on the MotorMover, the named children, the cockpit data).
#include <cmath>
#include <numbers>
#include <string>

#include "assets/GloveMaterials.h"
#include "assets/models/BikeParts.h"
#include "assets/models/BikeTrigger.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"

namespace bike_parts {

namespace {
BikeMaterials MakeMaterials() {
    using engine::ShaderKind;
    BikeMaterials m;
    // White leaves the colour to the mesh's vertex colours, so one material serves parts of many
    // colours.
    m.paint = engine::Material::Colored("Bike_Paint", ShaderKind::Lit, Color::White());
    m.glass = engine::Material::Colored("Bike_Glass", ShaderKind::Transparent, {0.35f, 0.42f, 0.5f, 0.45f});
    m.lamp = engine::Material::Colored("Bike_Lamp", ShaderKind::Lit, {0.92f, 0.92f, 0.86f, 1}, 0.15f);
    m.lampLit = engine::Material::Colored("Bike_LampLit", ShaderKind::Lit, {1, 0.97f, 0.85f, 1}, 1.6f);
    m.dial = engine::Material::Colored("Bike_Dial", ShaderKind::Lit, Color::White());
    m.dialLit = engine::Material::Colored("Bike_DialLit", ShaderKind::Lit, Color::White(), 0.9f);
    m.screen = engine::Material::Colored("Bike_Screen", ShaderKind::Lit, {0.62f, 0.7f, 0.62f, 1});
    m.screenLit = engine::Material::Colored("Bike_ScreenLit", ShaderKind::Lit, {0.04f, 0.07f, 0.1f, 1}, 0.6f);
    // Unlit: the glass shows its colour (the ride sets the fog's, the sky behind the rider) as
    // it is, with a faint sheen at grazing angles.
    for (auto* mirror : {&m.mirror, &m.mirrorNight}) {
        // The loop walks pointers to the two members, so comparing addresses tells which of them
        // is being filled.
        const bool night = mirror == &m.mirrorNight;
        *mirror =
            engine::Material::Colored(night ? "Bike_MirrorNight" : "Bike_Mirror", ShaderKind::Unlit,
                                      night ? Color{0.12f, 0.13f, 0.16f, 1} : Color{0.6f, 0.66f, 0.74f, 1});
        (*mirror)->SetColor("_FresnelColor", {0.25f, 0.27f, 0.3f, 1});
        (*mirror)->SetFloat("_FresnelPower", 2);
        (*mirror)->SetFloat("_EmissionFactor", night ? 0.05f : 0.1f);
    }
    m.glove = MakeGloveMaterial(1);
    return m;
}
}  // namespace

const BikeMaterials& Materials() {
    // The static runs MakeMaterials once, so bikes built later share the same pointers and a
    // change to one of these materials shows on all of them.
    static const BikeMaterials materials = MakeMaterials();
    return materials;
}

engine::MeshData Tube(std::span<const Vec3> path, float radius, int sides) {
    return engine::TubeShape(path, radius, sides);
}

engine::MeshData DiscFacingBack(float radius, float thickness, int segments) {
    // The profile lists radius and height pairs, turned about y. The -90 pitch then carries +y to
    // -z, so the end at height 0 becomes the face at z = 0 and the body reaches back to z =
    // thickness.
    const Vec2 profile[] = {{0, -thickness}, {radius, -thickness}, {radius, 0}, {0, 0}};
    engine::MeshData disc = engine::LatheShape(profile, segments);
    engine::MeshBuilder b;
    b.Add(disc, engine::Place({}, {-90, 0, 0}));
    engine::MeshData out = b.Data();
    // The result carries no vertex colours, whatever the builder wrote, so the caller decides how
    // the disc is coloured.
    out.colors.clear();
    return out;
}

engine::MeshData WithUv(engine::MeshData shape, Vec2 uv) {
    // The list is sized from the positions, so this also works on a shape that came without UVs.
    shape.uvs.assign(shape.positions.size(), uv);
    return shape;
}

engine::GameObject* AddMesh(engine::GameObject& parent, const char* name, Vec3 at, Vec3 euler,
                            const engine::MeshBuilder& mesh, MaterialList slots) {
    engine::GameObject* object = parent.AddChild(name);
    object->transform().localPosition = at;
    object->transform().SetLocalEulerAngles(euler);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh.BuildDrawOnly(name);
    renderer->SetSharedMaterials(std::move(slots));
    return object;
}

// An eye level with the part and behind it gives 0. An eye 0.6 above and 0.6 behind gives
// atan2(0.6, 0.6), which is 45 degrees. Any sideways offset is ignored.
float PitchTowards(Vec3 from, Vec3 eye) {
    return std::atan2(eye.y - from.y, from.z - eye.z) * 180 / std::numbers::pi_v<float>;
}

}  // namespace bike_parts

namespace {
using namespace bike_parts;

// The order matters: the MotorMover must exist before the part builders, which fill its fields,
// and the controls must come before the gauges, which need the handlebar they return.
void BuildBike(engine::GameObject& root, const BikeModel& model) {
    const BikeFamilySpec& spec = FamilySpec(model.family);
    root.tag = "Motor";
    auto* motor = root.AddComponent<MotorMover>();
    motor->eventName = model.engineSound;

    BuildBody(root, model, spec, *motor);
    engine::GameObject* bar = BuildControls(root, model, spec, *motor);
    BuildGauges(root, *bar, model, spec, *motor);

    engine::GameObject* eye = root.AddChild("EyePoint");
    eye->transform().localPosition = {0, spec.eyeHeight, spec.eyeZ};
    eye->transform().SetLocalEulerAngles({spec.eyePitch, 0, 0});
    // The rig that puts the main camera at the eye point after every frame.
    root.AddComponent<CameraMover>()->parentTrans = eye;
    engine::GameObject* rear = root.AddChild("WheeliePos");
    // Half a wheelbase behind the root's origin at height 0, so a wheelbase of 1.4 puts it at z =
    // -0.7.
    rear->transform().localPosition = {0, 0, -spec.wheelbase / 2};
    // Where the sparks fly from when the bike scrapes a barrier: the right footpeg.
    engine::GameObject* scrape = root.AddChild("ScrapePos");
    // Placed at 80 percent of the half width, so a bike with halfWidth 0.4 throws its sparks from
    // x = 0.32, just inside its side.
    scrape->transform().localPosition = {spec.halfWidth * 0.8f, 0.12f, -0.1f};
    AddTrigger(root, spec.halfWidth, spec.frontLength);

    motor->GearRatio = GearRatiosOf(model);
    motor->MaxEngineRPM = spec.maxEngineRpm;
    motor->MinEngineRPM = spec.minEngineRpm;
    motor->MinSoundRPM = spec.minEngineRpm;
    motor->FinalGearRatio = kFinalGearRatio;
    // These are the same two values AddTrigger received above, so the mover's idea of the bike's
    // size and the trigger box agree. Change them together.
    motor->halfWidth = spec.halfWidth;
    motor->frontLength = spec.frontLength;
    motor->handleWheelTrans = bar;
    motor->rotateHandleAroundZ = false;
    motor->wheeliePos = rear;
}

}  // namespace

void RegisterBikeTemplates(engine::Resources& resources) {
    const std::vector<BikeModel>& models = BikeModels();
    // Each lambda holds its own copy of the row, so the template can be built long after this loop
    // has ended.
    for (const BikeModel& model : models)
        resources.RegisterTemplate(kBikeTemplatePath + std::string(model.prefab),
                                   [model](engine::GameObject& root) { BuildBike(root, model); });
}
