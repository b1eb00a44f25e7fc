// The parts of a bike that do not turn with the bars: wheels, fork, engine, seat and tail, the
// tank or a scooter's leg shield, the fairing with its screen, the headlamp and fairing mirrors.
#include <cmath>

#include "assets/models/BikePaint.h"
#include "assets/models/BikeParts.h"
#include "assets/models/ExteriorKit.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace bike_parts {

namespace {
using engine::BevelBoxShape;
using engine::BoxShape;
using engine::MeshBuilder;
using engine::Place;

void AddWheelsAndFork(MeshBuilder& b, const BikeModel& model, const BikeFamilySpec& s) {
    const bool cruiser = s.family == BikeFamily::Cruiser;
    const engine::WheelSpec wheel{.radius = s.wheelRadius,
                                  .width = s.family == BikeFamily::Scooter ? 0.11f : 0.14f,
                                  .rimRadius = s.wheelRadius * 0.66f,
                                  .segments = 14,
                                  .rim = cruiser ? kChrome : ScaleRgb(model.trim, 0.8f)};
    const float axle = s.wheelbase / 2;
    b.Add(engine::WheelShape(wheel), Place({0, s.wheelRadius, axle}), {}, true);
    engine::WheelSpec rear = wheel;
    rear.width *= 1.35f;
    b.Add(engine::WheelShape(rear), Place({0, s.wheelRadius, -axle}), {}, true);
    // Fork legs from the front axle up to the steering head.
    for (float x : {-0.09f, 0.09f}) {
        const Vec3 leg[] = {{x, s.wheelRadius, axle}, {x, s.headHeight - 0.04f, s.headZ}};
        b.Add(Tube(leg, cruiser ? 0.028f : 0.024f), Place({}), cruiser ? kChrome : kMetal);
    }
    b.Part(kPaintPart)
        .Add(BevelBoxShape({0.15f, 0.035f, 0.5f}, 0.015f),
             Place({0, s.wheelRadius * 2 + 0.05f, axle}, {-8, 0, 0}), kPaintShade);
    b.Part(0);
}

void AddEngineAndTail(MeshBuilder& b, const BikeFamilySpec& s) {
    const float axle = s.wheelbase / 2;
    if (s.family == BikeFamily::Scooter) {
        // Step-through: a floor between the rider's feet, a round rear body under the seat.
        b.Add(BevelBoxShape({0.34f, 0.06f, 0.55f}, 0.02f), Place({0, 0.3f, 0.08f}), kBlack);
        b.Part(kPaintPart)
            .Add(BevelBoxShape({0.4f, 0.38f, 0.85f}, 0.14f), Place({0, 0.52f, -0.38f}), kPaintShade);
        b.Part(0).Add(BevelBoxShape({0.32f, 0.08f, 0.6f}, 0.03f), Place({0, s.seatHeight, -0.3f}), kBlack);
        return;
    }
    b.Add(BevelBoxShape({0.32f, 0.34f, 0.52f}, 0.05f), Place({0, 0.46f, 0.02f}), {kBlack, kDarkMetal});
    b.Add(BevelBoxShape({0.3f, 0.1f, 0.6f}, 0.035f), Place({0, s.seatHeight, -0.32f}), kBlack);
    b.Part(kPaintPart)
        .Add(BevelBoxShape({0.24f, 0.16f, 0.55f}, 0.05f),
             Place({0, s.seatHeight - 0.09f, -axle + 0.12f}, {-6, 0, 0}), kPaintShade);
    b.Part(0);
    const Vec3 pipe[] = {{0.12f, 0.3f, 0.22f}, {0.2f, 0.28f, -0.2f}, {0.22f, 0.38f, -axle - 0.05f}};
    b.Add(Tube(pipe, s.family == BikeFamily::Cruiser ? 0.05f : 0.04f), Place({}), kChrome);
}

void AddTankOrShield(MeshBuilder& b, const BikeModel& model, const BikeFamilySpec& s) {
    if (s.hasTank) {
        b.Part(kPaintPart)
            .Add(BevelBoxShape(s.tankSize, s.tankSize.y * 0.4f),
                 Place({0, s.tankHeight, s.tankZ}, {-6, 0, 0}), kPaintShade);
        b.Part(0);
        // A stripe along the top of the tank, the bike's trim colour.
        b.Add(BoxShape({0.07f, 0.01f, s.tankSize.z * 0.82f}),
              Place({0, s.tankHeight + s.tankSize.y / 2 - 0.002f, s.tankZ}, {-6, 0, 0}), model.trim);
        // The filler cap.
        b.Add(
            DiscFacingBack(0.035f, 0.012f, 10),
            Place({0, s.tankHeight + s.tankSize.y / 2 + 0.004f, s.tankZ + s.tankSize.z * 0.18f}, {-84, 0, 0}),
            kChrome);
        return;
    }
    // A scooter's leg shield in front of the knees, up to under the bars, with a trim band.
    b.Part(kPaintPart)
        .Add(BevelBoxShape({0.52f, 0.58f, 0.09f}, 0.04f), Place({0, 0.64f, s.headZ - 0.02f}, {-14, 0, 0}),
             kPaintShade);
    b.Part(0);
    b.Add(BoxShape({0.5f, 0.05f, 0.01f}), Place({0, 0.78f, s.headZ - 0.08f}, {-14, 0, 0}), model.trim);
}

// Upper fairing with its dark inside, side panels, the screen (glass, part 1) and the lamps
// (part 2) in its nose.
void AddFairing(MeshBuilder& b, const BikeModel& model, const BikeFamilySpec& s) {
    const bool full = s.front == BikeFront::FullFairing;
    const float y = s.headHeight + 0.02f, z = s.headZ + 0.4f;
    const Vec3 upper{full ? 0.46f : 0.52f, 0.3f, 0.46f};
    b.Part(kPaintPart).Add(BevelBoxShape(upper, 0.1f), Place({0, y, z}, {-10, 0, 0}), kPaintShade);
    b.Part(0);
    // The fairing's dark inside, behind the dash.
    b.Add(BoxShape({upper.x - 0.06f, upper.y - 0.06f, 0.01f}),
          Place({0, y + 0.01f, z - upper.z / 2 - 0.004f}, {-10, 0, 0}), kBlack);
    b.Add(BevelBoxShape({0.04f, 0.05f, 0.4f}, 0.01f),
          Place({-upper.x / 2 + 0.03f, y + 0.13f, z}, {-10, 0, 0}), model.trim);
    b.Add(BevelBoxShape({0.04f, 0.05f, 0.4f}, 0.01f), Place({upper.x / 2 - 0.03f, y + 0.13f, z}, {-10, 0, 0}),
          model.trim);
    b.Part(kPaintPart)
        .Add(BevelBoxShape({full ? 0.5f : 0.46f, full ? 0.5f : 0.4f, 0.8f}, 0.1f),
             Place({0, full ? 0.5f : 0.55f, 0.36f}), kPaintShade);
    b.Part(1);
    const float screenTilt = full ? -58.0f : -50.0f;
    b.Add(BevelBoxShape({upper.x - 0.1f, full ? 0.36f : 0.28f, 0.012f}, 0.004f),
          Place({0, y + 0.15f + (full ? 0.12f : 0.09f), z - 0.05f + (full ? 0.07f : 0.05f)},
                {screenTilt, 0, 0}));
    b.Part(2);
    for (float x : {-0.11f, 0.11f})
        b.Add(BevelBoxShape({0.14f, 0.06f, 0.03f}, 0.01f),
              Place({x, y - 0.06f, z + upper.z / 2 + 0.005f}, {-10, x * 60, 0}));
    b.Part(0);
}

void AddHeadlamp(MeshBuilder& b, const BikeFamilySpec& s) {
    const float r = s.family == BikeFamily::Cruiser ? 0.11f : 0.09f;
    const Vec3 at{0, s.headHeight - 0.14f, s.headZ + 0.16f};
    const Vec2 bowl[] = {{0, -0.12f}, {r * 0.7f, -0.1f}, {r, -0.02f}, {r, 0}};
    b.Add(engine::LatheShape(bowl, 14), Place(at, {90, 0, 0}),
          s.family == BikeFamily::Cruiser ? kChrome : kBlack);
    b.Part(2);
    b.Add(DiscFacingBack(r * 0.92f, 0.01f, 14), Place(at + Vec3{0, 0, -0.006f}, {0, 180, 0}));
    b.Part(0);
}

// Mirrors on the fairing (sport and superbike): the arm and housing, the glass (part 1).
void AddFairingMirrors(engine::GameObject& root, const BikeFamilySpec& s, MotorMover& cockpit) {
    MeshBuilder b;
    const float y = s.headHeight + 0.12f, z = s.headZ + 0.26f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 arm[] = {{side * 0.22f, y, z + 0.02f}, {side * 0.33f, y + 0.05f, z}};
        b.Add(Tube(arm, 0.01f), Place({}), kBlack);
        b.Add(BevelBoxShape({0.15f, 0.075f, 0.05f}, 0.018f),
              Place({side * 0.37f, y + 0.06f, z}, {0, side * 12, 0}), Shade(kBlack, kDarkMetal));
        b.Part(1).Add(BoxShape({0.13f, 0.058f, 0.004f}),
                      Place({side * 0.37f, y + 0.06f, z - 0.027f}, {0, side * 12, 0}));
        b.Part(0);
    }
    const auto& m = Materials();
    engine::GameObject* mirrors = AddMesh(root, "Mirrors", {}, {}, b, {m.paint, m.mirror});
    cockpit.materialsToBeChangedOnlyAtNight.push_back({mirrors, m.mirror, m.mirrorNight});
}
// The four decal places on the cockpit's own body, drawn with the shared decal slot materials
// (clear until the garage puts a decal in a slot): the tank's or body's sides, the tail's sides,
// the front, and the one the rider sees: the tank's top, or the back of a scooter's leg shield.
void AddDecalPlace(engine::GameObject& root, int slot, const MeshBuilder& mesh) {
    const std::string name = "Decal" + std::to_string(slot);
    engine::GameObject* object = root.AddChild(name);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh.BuildDrawOnly(name);
    renderer->SetSharedMaterial(BikeDecalMaterials()[static_cast<size_t>(slot - 1)]);
}

void AddDecalPlaces(engine::GameObject& root, const BikeFamilySpec& s) {
    using exterior_kit::SideQuad;
    const float axle = s.wheelbase / 2;
    MeshBuilder sides, tail, front, top;
    const bool scooter = s.family == BikeFamily::Scooter;
    for (float side : {-1.0f, 1.0f}) {
        if (scooter)
            sides.Add(SideQuad(0.3f, 0.1f, side), Place({side * 0.203f, 0.52f, -0.38f}));
        else
            sides.Add(SideQuad(s.tankSize.z * 0.5f, s.tankSize.y * 0.35f, side),
                      Place({side * (s.tankSize.x / 2 + 0.003f), s.tankHeight, s.tankZ}, {-6, 0, 0}));
        const float tailX = scooter ? 0.203f : 0.123f;
        const float tailY = scooter ? 0.55f : s.seatHeight - 0.09f;
        const float tailZ = scooter ? -0.62f : -axle + 0.12f;
        tail.Add(SideQuad(0.2f, 0.05f, side), Place({side * tailX, tailY, tailZ}, {-6, 0, 0}));
        front.Add(SideQuad(0.2f, 0.025f, side),
                  Place({side * 0.078f, s.wheelRadius * 2 + 0.05f, axle}, {-8, 0, 0}));
    }
    if (scooter)
        top.Add(exterior_kit::EndQuad(0.22f, 0.16f, false), Place({0, 0.7f, s.headZ - 0.068f}, {-14, 0, 0}));
    else
        top.Add(exterior_kit::TopQuad(s.tankSize.x * 0.3f, s.tankSize.z * 0.45f),
                Place({0, s.tankHeight + s.tankSize.y / 2 + 0.003f, s.tankZ}, {-6, 0, 0}));
    AddDecalPlace(root, 1, sides);
    AddDecalPlace(root, 2, tail);
    AddDecalPlace(root, 3, front);
    AddDecalPlace(root, 4, top);
}
}  // namespace

void BuildBody(engine::GameObject& root, const BikeModel& model, const BikeFamilySpec& spec,
               MotorMover& cockpit) {
    MeshBuilder b;
    AddWheelsAndFork(b, model, spec);
    AddEngineAndTail(b, spec);
    AddTankOrShield(b, model, spec);
    const bool faired = spec.front == BikeFront::Fairing || spec.front == BikeFront::FullFairing;
    if (faired) AddFairing(b, model, spec);
    if (spec.front == BikeFront::Headlamp) AddHeadlamp(b, spec);
    if (spec.front == BikeFront::LegShield) {
        // The scooter's lamp sits in the apron's top, facing the road: a dark housing with the
        // lens on its front face only, so the lit lens shines ahead and not up into the rider's
        // eyes (its top and back are what the rider sees).
        constexpr float kTilt = -14, kToFront = 0.011f;
        const float tilt = glm::radians(kTilt);
        const Vec3 at{0, 0.86f, spec.headZ + 0.04f};
        const Vec3 lens = at + Vec3{0, -kToFront * std::sin(tilt), kToFront * std::cos(tilt)};
        b.Add(BevelBoxShape({0.18f, 0.07f, 0.02f}, 0.01f), Place(at, {kTilt, 0, 0}), kBlack);
        b.Part(2).Add(BoxShape({0.16f, 0.055f, 0.003f}), Place(lens, {kTilt, 0, 0}));
        b.Part(0);
    }
    const auto& m = Materials();
    engine::GameObject* body =
        AddMesh(root, "Body", {}, {}, b, {m.paint, m.glass, m.lamp, BikePaintMaterial(model)});
    AddDecalPlaces(root, spec);
    cockpit.materialsToBeChanged.push_back({body, m.lamp, m.lampLit});
    if (faired) AddFairingMirrors(root, spec, cockpit);

    // The headlight beam: a spot in the nose, aimed a little down the road; off until the ride
    // switches it on.
    engine::GameObject* light = root.AddChild("Headlight");
    light->transform().localPosition = {0, spec.headHeight - 0.1f, spec.headZ + 0.45f};
    light->transform().SetLocalEulerAngles({5, 0, 0});
    auto* spot = light->AddComponent<engine::Light>();
    spot->type = engine::LightType::Spot;
    spot->color = {1, 0.96f, 0.86f, 1};
    spot->intensity = 4.2f;
    spot->spotAngle = 65;
    spot->range = 60;
    light->SetActive(false);
    cockpit.spotLight = light;
    cockpit.hasSpotlight = true;
}

}  // namespace bike_parts
