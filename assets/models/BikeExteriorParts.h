// The pieces the garage's bike models are made of, shared by the exterior builder files: the
// layout of one bike (its family's proportions with the few percent its own row varies them, the
// steering axis and the axles worked out from them) and its look (the trim choices that tell
// bikes of one family apart), and one builder per group of parts. Each builder adds its shapes to
// the mesh parts of the group's object (slot order in Slots).
#pragma once
#include <vector>

#include "assets/models/BikeModels.h"
#include "assets/models/ExteriorKit.h"
#include "engine/render/MeshKit.h"

namespace bike_exterior {

using engine::Color;
using engine::MeshBuilder;
using engine::Place;
using engine::Shade;
using engine::Vec2;
using engine::Vec3;

// Mesh part = material slot of every exterior object.
enum Slot : int { kPlain = 0, kPaint = 1, kChrome = 2, kGlass = 3, kLamp = 4, kTailLamp = 5 };

enum class Wheel { Cast5, Cast3, Cast10, Wire, ScooterCast };
enum class Exhaust { ScooterSide, LowShort, UnderSeat, Shotgun, Staggered, SideUp, Underslung, HighSide };
enum class Lamp { Round, Angular, TwinRound, Slim, Shield };

struct Look {
    Wheel wheel;
    Exhaust exhaust;
    Lamp lamp;
    int variant;       // shape variant of the fairing, tank or body: 0, 1 or 2
    Color frame;       // frame and swingarm
    Color wheelColor;  // rims and spokes
    Color fork;        // fork legs (gold on some)
    bool screen;       // scooter or cruiser windscreen, naked flyscreen, a taller race screen
    bool extra;        // scooter top box, cruiser saddlebags, superbike winglets, naked belly pan
    int stripe;        // 0 none, 1 twin stripes over the top, 2 a flash on the sides
};

struct Layout {
    BikeFamily family;
    Look look;
    Color trim;
    float wheelbase;
    float frontRadius, rearRadius;  // tyre outside
    float frontWidth, rearWidth;    // tyre widths
    float frontRim, rearRim;        // where tyre meets rim
    float rake;                     // degrees from upright
    float seatHeight, barHeight, barHalfWidth;
    Vec3 frontAxle, rearAxle;
    Vec3 headTop, headBottom;  // the steering axis through the yokes
    Vec3 swingPivot;           // where the rear swingarm turns
    // A point on the steering axis at height y.
    Vec3 AxisAt(float y) const;
};

Layout LayoutOf(const BikeModel& model);

using engine::ScaleRgb;
inline const Color kTyre{0.06f, 0.06f, 0.065f, 1};
inline const Color kBlack{0.07f, 0.07f, 0.08f, 1};
inline const Color kDark{0.16f, 0.16f, 0.18f, 1};
inline const Color kMetal{0.45f, 0.46f, 0.49f, 1};
inline const Color kAlloy{0.66f, 0.67f, 0.7f, 1};
inline const Color kSeat{0.1f, 0.09f, 0.09f, 1};
// Vertex shade of painted parts: the paint material's colour times this, darker underneath.
inline const Shade kPaintShade{Color{0.62f, 0.62f, 0.62f, 1}, Color{1, 1, 1, 1}};

// A round tube along a path (sides around it).
engine::MeshData Pipe(std::span<const Vec3> path, float radius, int sides = 10);

// Wheels with tyres, rims, spokes, hubs, discs and calipers (discs' holes and calipers' detail
// into details).
void BuildWheels(MeshBuilder& b, MeshBuilder& details, const Layout& l);
// Fork, yokes, frame, swingarm, shock, footpegs.
void BuildChassis(MeshBuilder& b, MeshBuilder& details, const Layout& l);
// The engine between the wheels, its radiator and the exhaust to the rear.
void BuildEngine(MeshBuilder& b, MeshBuilder& details, const Layout& l);
void BuildExhaust(MeshBuilder& b, const Layout& l);
// Tank or scooter body, tail, fenders, fairing and screen, belly pan, side covers.
void BuildBodywork(MeshBuilder& b, MeshBuilder& details, const Layout& l);
// Seat, handlebar with grips and levers, mirrors, lamps, plate.
void BuildSeat(MeshBuilder& b, const Layout& l);
void BuildControls(MeshBuilder& b, const Layout& l);
void BuildLamps(MeshBuilder& b, const Layout& l);

// Where the four decals sit: the centre of each one on the bike's right side (slots 1 to 3,
// mirrored on the left) or on top (slot 4), its size and its tilt about x.
struct DecalPlace {
    Vec3 centre;  // x is the right side's surface
    Vec2 size;    // length along z, height
    float pitch;  // degrees, nose down
    bool onTop;   // slot 4: one picture on the top, facing up
};
DecalPlace DecalPlaceOf(const Layout& l, int slot);

// The faired bikes' nose (its sections, back to front), the z of its front face, and where a
// mirror's stalk leaves its flank.
std::vector<exterior_kit::Section> NoseSections(const Layout& l);
float NoseTipZ(const Layout& l);
Vec3 FairingMirrorRoot(const Layout& l, float side);

}  // namespace bike_exterior
