// The pieces a bike template is made of, shared by the bike builder files: the bikes' common
// materials, mesh helpers, and one builder per group of parts (body, controls, gauges). Each
// builder fills the presentation fields of the bike's MotorMover (swaps, headlight, hands,
// gauges) for the parts it makes.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "assets/models/BikeModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshKit.h"
#include "ride/bike/MotorMover.h"

namespace engine {
class Material;
}

namespace bike_parts {

using engine::Color;
using engine::Shade;
using engine::Vec2;
using engine::Vec3;
using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

// Shared by every bike. Paint, trim and plastics are vertex colours under "paint"; the dark
// and tunnel swaps go from each day material to its lit one (names contain the day name, so a
// restore by name finds them too); the mirror's night material is dimmer.
struct BikeMaterials {
    std::shared_ptr<engine::Material> paint, glass, lamp, lampLit, dial, dialLit, screen, screenLit, mirror,
        mirrorNight, glove;
};
const BikeMaterials& Materials();

inline const Color kBlack{0.05f, 0.05f, 0.06f, 1};
inline const Color kDarkMetal{0.2f, 0.2f, 0.22f, 1};
inline const Color kMetal{0.48f, 0.49f, 0.52f, 1};
inline const Color kChrome{0.8f, 0.81f, 0.84f, 1};
inline const Color kJacket{0.3f, 0.32f, 0.38f, 1};

using engine::ScaleRgb;
// The mesh part of a body drawn with the bike's own paint material (assets/models/BikePaint.h),
// and the shading its vertex colours give the paint: darker underneath.
inline constexpr int kPaintPart = 3;
inline const Shade kPaintShade{Color{0.58f, 0.58f, 0.58f, 1}, Color{1, 1, 1, 1}};

// A round tube along the path (6 sides).
engine::MeshData Tube(std::span<const Vec3> path, float radius, int sides = 6);
// A flat round disc of radius r and thickness t whose face looks along -z (at the rider).
engine::MeshData DiscFacingBack(float radius, float thickness, int segments = 16);
// Every UV of the shape set to uv (a glove mesh picks its colour by UV).
engine::MeshData WithUv(engine::MeshData shape, Vec2 uv);

// A child object drawing the builder's mesh with the slots.
engine::GameObject* AddMesh(engine::GameObject& parent, const char* name, Vec3 at, Vec3 euler,
                            const engine::MeshBuilder& mesh, MaterialList slots);

// Pitch (degrees, nose down) that turns a part's -z face at from towards the eye.
float PitchTowards(Vec3 from, Vec3 eye);

// The frame, wheels, engine, seat, tank or leg shield, fairing and screen, headlamp and fairing
// mirrors (root children "Body", "Lamp", "Mirrors").
void BuildBody(engine::GameObject& root, const BikeModel& model, const BikeFamilySpec& spec,
               MotorMover& cockpit);
// The handlebar (pivot at the steering head) with grips, levers, bar mirrors and both hands
// with their animators and sleeves. Returns the handlebar.
engine::GameObject* BuildControls(engine::GameObject& root, const BikeModel& model,
                                  const BikeFamilySpec& spec, MotorMover& cockpit);
// The family's dials or screen, on the handlebar or the body.
void BuildGauges(engine::GameObject& root, engine::GameObject& handlebar, const BikeModel& model,
                 const BikeFamilySpec& spec, MotorMover& cockpit);

}  // namespace bike_parts
